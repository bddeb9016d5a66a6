# What a screen reader user hears, for end-to-end tests: the real Orca on the test's
# accessibility bus, speaking through a speech server of the test's own (speech-dispatcher with
# espeak-ng) into a sound file instead of a sound card. What Orca says is read back from its
# debug log, one "SPEECH OUTPUT: '...'" line an utterance.
# Sourced after lib.sh; start_speech, then start_orca, after start_accessibility_bus and before
# the program starts.
require speech-dispatcher orca xdotool

# Seconds Orca may take to say something after what the test did, on a quiet machine (scaled
# as every limit is: wait_limit).
speech_wait=30

# A speech server with a configuration of its own in $logs/speech: espeak-ng as its one voice,
# its sound written to $logs/speech/audio.raw (ALSA's file plugin in front of a null device,
# 16-bit mono) in place of a sound card. Clients find it through SPEECHD_ADDRESS; one that
# finds it gone gets a stand-in that refuses to start another, so no configuration of the
# user's or the system's is ever used.
start_speech() {
    speech_dir="$logs/speech"
    mkdir -p "$speech_dir/config/modules" "$work/speech-bin"
    printf '%s\n' "pcm.!default { type file slave.pcm silent file \"$speech_dir/audio.raw\" format raw }" \
        'pcm.silent { type null }' >"$speech_dir/asound.conf"
    printf '%s\n' 'LogLevel 3' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
        'DefaultModule espeak-ng' 'DefaultLanguage "en"' 'AudioOutputMethod "alsa"' \
        'AudioALSADevice "default"' 'DisableAutoSpawn' >"$speech_dir/config/speechd.conf"
    : >"$speech_dir/config/modules/espeak-ng.conf"
    printf '#!/bin/sh\necho "this test starts no other speech server" >&2\nexit 1\n' >"$work/speech-bin/no-spawn"
    chmod +x "$work/speech-bin/no-spawn"
    # A socket's path must be short; the test's folder may be deep.
    local socket="$work/speechd.socket"
    export SPEECHD_ADDRESS="unix_socket:$socket" SPEECHD_CMD="$work/speech-bin/no-spawn"
    # Until it logs to its own file it writes every voice of every language to its standard
    # error, a megabyte a start: those lines stay out of its log.
    start_helper speech-dispatcher env ALSA_CONFIG_PATH="$speech_dir/asound.conf" bash -c \
        'exec speech-dispatcher "$@" 2> >(grep --line-buffered -v "speechd: LINE here:")' speech-dispatcher \
        --run-single --timeout 0 --communication-method unix_socket --socket-path "$socket" \
        --config-dir "$speech_dir/config" --log-dir "$speech_dir" --pid-file "$work/speechd.pid"
    speech_pid=$helper_pid speech_log=$helper_log speech_id=${helper_ids[-1]}
    on_exit stop_speech
    wait_for_helper "the speech server (speech-dispatcher)" "$speech_pid" "$speech_log" test -S "$socket"
}

# Asks the speech server to end, and ends it when it does not: one whose sound device failed has
# been seen to outlive SIGTERM.
stop_speech() {
    signal_process "$speech_id"
    timeout "$(wait_limit 10)" tail --pid="$speech_pid" -f /dev/null || signal_process "$speech_id" KILL
    wait "$speech_pid" 2>/dev/null || true
}

