#!/usr/bin/env bash
# The program as a user of one of its languages starts it (TEST_LANGUAGE, a run for each
# catalog, as LANGUAGE with a locale-free LANG): what an accessibility client reads of the
# window, of the field's context menu (Qt's own items and Copy As) and of the color dialog's
# labels, lists, sliders and buttons, through AT-SPI. The window's captions stay as its layout
# gives them.
source "$(dirname "$0")/lib.sh"
require python3 xdotool
isolate_home

stub_opener
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset LC_ALL LC_MESSAGES
export LANGUAGE=${TEST_LANGUAGE:?a language the program has a catalog for} LANG=C.UTF-8

# What each language shows: the window's own controls, the menu's items, the dialog's title and
# what the dialog shows; a language with a catalog and no case here fails. French puts a
# no-break space before a colon.
case $LANGUAGE in
de)
    shows_window=("push button | Farbfeld" "text | HTML-Farbcode")
    shows_menu=("menu item | Rückgängig" "menu item | Ausschneiden" "menu item | Kopieren"
        "menu item | Kopieren als" "menu item | Einfügen" "menu item | Löschen"
        "menu item | Alles auswählen")
    title=Farbe
    shows_dialog=("push button | OK" "push button | Abbrechen"
        "push button | Zu benutzerdefinierten Farben hinzufügen"
        "push button | Farbe vom Bildschirm wählen"
        "label | Grundfarben:" "label | Benutzerdefinierte Farben:" "label | Farbe|Basis"
        "label | Farbton:" "label | Sättigung:" "label | Helligkeit:" "label | Rot:"
        "label | Grün:" "label | Blau:" "list | Grundfarben" "list | Benutzerdefinierte Farben"
        "list item | FF 00 00, Rot" "list item | Leer" "slider | Farbton und Sättigung"
        "slider | Helligkeit" "label | Gewählte Farbe")
    ;;
fr)
    shows_window=("push button | Zone de couleur" "text | Code couleur HTML")
    shows_menu=("menu item | Annuler" "menu item | Couper" "menu item | Copier"
        "menu item | Copier au format" "menu item | Coller" "menu item | Supprimer"
        "menu item | Tout sélectionner")
    title=Couleur
    shows_dialog=("push button | OK" "push button | Annuler"
        "push button | Ajouter aux couleurs personnalisées"
        "push button | Prendre une couleur à l'écran"
        "label | Couleurs de base :" "label | Couleurs personnalisées :" "label | Couleur|Unie"
        "label | Teinte :" "label | Saturation :" "label | Luminosité :" "label | Rouge :"
        "label | Vert :" "label | Bleu :" "list | Couleurs de base"
        "list | Couleurs personnalisées" "list item | FF 00 00, rouge" "list item | Vide"
        "slider | Teinte et saturation" "slider | Luminosité" "label | Couleur choisie")
    ;;
es)
    shows_window=("push button | Cuadro de color" "text | Código de color HTML")
    shows_menu=("menu item | Deshacer" "menu item | Cortar" "menu item | Copiar"
        "menu item | Copiar como" "menu item | Pegar" "menu item | Borrar"
        "menu item | Seleccionar todo")
    title=Color
    shows_dialog=("push button | Aceptar" "push button | Cancelar"
        "push button | Añadir a los colores personalizados"
        "push button | Tomar un color de la pantalla"
        "label | Colores básicos:" "label | Colores personalizados:" "label | Color|Sólido"
        "label | Tono:" "label | Saturación:" "label | Luminosidad:" "label | Rojo:"
        "label | Verde:" "label | Azul:" "list | Colores básicos" "list | Colores personalizados"
        "list item | FF 00 00, rojo" "list item | Vacío" "slider | Tono y saturación"
        "slider | Luminosidad" "label | Color elegido")
    ;;
*) fail "no expectations for the language '$LANGUAGE': add its case to $(basename "$0")" ;;
esac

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
expect_shown Tessaro "frame | Tessaro" "${shows_window[@]}" "label | Html Color:" "label | Created by" \
    "link | The Maker"

open_context_menu Edit1
expect_shown menu "${shows_menu[@]}"
xdotool key Escape
wait_until "the context menu to close" eval '! menu_shown'

click_control PaintBox1
wait_for_window dialog "^$title\$" "the color dialog, titled $title"
expect_shown "$title" "dialog | $title" "${shows_dialog[@]}"
xdotool key Escape
wait_until "the dialog to close" window_gone "^$title\$"
close_app
expect_home_untouched
echo "translations: the window, its menu and the dialog read in the language $LANGUAGE"
