#!/usr/bin/env bash
# Damaged translation catalogs, the program's and Qt's, in an installation of the test's own: the
# program copied with its catalogs where it looks for them, and a qt.conf beside it that points
# Qt at a copy of Qt's. Under LANGUAGE=de, `tessaro --help` and the window never crash whatever a
# catalog holds: each damage of a table, then hundreds of copies with random bytes replaced
# (fixed seeds). A catalog found damaged is said in one line on stderr naming it, and its texts
# stay English (the program's and Qt's where it is the program's); a catalog that passes gives
# German.
source "$(dirname "$0")/lib.sh"
require python3 xdotool
isolate_home
damage() { /usr/bin/python3 "$(dirname "$0")/damage_catalog.py" "$@"; }
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8

prefix=$work/prefix
ours=$prefix/share/tessaro/translations
qts=$prefix/qt-translations
mkdir -p "$prefix/bin" "$work/pristine"
cp "$TESSARO" "$prefix/bin/tessaro"
cp -r "$(dirname "$TESSARO")/../share/tessaro/translations" "$work/pristine/ours"
mkdir -p "$work/pristine/qt"
cp "$QT_TRANSLATIONS"/qtbase_de.qm "$QT_TRANSLATIONS"/qtmultimedia_de.qm "$work/pristine/qt/"
printf '[Paths]\nPrefix=%s\nPlugins=%s\nTranslations=%s\n' "$QT_PREFIX" "$QT_PLUGINS" "$qts" \
    >"$prefix/bin/qt.conf"
tessaro=$prefix/bin/tessaro

# Puts the catalogs back as they were built and installed.
restore() {
    rm -rf "$ours" "$qts"
    mkdir -p "$(dirname "$ours")"
    cp -r "$work/pristine/ours" "$ours"
    cp -r "$work/pristine/qt" "$qts"
}

# Runs `tessaro --help` under LANGUAGE=de, for what $1 says; fails on a crash or a status but 0.
# Leaves what it printed in $work/out and $work/err.
run_help() {
    local status=0
    LANGUAGE=de "$tessaro" --help >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -lt 128 ] || fail "$1: tessaro --help crashed (signal $((status - 128))); it said:
$(cat "$work/err")"
    [ "$status" -eq 0 ] || fail "$1: tessaro --help ended with status $status; it said:
$(cat "$work/err")"
}

restore
LANGUAGE=en "$tessaro" --help >"$work/english" || fail "the English help"
run_help "the catalogs as installed"
[ ! -s "$work/err" ] || fail "the catalogs as installed: the program said $(cat "$work/err")"
cp "$work/out" "$work/german"
grep -Fxq "Aufruf: tessaro [Optionen]" "$work/german" || fail "the installed copy's help is not German:
$(cat "$work/german")"

# The help in English and one line on stderr: the program's catalog file ($2) is damaged.
expect_english() { # WHAT FILE
    local said="tessaro: the translation catalog $2 is damaged; its texts stay in English"
    [ "$(cat "$work/err")" = "$said" ] || fail "$1: expected the one line \"$said\"; it said:
$(cat "$work/err")"
    cmp -s "$work/out" "$work/english" || fail "$1: the help is not the English one:
$(cat "$work/out")"
}
# The program's texts in German, Qt's in English, and one line in German: Qt's catalog file ($2)
# is damaged.
expect_qt_english() { # WHAT FILE
    local said="tessaro: der Übersetzungskatalog $2 ist beschädigt; seine Texte bleiben auf Englisch"
    [ "$(cat "$work/err")" = "$said" ] || fail "$1: expected the one line \"$said\"; it said:
$(cat "$work/err")"
    local line
    for line in "Usage: tessaro [options]" "  -v, --version            Displays version information." \
        "Wandelt zwischen einer Farbe und ihrem HTML-Farbcode um; mit --pick gibt es die Farbe eines vom Bildschirm genommenen Pixels aus."; do
        grep -Fxq -- "$line" "$work/out" || fail "$1: no line \"$line\" in the help:
$(cat "$work/out")"
    done
}

# Each damage, and what the program says of it.
restore
damage depends "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm" tessaro_de
run_help "a catalog that names itself as its dependency"
expect_english "a catalog that names itself as its dependency" "$ours/tessaro_de.qm"

restore
damage translation-beyond "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm"
run_help "translations longer than the messages"
expect_english "translations longer than the messages" "$ours/tessaro_de.qm"

restore
damage truncate "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm"
run_help "a truncated catalog"
expect_english "a truncated catalog" "$ours/tessaro_de.qm"

restore
damage section-beyond "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm"
run_help "a section longer than the file"
expect_english "a section longer than the file" "$ours/tessaro_de.qm"

restore
damage hash-beyond "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm"
run_help "hash entries pointing past the messages"
expect_english "hash entries pointing past the messages" "$ours/tessaro_de.qm"

restore
damage depends "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm" tessaro_more_de
damage bare "$ours/tessaro_more_de.qm" tessaro_de
run_help "a dependency loop, tessaro_de to tessaro_more_de and back"
expect_english "a dependency loop, tessaro_de to tessaro_more_de and back" "$ours/tessaro_more_de.qm"