# Orca with settings of the test's own in $logs/orca (speech on, braille and sounds off), its
# debug log in $logs/orca/debug.log, written a line at a time so that a wait sees each line as
# it is said; with a home of its own, where its sound library keeps a cache. Returns once Orca
# listens to the accessibility bus and its first words have come out of espeak-ng as sound.
start_orca() {
    local settings="$logs/orca/settings"
    orca_log="$logs/orca/debug.log"
    mkdir -p "$settings" "$work/orca-bin"
    local own='"enableSpeech": true, "enableBraille": false, "enableBrailleMonitor": false, "enableSound": false'
    printf '%s\n' "{\"general\": {$own}," \
        "\"profiles\": {\"default\": {\"profile\": [\"Default\", \"default\"], $own}}," \
        '"pronunciations": {}, "keybindings": {}}' >"$settings/user-settings.conf"
    printf '%s\n' 'from orca import debug' 'debug.debugFile.reconfigure(line_buffering=True)' \
        >"$settings/orca-customizations.py"
    # Orca refuses to start while another Orca of the user runs (a person's own screen reader,
    # on their own bus): it asks pgrep, which here finds none.
    printf '#!/bin/sh\nexit 1\n' >"$work/orca-bin/pgrep"
    chmod +x "$work/orca-bin/pgrep"
    helper_home orca
    start_helper orca env "${helper_home_env[@]}" PATH="$work/orca-bin:$PATH" \
        GSETTINGS_BACKEND=memory orca --user-prefs "$settings" --debug-file "$orca_log"
    orca_pid=$helper_pid orca_helper_log=$helper_log
    # Orca acts on SIGTERM only when an event wakes it, and has nothing to save here.
    on_exit "signal_process ${helper_ids[-1]} KILL; wait $orca_pid 2>/dev/null || true"
    wait_for_helper "the screen reader (Orca) to listen to the accessibility bus" "$orca_pid" \
        "$helper_log" grep -qs 'ORCA: Starting registry' "$orca_log"
    wait_for_helper "Orca's first words as sound in $speech_dir/audio.raw" "$speech_pid" "$speech_log" \
        test -s "$speech_dir/audio.raw"
    speech_mark
}

# What Orca has said, an utterance a line, from line $1 of its log on. Orca writes each as
# SPEECH OUTPUT: 'TEXT', maybe a voice's name, then the voice's settings, a list of them (as
# for deleted text) or None.
spoken_from() {
    tail -n "+$1" "$orca_log" |
        sed -n -E "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[^{]*)? ?(\{.*\}|\[.*\]|None)$/\1/p"
}

# Marks the log's end: what Orca says from now on counts for wait_for_speech and spoken.
speech_mark() { speech_mark_line=$(($(wc -l <"$orca_log") + 1)); }

# What Orca has said since the mark, an utterance a line.
spoken() { spoken_from "$speech_mark_line"; }

# Prints what Orca has said since the mark, each utterance quoted, after a heading ($1).
show_spoken() {
    echo "--- $1, Orca said:"
    spoken | sed "s/.*/    '&'/"
}

# Waits for Orca to say, after the mark, an utterance that matches the extended regular
# expression $2, for what the test did ($1); fails naming what it waited for and what Orca said.
# The mark stays: several waits can check what one key made Orca say.
wait_for_speech() {
    local limit
    limit=$(wait_limit "$speech_wait")
    local deadline=$((SECONDS + limit))
    until spoken | grep -E -- "$2" >/dev/null; do
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended while waiting for it to say /$2/ ($1)"
        if [ "$SECONDS" -ge "$deadline" ]; then
            show_spoken "since the mark" >&2
            show_log "$orca_helper_log"
            fail "timed out after $limit s waiting for Orca to say /$2/ ($1)"
        fi
        sleep 0.1
    done
}

# Whether an utterance is Orca's echo of a key (a key's name, then a space), which comes with
# every key pressed and is left out of what expect_speech compares.
is_key_echo() { [[ $1 =~ ^[^\ ].*\ $ ]]; }

# What Orca has said since the mark, without its key echoes.
spoken_words() {
    local line
    while IFS= read -r line; do
        is_key_echo "$line" || printf '%s\n' "$line"
    done < <(spoken)
}

