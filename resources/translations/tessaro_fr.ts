<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>very dark gray</source>
        <translation>gris très foncé</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>very light gray</source>
        <translation>gris très clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rose pâle</translation>
    </message>
    <message>
        <source>grayish pink</source>
        <translation>rose grisâtre</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>rouge grisâtre</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>rouge grisâtre foncé</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marron clair</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marron foncé</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>beige foncé</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>marron grisâtre</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>olive foncé</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>jaune grisâtre</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>olive grisâtre</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>light grayish green</source>
        <translation>vert grisâtre clair</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>vert grisâtre</translation>
    </message>
    <message>
        <source>dark grayish green</source>
        <translation>vert grisâtre foncé</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cyan pâle</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu sarcelle</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>bleu sarcelle foncé</translation>
    </message>
    <message>
        <source>light grayish cyan</source>
        <translation>cyan grisâtre clair</translation>
    </message>
    <message>
        <source>grayish cyan</source>
        <translation>cyan grisâtre</translation>
    </message>
    <message>
        <source>dark grayish cyan</source>
        <translation>cyan grisâtre foncé</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>bleu pâle</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>light grayish blue</source>
        <translation>bleu grisâtre clair</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>bleu grisâtre</translation>
    </message>
    <message>
        <source>dark grayish blue</source>
        <translation>bleu grisâtre foncé</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violet clair</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>light grayish violet</source>
        <translation>violet grisâtre clair</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>violet grisâtre</translation>
    </message>
    <message>
        <source>dark grayish violet</source>
        <translation>violet grisâtre foncé</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pâle</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>pourpre grisâtre</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>pourpre grisâtre foncé</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>rose foncé</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>&amp;Couleurs personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>Color|Solid</source>
        <translation>Couleur|Unie</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>A&amp;jouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Prendre une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>%1, at %2, %3</source>
        <translation>%1, à %2, %3</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Prise à l&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>Prise de couleur annulée</translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation>Couleur choisie %1</translation>
    </message>
    <message>
        <source>Added %1 to custom color %2</source>
        <translation>Ajout de %1 à la couleur personnalisée %2</translation>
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
        <translation>Convertit entre une couleur et son code couleur HTML&#xa0;; avec --pick, affiche la couleur d&apos;un pixel pris à l&apos;écran.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Take a color from the screen, print it and end, with no window: a left click, Enter or Space takes the pixel under the pointer, the arrow keys move it by one pixel (ten with Shift), Escape or a right click gives up (exit status 1).</source>
        <translation>Prendre une couleur à l&apos;écran, l&apos;afficher et terminer, sans fenêtre&#xa0;: un clic gauche, Entrée ou Espace prend le pixel sous le pointeur, les flèches le déplacent d&apos;un pixel (de dix avec Maj), Échap ou un clic droit abandonne (code de sortie 1).</translation>
    </message>
    <message>
        <source>The notation printed: %1 (code, the default, is RRGGBB; the others as the Copy As menu writes them).</source>
        <translation>La notation affichée&#xa0;: %1 (code, par défaut, est RRGGBB&#xa0;; les autres comme les écrit le menu «Copier au format»).</translation>
    </message>
    <message>
        <source>notation</source>
        <translation>notation</translation>
    </message>
    <message>
        <source>Also put the text on the clipboard, where it stays after the program has ended.</source>
        <translation>Placer aussi le texte dans le presse-papiers, où il reste une fois le programme terminé.</translation>
    </message>
    <message>
        <source> (see tessaro --help)</source>
        <translation> (voir tessaro --help)</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick</source>
        <translation>--format et --copy vont avec --pick</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (one of %2)</source>
        <translation>format inconnu «&#xa0;%1&#xa0;» (parmi %2)</translation>
    </message>
