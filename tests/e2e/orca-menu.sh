#!/usr/bin/env bash
# The field's context menu as a screen reader user works it, by keys alone, with the real Orca:
# Shift+F10 and the Menu key open it on its first item, which is said, and nothing after it (the
# window's name once came after every item); no submenu opens by itself; leaving a submenu
# and leaving the menu are said; a paste through the menu is heard once. Each step's speech is
# checked whole, so speech nobody expected fails too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
require xdotool xclip
start_screen_reader

# The field's text as Orca reads the start code, FFFFFF.
whites='^ ?(6 F characters|FFFFFF)\.?$'
# What Orca says after the name of an item that opens a submenu.
submenu='^Submenu, Right opens it\.$'


# How many of the program's menus are open ($1), waited for.
menus_are() { [ "$(menus_shown)" -eq "$1" ]; }
expect_menus() { wait_until "$1 of the program's menus on the screen ($2)" menus_are "$1"; }

# Something to paste, so that Paste is enabled; nothing is selected, so the first enabled item
# is Copy As, a submenu.
serve_selection clipboard 336699
start_app_heard
xdotool windowactivate --sync "$wid"
# The caret at the start, where the keys of flat review below move nothing: Qt's bridge hands
# the program the keys Orca took whenever Orca answers late, and a caret moved by KP_Home had
# Orca start its review over from the field's line.
key_step Home "Home in the field" '^F$'

# A digit typed into the full field is refused: why is said once, not at every key refused
# (the keys' echo aside, the second says nothing).
full='^notification Field full, select to replace\.?$'
key_step 1 "a digit typed into the full field" "$full"
key_step 2 "a second digit typed into the full field"

# Flat review of the window, line by line up from the field's to the top, where the text beside
# the box is the first line: the window holding the notification once made an empty first line
# ("frame"). At the top, KP_Home says nothing and stays there, so the next line is the box.
key_step KP_Up "the current line in flat review" '^Html Color: FFFFFF Homepage The Maker$'
key_step KP_Home "the line above in flat review" '^Created by The Author$'
key_step KP_Home "the box's line in flat review" '^Color box$'
top_line='^Click on the color box to select a color and see the html color code\. Or enter'
key_step KP_Home "the top line in flat review" "$top_line"
xdotool key KP_Home
key_step KP_Page_Up "the line below the top in flat review" '^Color box$'
key_step KP_Subtract "leaving flat review" '^Leaving flat review\.$'

key_step shift+F10 "Shift+F10 in the field" '^Copy As\.?$' "$submenu"
expect_menus 1 "Shift+F10 opens no submenu by itself"
key_step Down "Down from Copy As" '^Paste\.?$'
key_step Up "Up back to Copy As" '^Copy As\.?$' "$submenu"
key_step Right "Right into the Copy As submenu" '^#FFFFFF\.?$'
expect_menus 2 "Right opens the submenu"
key_step Left "Left out of the submenu" '^Copy As\.?$' "$submenu"
expect_menus 1 "Left closes the submenu"
# The field alone: the window's name before it would mean the item left behind was gone.
key_step Escape "Escape from the menu" '^Html Color: text\.$' "$whites"
expect_menus 0 "Escape closes the menu"

key_step Menu "the Menu key in the field" '^Copy As\.?$' "$submenu"
expect_menus 1 "the Menu key opens no submenu by itself"
key_step Escape "Escape from the menu opened with the Menu key" '^Html Color: text\.$' "$whites"

# With the code selected, the menu starts on Cut; Paste is three items down. The paste is heard
# once: the field read as the focus comes back with the new code, then the new color.
speech_mark
xdotool key --delay 30 End shift+Home
wait_for_speech "selecting the code" '^selected$'
key_step Menu "the Menu key with the code selected" '^Cut\.?$'
key_step Down "Down to Copy" '^Copy\.?$'
key_step Down "Down to Copy As" '^Copy As\.?$' "$submenu"
key_step Down "Down to Paste" '^Paste\.?$'
key_step Return "Paste" '^Html Color: text\.$' '^336699\.?$' '^notification 33 66 99, [a-z]'
expect_box 336699 "a paste of 336699 through the menu"

# An item of Copy As copies its notation and says what it copied, once, after the field that
# the focus comes back to.
key_step Menu "the Menu key after the paste" '^Undo\.?$'
key_step Down "Down to Copy As after the paste" '^Copy As\.?$' "$submenu"
key_step Right "Right into Copy As with 336699" '^#336699\.?$'
key_step Down "Down to #rrggbb" '^#336699\.?$'
key_step Down "Down to rgb()" '^rgb\(51, 102, 153\)\.?$'
key_step Return "Copy As rgb()" '^Html Color: text\.$' '^336699\.?$' \
    '^notification Copied rgb\(51, 102, 153\)\.?$'
expect_menus 0 "choosing an item of Copy As closes the menus"
copied=$(xclip -selection clipboard -o)
[ "$copied" = "rgb(51, 102, 153)" ] || fail "Copy As rgb() left '$copied' on the clipboard"

# The text has changed since the field last said it was full: a refused digit says it again.
key_step 7 "a digit typed into the full field after the paste" "$full"

close_app
expect_home_untouched
echo "orca-menu: all checks passed"