# Waits until Orca has said nothing new for $speech_rest seconds, scaled as a limit is: once what
# a key made Orca say has begun, the rest of it follows within that time; on a busy machine
# later, and a rest too short would count the end of one step's speech in the next step's.
speech_rest=${SPEECH_REST:-1.5}
wait_for_speech_rest() {
    local count last=-1 quiet_since=$SECONDS limit rest
    limit=$(wait_limit "$speech_wait")
    rest=$(awk -v r="$speech_rest" -v s="$(wait_scale)" 'BEGIN { print r * s }')
    local deadline=$((SECONDS + limit))
    while :; do
        count=$(spoken | wc -l)
        if [ "$count" != "$last" ]; then
            last=$count
            quiet_since=$(date +%s.%N)
        elif awk -v a="$(date +%s.%N)" -v b="$quiet_since" -v r="$rest" 'BEGIN {exit !(a - b >= r)}'; then
            return
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not fall silent within $limit s ($1)"
        sleep 0.1
    done
}

# What Orca says for a step ($1), checked whole: waits for its first utterance to match the
# first required extended regular expression, then for Orca to fall silent, and fails unless
# what it said since the mark (key echoes aside) is exactly one utterance for each expression,
# in order: speech it should not have said (a doubled notification, the window's name after a
# menu item) fails as surely as speech that never came. An expression written after a '?' is
# one utterance that Orca may or may not say there (the window's name as the focus comes back
# to it from a menu that is gone, which depends on how soon Orca looks).
expect_speech() {
    local what=$1
    shift
    local pattern first=""
    for pattern in "$@"; do
        [[ $pattern == \?* ]] || { first=$pattern; break; }
    done
    wait_for_speech "$what" "${first:-.}"
    # On a busy machine Orca may pause longer than the rest within one step: while what it said
    # so far is a beginning of what is expected, it is given until the deadline to say the rest.
    local deadline=$((SECONDS + $(wait_limit "$speech_wait"))) verdict
    while :; do
        wait_for_speech_rest "$what"
        verdict=0
        speech_matches "$@" || verdict=$?
        [ "$verdict" -eq 1 ] && [ "$SECONDS" -lt "$deadline" ] || break
        local count
        count=$(spoken | wc -l)
        while [ "$(spoken | wc -l)" = "$count" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
    done
    if [ "$verdict" -ne 0 ]; then
        show_spoken "since the mark" >&2
        echo "--- expected, in order ('?': may be missing):" >&2
        printf "    '%s'\n" "$@" >&2
        fail "Orca did not say just what was expected ($what)"
    fi
}

# Whether what Orca said since the mark, key echoes aside, is just what the expressions (as
# expect_speech takes them) expect: 0 if it is, 1 if it is a beginning of it, 2 if not.
speech_matches() {
    local -a said
    mapfile -t said < <(spoken_words)
    local pattern at=0
    for pattern in "$@"; do
        if [[ $pattern == \?* ]]; then
            [ "$at" -lt "${#said[@]}" ] && grep -qE -- "${pattern#\?}" <<<"${said[at]}" && at=$((at + 1))
        elif [ "$at" -ge "${#said[@]}" ]; then
            return 1
        elif grep -qE -- "$pattern" <<<"${said[at]}"; then
            at=$((at + 1))
        else
            return 2
        fi
    done
    [ "$at" -eq "${#said[@]}" ] || return 2
}

# A test's desktop made ready for a screen reader user: an empty home, the stand-in opener, the
# accessibility bus, the speech server and Orca; the program started after this has its
# accessibility on.
start_screen_reader() {
    ensure_runtime_dir
    isolate_home
    stub_opener
    start_accessibility_bus
    start_speech
    start_orca
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# The code FFFFFF as Orca reads the field at start.
start_code_spoken='^ ?(6 F characters|FFFFFF)\.$'

# Starts the program and checks what Orca says of it: the window, then the focused field, its
# label, its role and its whole code, once each.
start_app_heard() {
    speech_mark
    start_app "$@"
    expect_speech "the window at start" '^Tessaro frame\.$' '^Html Color: text\.$' "$start_code_spoken"
}

# One key (xdotool's name, $1) and what Orca must say for it ($2 names the step; the
# expressions that follow, as expect_speech takes them), printed after.
key_step() {
    local key=$1 what=$2
    shift 2
    speech_mark
    xdotool key "$key"
    expect_speech "$what" "$@"
    show_spoken "$what"
}
