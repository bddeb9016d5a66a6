<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>very dark gray</source>
        <translation>sehr dunkles Grau</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>very light gray</source>
        <translation>sehr helles Grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>Blassrosa</translation>
    </message>
    <message>
        <source>grayish pink</source>
        <translation>gräuliches Rosa</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>gräuliches Rot</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>dunkles gräuliches Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>Dunkelbraun</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Gelbbraun</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>gräuliches Braun</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>dunkles Oliv</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>gräuliches Gelb</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>gräuliches Oliv</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>light grayish green</source>
        <translation>helles gräuliches Grün</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>gräuliches Grün</translation>
    </message>
    <message>
        <source>dark grayish green</source>
        <translation>dunkles gräuliches Grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>Blasscyan</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>dunkles Petrol</translation>
    </message>
    <message>
        <source>light grayish cyan</source>
        <translation>helles gräuliches Cyan</translation>
    </message>
    <message>
        <source>grayish cyan</source>
        <translation>gräuliches Cyan</translation>
    </message>
    <message>
        <source>dark grayish cyan</source>
        <translation>dunkles gräuliches Cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>light grayish blue</source>
        <translation>helles gräuliches Blau</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>gräuliches Blau</translation>
    </message>
    <message>
        <source>dark grayish blue</source>
        <translation>dunkles gräuliches Blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>Hellviolett</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>light grayish violet</source>
        <translation>helles gräuliches Violett</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>gräuliches Violett</translation>
    </message>
    <message>
        <source>dark grayish violet</source>
        <translation>dunkles gräuliches Violett</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>Blassmagenta</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>gräuliches Lila</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>dunkles gräuliches Lila</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>Dunkelrosa</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Grundfar&amp;ben:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>Benutzer&amp;definierte Farben:</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Color|Solid</source>
        <translation>Farbe|Basis</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>He&amp;lligkeit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Farbe vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>%1, at %2, %3</source>
        <translation>%1, bei %2, %3</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Vom Bildschirm genommen: %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>Farbwahl abgebrochen</translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation>Gewählte Farbe %1</translation>
    </message>
    <message>
        <source>Added %1 to custom color %2</source>
        <translation>%1 zu benutzerdefinierter Farbe %2 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>ColorPreview</name>
    <message>
        <source>%1 %2</source>
        <comment>the preview&apos;s name, then its color</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts between a color and its HTML color code; with --pick, prints the color of a pixel taken from the screen.</source>
        <translation>Wandelt zwischen einer Farbe und ihrem HTML-Farbcode um; mit --pick gibt es die Farbe eines vom Bildschirm genommenen Pixels aus.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Take a color from the screen, print it and end, with no window: a left click, Enter or Space takes the pixel under the pointer, the arrow keys move it by one pixel (ten with Shift), Escape or a right click gives up (exit status 1).</source>
        <translation>Nimmt eine Farbe vom Bildschirm, gibt sie aus und endet, ohne Fenster: Linksklick, Eingabetaste oder Leertaste nimmt das Pixel unter dem Zeiger, die Pfeiltasten bewegen ihn um ein Pixel (mit Umschalt um zehn), Esc oder Rechtsklick bricht ab (Exit-Status 1).</translation>
    </message>
    <message>
        <source>The notation printed: %1 (code, the default, is RRGGBB; the others as the Copy As menu writes them).</source>
        <translation>Die ausgegebene Schreibweise: %1 (code, die Vorgabe, ist RRGGBB; die anderen so, wie das Menü „Kopieren als“ sie schreibt).</translation>
    </message>
    <message>
        <source>notation</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Also put the text on the clipboard, where it stays after the program has ended.</source>
        <translation>Legt den Text auch in die Zwischenablage, wo er nach dem Ende des Programms bleibt.</translation>
    </message>
    <message>
        <source> (see tessaro --help)</source>
        <translation> (siehe tessaro --help)</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick</source>
        <translation>--format und --copy gelten nur zusammen mit --pick</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (one of %2)</source>
        <translation>unbekanntes Format &apos;%1&apos; (eines von %2)</translation>
    </message>
