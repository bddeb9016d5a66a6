<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>very dark gray</source>
        <translation>gris muy oscuro</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>very light gray</source>
        <translation>gris muy claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rojo claro</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rosa pálido</translation>
    </message>
    <message>
        <source>grayish pink</source>
        <translation>rosa grisáceo</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>rojo grisáceo</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>rojo grisáceo oscuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marrón claro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marrón oscuro</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tostado</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>marrón grisáceo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>oliva oscuro</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beis</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>amarillo grisáceo</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>oliva grisáceo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>light grayish green</source>
        <translation>verde grisáceo claro</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>verde grisáceo</translation>
    </message>
    <message>
        <source>dark grayish green</source>
        <translation>verde grisáceo oscuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>pale cyan</source>
        <translation>cian pálido</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>verde azulado oscuro</translation>
    </message>
    <message>
        <source>light grayish cyan</source>
        <translation>cian grisáceo claro</translation>
    </message>
    <message>
        <source>grayish cyan</source>
        <translation>cian grisáceo</translation>
    </message>
    <message>
        <source>dark grayish cyan</source>
        <translation>cian grisáceo oscuro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul pálido</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul celeste</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>light grayish blue</source>
        <translation>azul grisáceo claro</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>dark grayish blue</source>
        <translation>azul grisáceo oscuro</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violeta claro</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>light grayish violet</source>
        <translation>violeta grisáceo claro</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>violeta grisáceo</translation>
    </message>
    <message>
        <source>dark grayish violet</source>
        <translation>violeta grisáceo oscuro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>pale magenta</source>
        <translation>magenta pálido</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>púrpura grisáceo</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>púrpura grisáceo oscuro</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>rosa oscuro</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Colores básicos</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>Colores p&amp;ersonalizados:</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Tono y saturación</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Color elegido</translation>
    </message>
    <message>
        <source>Color|Solid</source>
        <translation>Color|Sólido</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosidad:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Aña&amp;dir a los colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Tomar un color de la &amp;pantalla</translation>
    </message>
    <message>
        <source>%1, at %2, %3</source>
        <translation>%1, en %2, %3</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Tomado de la pantalla: %1</translation>
    </message>
    <message>
        <source>Picking cancelled</source>
        <translation>Toma de color cancelada</translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation>Color elegido %1</translation>
    </message>
    <message>
        <source>Added %1 to custom color %2</source>
        <translation>Añadido %1 al color personalizado %2</translation>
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
        <translation>Convierte entre un color y su código de color HTML; con --pick, muestra el color de un píxel tomado de la pantalla.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Take a color from the screen, print it and end, with no window: a left click, Enter or Space takes the pixel under the pointer, the arrow keys move it by one pixel (ten with Shift), Escape or a right click gives up (exit status 1).</source>
        <translation>Toma un color de la pantalla, lo muestra y termina, sin ventana: un clic izquierdo, Intro o Espacio toma el píxel bajo el puntero, las flechas lo mueven un píxel (diez con Mayús), Esc o un clic derecho abandona (estado de salida 1).</translation>
    </message>
    <message>
        <source>The notation printed: %1 (code, the default, is RRGGBB; the others as the Copy As menu writes them).</source>
        <translation>La notación mostrada: %1 (code, la predeterminada, es RRGGBB; las demás como las escribe el menú «Copiar como»).</translation>
    </message>
    <message>
        <source>notation</source>
        <translation>notación</translation>
    </message>
    <message>
        <source>Also put the text on the clipboard, where it stays after the program has ended.</source>
        <translation>Pone también el texto en el portapapeles, donde se queda cuando el programa ha terminado.</translation>
    </message>
    <message>
        <source> (see tessaro --help)</source>
        <translation> (véase tessaro --help)</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick</source>
        <translation>--format y --copy van con --pick</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (one of %2)</source>
        <translation>formato desconocido «%1» (uno de %2)</translation>
    </message>
