#!/usr/bin/env bash
# The program as a German-speaking user starts it, LANGUAGE=de with a locale-free LANG: what an
# accessibility client reads of the window, of the field's context menu (Qt's own items and
# Copy As) and of the color dialog's labels, lists, sliders and buttons, through AT-SPI. The
# window's captions stay as its layout gives them.
source "$(dirname "$0")/lib.sh"
require python3 xdotool
isolate_home

stub_opener
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset LC_ALL LC_MESSAGES
export LANGUAGE=de LANG=C.UTF-8

# Waits for the program's window (or popup menu) $1, and fails unless the client reads every
# "role | name" line after it there.
expect_shown() { # WINDOW LINE...
    local what=$1 line
    shift
    /usr/bin/python3 "$(dirname "$0")/atspi_client.py" shown "$what" >"$work/shown" ||
        fail "reading the $what through AT-SPI failed"
    cp "$work/shown" "$logs/shown-$what"
    for line in "$@"; do
        grep -Fxq -- "$line" "$work/shown" || fail "the $what shows no \"$line\"; it shows:
$(cat "$work/shown")"
    done
}

start_app
expect_shown Tessaro "frame | Tessaro" "push button | Farbfeld" "text | HTML-Farbcode" \
    "label | Html Color:" "label | Created by" "link | The Maker"

open_context_menu Edit1
expect_shown menu "menu item | Rückgängig" "menu item | Ausschneiden" "menu item | Kopieren" \
    "menu item | Kopieren als" "menu item | Einfügen" "menu item | Löschen" \
    "menu item | Alles auswählen"
xdotool key Escape
wait_until "the context menu to close" eval '! menu_shown'

click_control PaintBox1
wait_for_window dialog '^Farbe$' "the color dialog, titled Farbe"
expect_shown Farbe "dialog | Farbe" "push button | OK" "push button | Abbrechen" \
    "push button | Zu benutzerdefinierten Farben hinzufügen" \
    "push button | Farbe vom Bildschirm wählen" \
    "label | Grundfarben:" "label | Benutzerdefinierte Farben:" "label | Farbe|Basis" \
    "label | Farbton:" "label | Sättigung:" "label | Helligkeit:" "label | Rot:" "label | Grün:" \
    "label | Blau:" "list | Grundfarben" "list | Benutzerdefinierte Farben" \
    "list item | FF 00 00, Rot" "list item | Leer" "slider | Farbton und Sättigung" \
    "slider | Helligkeit" "label | Gewählte Farbe"
xdotool key Escape
wait_until "the dialog to close" window_gone '^Farbe$'
close_app
expect_home_untouched
echo "translations: the window, its menu and the dialog read in German"