restore
damage depends "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm" tessaro_missing_de
run_help "a dependency that is not there"
expect_english "a dependency that is not there" "$ours/tessaro_de.qm"

restore
damage hash-beyond "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm"
run_help "Qt's catalog with hash entries past its messages"
expect_qt_english "Qt's catalog with hash entries past its messages" "$qts/qtbase_de.qm"

restore
damage depends "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm" qtbase_de
run_help "Qt's catalog naming itself"
expect_qt_english "Qt's catalog naming itself" "$qts/qtbase_de.qm"

restore
damage depends "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm" qtextra_de
damage bare "$qts/qtextra_de.qm" qtbase_de
run_help "Qt's catalogs in a loop, qtbase_de to qtextra_de and back"
expect_qt_english "Qt's catalogs in a loop, qtbase_de to qtextra_de and back" "$qts/qtextra_de.qm"

restore
damage depends "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm" qtmultimedia_de
damage truncate "$work/pristine/qt/qtmultimedia_de.qm" "$qts/qtmultimedia_de.qm"
run_help "Qt's catalog naming a truncated one"
expect_qt_english "Qt's catalog naming a truncated one" "$qts/qtmultimedia_de.qm"

# A sound dependency is no damage.
restore
damage depends "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm" qtmultimedia_de
run_help "Qt's catalog naming a sound one"
[ ! -s "$work/err" ] || fail "Qt's catalog naming a sound one: it said $(cat "$work/err")"
cmp -s "$work/out" "$work/german" || fail "Qt's catalog naming a sound one: the help is not German"

# Random bytes replaced: each copy either passes the check, and the help comes (in German, but
# for what the replaced bytes changed), or is damaged, and it is said.
flips() { # WHICH SOURCE TARGET SEEDS...
    local which=$1 source=$2 target=$3 n warned=0 count=0
    shift 3
    mkdir -p "$work/flips-$which"
    damage flips "$source" "$work/flips-$which" 400
    for n in "$@"; do
        count=$((count + 1))
        cp "$work/flips-$which/$n.qm" "$target"
        run_help "$which with bytes replaced, seed $n"
        if [ -s "$work/err" ]; then
            warned=$((warned + 1))
            if [ "$which" = tessaro_de ]; then
                expect_english "$which with bytes replaced, seed $n" "$target"
            else
                expect_qt_english "$which with bytes replaced, seed $n" "$target"
            fi
        else
            [ -s "$work/out" ] || fail "$which with bytes replaced, seed $n: no help"
        fi
    done
    echo "damaged catalogs: $which, $count copies with bytes replaced: $warned found damaged"
}
# The program started on each copy is slow under the sanitizers: a few seeds here, those that
# crashed it before the check among them (25, 38, 144, 346, 369, 370, 381), and hundreds of
# copies read in-process by tst_catalogcheck.
restore
flips tessaro_de "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm" $(seq 0 19) 25 38 144 346 369 370 381
restore
flips qtbase_de "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm" $(seq 0 19)

# The window, as a screen reader's client reads it: the field's menu in English, Qt's items too,
# where the program's catalog names itself; the program's items in German and Qt's in English
# where Qt's is damaged. Each time one line on stderr.
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANGUAGE=de
TESSARO=$tessaro
expect_menu() { # WHAT LINE...
    local what=$1 line
    shift
    open_context_menu Edit1
    /usr/bin/python3 "$(dirname "$0")/atspi_client.py" shown menu >"$work/shown" ||
        fail "$what: reading the menu through AT-SPI failed"
    for line in "$@"; do
        grep -Fxq -- "$line" "$work/shown" || fail "$what: the menu shows no \"$line\"; it shows:
$(cat "$work/shown")"
    done
    xdotool key Escape
    wait_until "the context menu to close" eval '! menu_shown'
}
expect_said_once() { # WHAT LINE
    [ "$(grep -c "translation catalog\|Übersetzungskatalog" "$app_log")" -eq 1 ] && grep -Fxq -- "$2" "$app_log" ||
        fail "$1: expected the one line \"$2\" from the program"
}

restore
damage depends "$work/pristine/ours/tessaro_de.qm" "$ours/tessaro_de.qm" tessaro_de
start_app
expect_menu "the window with a catalog naming itself" "menu item | Undo" "menu item | Copy As" \
    "menu item | Select All"
close_app
expect_said_once "the window with a catalog naming itself" \
    "tessaro: the translation catalog $ours/tessaro_de.qm is damaged; its texts stay in English"

restore
damage hash-beyond "$work/pristine/qt/qtbase_de.qm" "$qts/qtbase_de.qm"
start_app
expect_menu "the window with Qt's catalog damaged" "menu item | Undo" "menu item | Kopieren als" \
    "menu item | Select All"
close_app
expect_said_once "the window with Qt's catalog damaged" \
    "tessaro: der Übersetzungskatalog $qts/qtbase_de.qm ist beschädigt; seine Texte bleiben auf Englisch"
expect_home_untouched
echo "damaged catalogs: never a crash; each damaged catalog said once, its texts in English"