</context>
<context>
    <name>DisplayServer</name>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &apos;%1&apos;: XDG_RUNTIME_DIR is not set</source>
        <translation>no se puede conectar con la pantalla Wayland «%1»: XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &apos;%1&apos;</source>
        <translation>no se puede conectar con la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos; did not answer within %2 s</source>
        <translation>la pantalla «%1» no respondió en %2 s</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos; did not answer within %2 s</source>
        <translation>la pantalla Wayland «%1» no respondió en %2 s</translation>
    </message>
    <message>
        <source>no display: DISPLAY is not set</source>
        <translation>no hay pantalla: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no display: WAYLAND_DISPLAY is not set</source>
        <translation>no hay pantalla: WAYLAND_DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>LastingClipboard</name>
    <message>
        <source>the clipboard can be kept after the program ends only on X11 (or XWayland), not on %1</source>
        <translation>el portapapeles solo puede conservarse tras el final del programa en X11 (o XWayland), no en %1</translation>
    </message>
    <message>
        <source>cannot start the copy that keeps the clipboard: %1</source>
        <translation>no se puede iniciar la copia del programa que guarda el portapapeles: %1</translation>
    </message>
    <message>
        <source>the copy that keeps the clipboard did not take it within %1 s</source>
        <translation>la copia del programa que guarda el portapapeles no lo tomó en %1 s</translation>
    </message>
    <message>
        <source>the copy that keeps the clipboard ended without taking it</source>
        <translation>la copia del programa que guarda el portapapeles terminó sin tomarlo</translation>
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
        <translation>Luminosidad %1</translation>
    </message>
</context>
<context>
    <name>Magnifier</name>
    <message>
        <source>Magnified screen</source>
        <translation>Pantalla ampliada</translation>
    </message>
</context>
<context>
    <name>PickCommandText</name>
    <message>
        <source>Picking cancelled</source>
        <translation>Toma de color cancelada</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Tomado de la pantalla: %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Copiado al portapapeles: %1</translation>
    </message>
    <message>
        <source>The color could not be printed</source>
        <translation>No se pudo imprimir el color</translation>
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
        <translation>el portal del escritorio no respondió en %1 s</translation>
    </message>
    <message>
        <source>cannot listen for the desktop&apos;s portal on the session bus</source>
        <translation>no se puede escuchar al portal del escritorio en el bus de sesión</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal failed: %1</source>
        <translation>el portal del escritorio falló: %1</translation>
    </message>
    <message>
        <source>the desktop refused to pick a color</source>
        <translation>el escritorio se negó a tomar un color</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal answered with no color</source>
        <translation>el portal del escritorio respondió sin color</translation>
    </message>
</context>
<context>
    <name>ScreenColorPicker</name>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>otro programa retiene el puntero o el teclado</translation>
    </message>
</context>
<context>
    <name>ScreenPickWindow</name>
    <message>
        <source>this desktop offers no way to pick a color from the screen</source>
        <translation>este escritorio no ofrece ninguna forma de tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>%1, at %2, %3</source>
        <translation>%1, en %2, %3</translation>
    </message>
</context>
<context>
    <name>SpectrumField</name>
    <message>
        <source>Saturation %1</source>
        <translation>Saturación %1</translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation>Tono %1</translation>
    </message>
    <message>
        <source>%1: hue %2, saturation %3</source>
        <translation>%1: tono %2, saturación %3</translation>
    </message>
    <message>
        <source>%1, minimum</source>
        <translation>%1, mínimo</translation>
    </message>
    <message>
        <source>%1, maximum</source>
        <translation>%1, máximo</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
</context>
<context>
    <name>SwatchGrid</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>Field full, select to replace</source>
        <translation>Campo lleno, seleccione para reemplazar</translation>
    </message>
    <message>
        <source>Paste too large, field unchanged</source>
        <translation>Pegado demasiado grande, campo sin cambios</translation>
    </message>
    <message>
        <source>Paste could not be read, field unchanged</source>
        <translation>No se pudo leer el pegado, campo sin cambios</translation>
    </message>
    <message>
        <source>Submenu, Right opens it</source>
        <translation>Submenú, flecha derecha para abrirlo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Color box</source>
        <translation>Cuadro de color</translation>
    </message>
    <message>
        <source>Html color code</source>
        <translation>Código de color HTML</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>the translation catalog %1 is damaged; its texts stay in English</source>
        <translation>el catálogo de traducciones %1 está dañado; sus textos quedan en inglés</translation>
    </message>
</context>
<context>
    <name>codefield</name>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copiar co&amp;mo</translation>
    </message>
    <message>
        <source>(no complete code)</source>
        <translation>(ningún código completo)</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copiado</translation>
    </message>
</context>
</TS>