</context>
<context>
    <name>DisplayServer</name>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <translation>die Anzeige &apos;%1&apos; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &apos;%1&apos;: XDG_RUNTIME_DIR is not set</source>
        <translation>keine Verbindung zur Wayland-Anzeige &apos;%1&apos;: XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &apos;%1&apos;</source>
        <translation>keine Verbindung zur Wayland-Anzeige &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos; did not answer within %2 s</source>
        <translation>die Anzeige &apos;%1&apos; hat nicht innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer within %2 s</source>
        <translation>die Wayland-Anzeige &apos;%1&apos; hat nicht innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>no display: DISPLAY is not set</source>
        <translation>keine Anzeige: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no display: WAYLAND_DISPLAY is not set</source>
        <translation>keine Anzeige: WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>LastingClipboard</name>
    <message>
        <source>the clipboard can be kept after the program ends only on X11 (or XWayland), not on %1</source>
        <translation>die Zwischenablage bleibt nur unter X11 (oder XWayland) über das Programmende hinaus erhalten, nicht unter %1</translation>
    </message>
    <message>
        <source>cannot start the copy that keeps the clipboard: %1</source>
        <translation>die Programmkopie, die die Zwischenablage hält, lässt sich nicht starten: %1</translation>
    </message>
    <message>
        <source>the copy that keeps the clipboard did not take it within %1 s</source>
        <translation>die Programmkopie, die die Zwischenablage hält, hat sie nicht innerhalb von %1 s übernommen</translation>
    </message>
    <message>
        <source>the copy that keeps the clipboard ended without taking it</source>
        <translation>die Programmkopie, die die Zwischenablage hält, hat sich beendet, ohne sie zu übernehmen</translation>
    </message>
</context>
<context>
    <name>LightnessBar</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lightness %1</source>
        <translation>Helligkeit %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnified screen</source>
        <translation>Vergrößerter Bildschirm</translation>
    </message>
</context>
<context>
    <name>PickCommandText</name>
    <message>
        <source>Picking cancelled</source>
        <translation>Farbwahl abgebrochen</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Vom Bildschirm genommen: %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>In die Zwischenablage kopiert: %1</translation>
    </message>
    <message>
        <source>The color could not be printed</source>
        <translation>Die Farbe konnte nicht ausgegeben werden</translation>
    </message>
</context>
<context>
    <name>PlaneKeySpeech</name>
    <message>
        <source>%1, %2</source>
        <comment>a plane&apos;s move, then the color it made</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PortalColorPicker</name>
    <message>
        <source>the desktop&apos;s portal did not answer within %1 s</source>
        <translation>das Portal der Arbeitsumgebung hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>cannot listen for the desktop&apos;s portal on the session bus</source>
        <translation>auf dem Sitzungsbus lässt sich nicht auf das Portal der Arbeitsumgebung hören</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal failed: %1</source>
        <translation>das Portal der Arbeitsumgebung ist gescheitert: %1</translation>
    </message>
    <message>
        <source>the desktop refused to pick a color</source>
        <translation>die Arbeitsumgebung hat das Wählen einer Farbe abgelehnt</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal answered with no color</source>
        <translation>das Portal der Arbeitsumgebung hat ohne Farbe geantwortet</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>ein anderes Programm hält den Zeiger oder die Tastatur</translation>
    </message>
</context>
<context>
    <name>ScreenPickWindow</name>
    <message>
        <source>this desktop offers no way to pick a color from the screen</source>
        <translation>diese Arbeitsumgebung bietet keine Möglichkeit, eine Farbe vom Bildschirm zu nehmen</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Farbe vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>%1, at %2, %3</source>
        <translation>%1, bei %2, %3</translation>
    </message>
</context>
<context>
    <name>SpectrumField</name>
    <message>
        <source>Saturation %1</source>
        <translation>Sättigung %1</translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation>Farbton %1</translation>
    </message>
    <message>
        <source>%1: hue %2, saturation %3</source>
        <translation>%1: Farbton %2, Sättigung %3</translation>
    </message>
    <message>
        <source>%1, minimum</source>
        <translation>%1, Minimum</translation>
    </message>
    <message>
        <source>%1, maximum</source>
        <translation>%1, Maximum</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>Field full, select to replace</source>
        <translation>Feld voll, zum Ersetzen markieren</translation>
    </message>
    <message>
        <source>Paste too large, field unchanged</source>
        <translation>Einfügen zu groß, Feld unverändert</translation>
    </message>
    <message>
        <source>Paste could not be read, field unchanged</source>
        <translation>Einfügen nicht lesbar, Feld unverändert</translation>
    </message>
    <message>
        <source>Submenu, Right opens it</source>
        <translation>Untermenü, Pfeil nach rechts öffnet es</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Color box</source>
        <translation>Farbfeld</translation>
    </message>
    <message>
        <source>Html color code</source>
        <translation>HTML-Farbcode</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>the translation catalog %1 is damaged; its texts stay in English</source>
        <translation>der Übersetzungskatalog %1 ist beschädigt; seine Texte bleiben auf Englisch</translation>
    </message>
</context>
<context>
    <name>codefield</name>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopieren a&amp;ls</translation>
    </message>
    <message>
        <source>(no complete code)</source>
        <translation>(kein vollständiger Code)</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
</context>
</TS>