</context>
<context>
    <name>DisplayServer</name>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &apos;%1&apos;: XDG_RUNTIME_DIR is not set</source>
        <translation>impossible de se connecter à l&apos;affichage Wayland «&#xa0;%1&#xa0;»&#xa0;: XDG_RUNTIME_DIR n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &apos;%1&apos;</source>
        <translation>impossible de se connecter à l&apos;affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos; did not answer within %2 s</source>
        <translation>l&apos;affichage «&#xa0;%1&#xa0;» n&apos;a pas répondu dans les %2&#xa0;s</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer within %2 s</source>
        <translation>l&apos;affichage Wayland «&#xa0;%1&#xa0;» n&apos;a pas répondu dans les %2&#xa0;s</translation>
    </message>
    <message>
        <source>no display: DISPLAY is not set</source>
        <translation>aucun affichage&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no display: WAYLAND_DISPLAY is not set</source>
        <translation>aucun affichage&#xa0;: WAYLAND_DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
</context>
<context>
    <name>LastingClipboard</name>
    <message>
        <source>the clipboard can be kept after the program ends only on X11 (or XWayland), not on %1</source>
        <translation>le presse-papiers ne peut être conservé après la fin du programme que sous X11 (ou XWayland), pas sous %1</translation>
    </message>
    <message>
        <source>cannot start the copy that keeps the clipboard: %1</source>
        <translation>impossible de lancer la copie du programme qui garde le presse-papiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>the copy that keeps the clipboard did not take it within %1 s</source>
        <translation>la copie du programme qui garde le presse-papiers ne l&apos;a pas pris en %1 s</translation>
    </message>
    <message>
        <source>the copy that keeps the clipboard ended without taking it</source>
        <translation>la copie du programme qui garde le presse-papiers s&apos;est terminée sans l&apos;avoir pris</translation>
    </message>
</context>
<context>
    <name>LightnessBar</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Lightness %1</source>
        <translation>Luminosité %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnified screen</source>
        <translation>Écran agrandi</translation>
    </message>
</context>
<context>
    <name>PickCommandText</name>
    <message>
        <source>Picking cancelled</source>
        <translation>Prise de couleur annulée</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Prise à l&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Copiée dans le presse-papiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>The color could not be printed</source>
        <translation>La couleur n&apos;a pas pu être écrite</translation>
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
        <translation>le portail du bureau n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>cannot listen for the desktop&apos;s portal on the session bus</source>
        <translation>impossible d&apos;écouter le portail du bureau sur le bus de session</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal failed: %1</source>
        <translation>le portail du bureau a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>the desktop refused to pick a color</source>
        <translation>le bureau a refusé de prendre une couleur</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal answered with no color</source>
        <translation>le portail du bureau a répondu sans couleur</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>un autre programme retient le pointeur ou le clavier</translation>
    </message>
</context>
<context>
    <name>ScreenPickWindow</name>
    <message>
        <source>this desktop offers no way to pick a color from the screen</source>
        <translation>ce bureau n&apos;offre aucun moyen de prendre une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Prendre une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>%1, at %2, %3</source>
        <translation>%1, à %2, %3</translation>
    </message>
</context>
<context>
    <name>SpectrumField</name>
    <message>
        <source>Saturation %1</source>
        <translation>Saturation %1</translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation>Teinte %1</translation>
    </message>
    <message>
        <source>%1: hue %2, saturation %3</source>
        <translation>%1&#xa0;: teinte %2, saturation %3</translation>
    </message>
    <message>
        <source>%1, minimum</source>
        <translation>%1, minimum</translation>
    </message>
    <message>
        <source>%1, maximum</source>
        <translation>%1, maximum</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>Field full, select to replace</source>
        <translation>Champ plein, sélectionnez pour remplacer</translation>
    </message>
    <message>
        <source>Paste too large, field unchanged</source>
        <translation>Collage trop volumineux, champ inchangé</translation>
    </message>
    <message>
        <source>Paste could not be read, field unchanged</source>
        <translation>Collage illisible, champ inchangé</translation>
    </message>
    <message>
        <source>Submenu, Right opens it</source>
        <translation>Sous-menu, flèche droite pour l’ouvrir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Color box</source>
        <translation>Zone de couleur</translation>
    </message>
    <message>
        <source>Html color code</source>
        <translation>Code couleur HTML</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>the translation catalog %1 is damaged; its texts stay in English</source>
        <translation>le catalogue de traductions %1 est endommagé ; ses textes restent en anglais</translation>
    </message>
</context>
<context>
    <name>codefield</name>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copier au &amp;format</translation>
    </message>
    <message>
        <source>(no complete code)</source>
        <translation>(aucun code complet)</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
</context>
</TS>
