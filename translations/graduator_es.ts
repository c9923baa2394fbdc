<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Graduator printer calibration</source>
        <translation>Calibración de la impresora de Graduator</translation>
    </message>
    <message>
        <source>1. Print this page at 100 % (actual size), never &quot;fit to page&quot; or</source>
        <translation>1. Imprima esta página al 100 % (tamaño real), nunca &quot;ajustar a la página&quot; ni</translation>
    </message>
    <message>
        <source>    &quot;shrink to fit&quot;, in the program and in any PDF viewer.</source>
        <translation>    &quot;reducir para ajustar&quot;, en el programa y en cualquier visor de PDF.</translation>
    </message>
    <message>
        <source>2. Measure each bar with a steel rule, from its 0 to its last tick:</source>
        <translation>2. Mida cada barra con una regla de acero, desde su 0 hasta su último trazo:</translation>
    </message>
    <message>
        <source>    the horizontal bar is %1 mm, the vertical bar %2 mm.</source>
        <translation>    la barra horizontal mide %1 mm, la barra vertical %2 mm.</translation>
    </message>
    <message>
        <source>3. Enter the two lengths you measured in Graduator&apos;s calibration</source>
        <translation>3. Introduzca las dos longitudes medidas en el diálogo de calibración de</translation>
    </message>
    <message>
        <source>    dialog (File, Calibrate printer…). For graduator-export give</source>
        <translation>    Graduator (Archivo, Calibrate printer…). A graduator-export dele</translation>
    </message>
    <message>
        <source>    --scale-x %1/measured and --scale-y %2/measured.</source>
        <translation>    --scale-x %1/medido y --scale-y %2/medido.</translation>
    </message>
    <message>
        <source>A correction beyond 90 % to 110 % means the page was scaled to fit.</source>
        <translation>Una corrección fuera de 90 % a 110 % indica que la página se escaló para ajustarla.</translation>
    </message>
</context>
<context>
    <name>CheckRuler</name>
    <message>
        <source>The check ruler has no room beside the scale, even at 50 mm with %1-point labels: it is left out. Choose a larger paper, landscape or a smaller radius to have it.</source>
        <translation>La regla de control no cabe junto a la escala, ni siquiera de 50 mm con rótulos de %1 puntos: se omite. Elija un papel más grande, horizontal o un radio menor para tenerla.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Edi&amp;ción</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>ExactScale</name>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, but the printable area of the paper is %4 x %5 mm (%6 mm is kept free on every side): choose a larger paper, landscape or %7</source>
        <translation>La escala de radio %1 mm necesita %2 x %3 mm, pero el área imprimible del papel es de %4 x %5 mm (se dejan libres %6 mm en cada lado): elija un papel más grande, horizontal o %7</translation>
    </message>
    <message>
        <source>a smaller radius</source>
        <translation>un radio menor</translation>
    </message>
    <message>
        <source>smaller labels</source>
        <translation>rótulos más pequeños</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper or a smaller radius</source>
        <translation>La escala de radio %1 mm necesita %2 x %3 mm, lo que ocuparía %4 páginas (%5 x %6) de área imprimible %7 x %8 mm; se imprimen como máximo %9 páginas: elija un papel más grande o un radio menor</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>invertido</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, invertido</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper</source>
        <translation>La escala de radio %1 mm necesita %2 x %3 mm, lo que ocuparía %4 páginas (%5 x %6) de área imprimible %7 x %8 mm; se imprimen como máximo %9 páginas: elija un papel más grande</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>Página PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>DXF drawing for cutters (*.dxf)</source>
        <translation>Dibujo DXF para máquinas de corte (*.dxf)</translation>
    </message>
    <message>
        <source>Export the scale</source>
        <translation>Exportar la escala</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Contornos de los glifos</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Trazo simple (grabado)</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Línea finísima (0.001 mm) para corte láser</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Rótulos:</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>How the scale&apos;s numbers are written: as text in the font, as the outlines of its glyphs, or as single strokes for engraving (vector files made to measure, and DXF)</source>
        <translation>Cómo se escriben los números de la escala: como texto en la fuente, como contornos de sus glifos o en trazo simple para grabado (archivos vectoriales a medida, y DXF)</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Línea finísima</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut (vector files made to measure, and DXF)</source>
        <translation>Todas las líneas de 0.001 mm de ancho, que muchas cortadoras láser toman como corte (archivos vectoriales a medida, y DXF)</translation>
    </message>
</context>
<context>
    <name>ExportOptions</name>
    <message>
        <source>Output format: trace, png, svg, pdf or dxf (default trace); dxf is made to measure, in millimetres with the origin at the page&apos;s bottom-left corner.</source>
        <translation>Formato de salida: trace, png, svg, pdf o dxf (predeterminado trace); dxf es a medida, en milímetros, con el origen en la esquina inferior izquierda de la página.</translation>
    </message>
    <message>
        <source>Output file; the trace goes to standard output without it.</source>
        <translation>Archivo de salida; sin él, el trace va a la salida estándar.</translation>
    </message>
    <message>
        <source>Draws the scale saved in FILE, a .graduator file as --save-scale or the window writes it; the options given with it change its settings. Try: --scale my.graduator --format pdf -o my.pdf.</source>
        <translation>Dibuja la escala guardada en FILE, un archivo .graduator como lo escriben --save-scale o la ventana; las opciones dadas con él cambian sus ajustes. Pruebe: --scale my.graduator --format pdf -o my.pdf.</translation>
    </message>
    <message>
        <source>Writes the scale of the settings given to FILE, a .graduator file that the window opens and --scale draws again; without -o or --format nothing else is written. Try: --radius-mm 160 --instrument sextant --save-scale my.graduator.</source>
        <translation>Escribe la escala de los ajustes dados en FILE, un archivo .graduator que la ventana abre y --scale vuelve a dibujar; sin -o ni --format no se escribe nada más. Pruebe: --radius-mm 160 --instrument sextant --save-scale my.graduator.</translation>
    </message>
    <message>
        <source>sextant, quadrant, octant or a number 0-255 (default octant).</source>
        <translation>sextant (sextante), quadrant (cuadrante), octant (octante) o un número 0-255 (predeterminado octant).</translation>
    </message>
    <message>
        <source>Mirror instrument: on or off (default on).</source>
        <translation>Instrumento de espejos: on u off (predeterminado on).</translation>
    </message>
    <message>
        <source>Draw the vernier: on or off (default on).</source>
        <translation>Dibujar el nonio: on u off (predeterminado on).</translation>
    </message>
    <message>
        <source>CD sextant layout: on or off (default off).</source>
        <translation>Diseño de sextante de CD: on u off (predeterminado off).</translation>
    </message>
    <message>
        <source>Divisions per degree, 1-60 (default 3).</source>
        <translation>Divisiones por grado, 1-60 (predeterminado 3).</translation>
    </message>
    <message>
        <source>Width in device pixels, 1-20000 (default 551; not for pdf).</source>
        <translation>Anchura en píxeles del dispositivo, 1-20000 (predeterminado 551; no para pdf).</translation>
    </message>
    <message>
        <source>Height in device pixels, 1-20000 (default 429; not for pdf).</source>
        <translation>Altura en píxeles del dispositivo, 1-20000 (predeterminado 429; no para pdf).</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch, 1-10000: the image&apos;s for trace, png and svg (default 96), the printer&apos;s for pdf (default 1200).</source>
        <translation>Resolución en píxeles por pulgada, 1-10000: la de la imagen para trace, png y svg (predeterminado 96), la de la impresora para pdf (predeterminado 1200).</translation>
    </message>
    <message>
        <source>Blank border in pixels (default 5% of the smaller side; not for pdf).</source>
        <translation>Borde en blanco en píxeles (predeterminado 5% del lado menor; no para pdf).</translation>
    </message>
    <message>
        <source>Radius of the centre mark in pixels (default 10% of the smaller side; not for pdf).</source>
        <translation>Radio de la marca del centro en píxeles (predeterminado 10% del lado menor; no para pdf).</translation>
    </message>
    <message>
        <source>pdf and made to measure: Qt&apos;s page size name, such as A4, Letter or A3 (default A4).</source>
        <translation>pdf y a medida: el nombre de tamaño de página de Qt, como A4, Letter o A3 (predeterminado A4).</translation>
    </message>
    <message>
        <source>pdf and made to measure: portrait or landscape (default portrait).</source>
        <translation>pdf y a medida: portrait (vertical) o landscape (horizontal) (predeterminado portrait).</translation>
    </message>
    <message>
        <source>Made to measure: the exact geometry in millimetres on the page, nothing rounded to a pixel (png at 600 dpi unless --dpi says otherwise).</source>
        <translation>A medida: la geometría exacta en milímetros sobre la página, nada redondeado a un píxel (png a 600 ppp salvo que --dpi diga otra cosa).</translation>
    </message>
    <message>
        <source>Made to measure: the arc radius in millimetres, 10-2000 (implies --exact; default: the largest that fits the page).</source>
        <translation>A medida: el radio del arco en milímetros, 10-2000 (implica --exact; predeterminado: el mayor que cabe en la página).</translation>
    </message>
    <message>
        <source>A 100 mm check ruler in the page&apos;s freest corner, on or off (default on made to measure, off in the classic drawing).</source>
        <translation>Una regla de control de 100 mm en la esquina más libre de la página, on u off (predeterminado on a medida, off en el dibujo clásico).</translation>
    </message>
    <message>
        <source>Made to measure: a scale larger than the printable area goes over several pages, overlapping by 10 mm with register marks (the pdf holds every page; svg, png, dxf and trace the assembled sheet), on or off (default on; off fails as too large). Try: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 pages of A4).</source>
        <translation>A medida: una escala mayor que el área imprimible ocupa varias páginas, solapadas 10 mm con marcas de registro (el pdf contiene todas las páginas; svg, png, dxf y trace la hoja montada), on u off (predeterminado on; off falla por demasiado grande). Pruebe: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 páginas A4).</translation>
    </message>
    <message>
        <source>Made to measure: the same correction down the page, from the vertical bar, 0.9-1.1 (default 1).</source>
        <translation>A medida: la misma corrección en vertical, a partir de la barra vertical, 0.9-1.1 (predeterminado 1).</translation>
    </message>
    <message>
        <source>Writes the printer calibration page as a pdf instead of a scale: two long millimetre bars (180 and 250 mm on A4) to measure after printing at 100 %, for --scale-x and --scale-y; takes --paper and --orientation.</source>
        <translation>Escribe la página de calibración de la impresora como pdf en lugar de una escala: dos barras milimetradas largas (180 y 250 mm en A4) para medir tras imprimir al 100 %, para --scale-x y --scale-y; admite --paper y --orientation.</translation>
    </message>
    <message>
        <source>Made to measure: the width of every line in millimetres, 0.01-2 (default 0.1).</source>
        <translation>A medida: el grosor de todas las líneas en milímetros, 0.01-2 (predeterminado 0.1).</translation>
    </message>
    <message>
        <source>Made to measure, svg, pdf and dxf: labels as text in the font, as the closed outline of its glyphs, or in a single-stroke engraving font (default text).</source>
        <translation>A medida, svg, pdf y dxf: rótulos como texto en la fuente, como el contorno cerrado de sus glifos o en una fuente de grabado de trazo simple (predeterminado text).</translation>
    </message>
    <message>
        <source>Made to measure: every line 0.001 mm wide, the cut line of many laser programs (not for png).</source>
        <translation>A medida: todas las líneas de 0.001 mm de grosor, la línea de corte de muchos programas láser (no para png).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the arc drawn in degrees, 10-180, instead of the instrument&apos;s 60, 90 or 45 (a mirror instrument reads twice it).</source>
        <translation>A medida (implica --exact): el arco dibujado en grados, 10-180, en lugar de los 60, 90 o 45 del instrumento (un instrumento de espejos lee el doble).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the vernier&apos;s step in seconds of arc, 60, 30, 20, 15, 10 or 6 (default 60); 3600 / step must be a multiple of --div, and the vernier no longer than the scale reads.</source>
        <translation>A medida (implica --exact): el paso del nonio en segundos de arco, 60, 30, 20, 15, 10 o 6 (predeterminado 60); 3600 / paso debe ser múltiplo de --div, y el nonio no más largo de lo que lee la escala.</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the arc in whole degrees and beside it a micrometer drum of 60 one-minute ticks, on or off (default off).</source>
        <translation>A medida (on implica --exact): el arco en grados enteros y a su lado un tambor micrométrico de 60 trazos de un minuto, on u off (predeterminado off).</translation>
    </message>
    <message>
        <source>With --drum on: the drum&apos;s diameter in millimetres, 10-500 (default 40).</source>
        <translation>Con --drum on: el diámetro del tambor en milímetros, 10-500 (predeterminado 40).</translation>
    </message>
    <message>
        <source>With --drum on: a fixed vernier reading the drum to 0.2 or 0.1 minutes (default none).</source>
        <translation>Con --drum on: un nonio fijo que lee el tambor a 0.2 o 0.1 minutos (predeterminado ninguno).</translation>
    </message>
    <message>
        <source>TrueType face of the labels (default Arial).</source>
        <translation>Fuente TrueType de los rótulos (predeterminada Arial).</translation>
    </message>
    <message>
        <source>Label size in points (default 6).</source>
        <translation>Tamaño de los rótulos en puntos (predeterminado 6).</translation>
    </message>
    <message>
        <source>Made to measure (band implies --exact): the whole page about the arc&apos;s centre, or the graduated band alone (arc, ticks, labels, vernier and a stub of each end radial with the radius and the way to the centre), turned to the angle that gives the largest radius, or tiled at the radius given (default page). Try: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</source>
        <translation>A medida (band implica --exact): la página entera en torno al centro del arco, o solo la banda graduada (arco, trazos, rótulos, nonio y un trozo de cada radio extremo con el radio y el camino al centro), girada al ángulo que da el mayor radio, o dividida en páginas al radio dado (por defecto page). Pruebe: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</translation>
    </message>
    <message>
        <source>Made to measure (on and only imply --exact): the vernier drawn a second time on the same radius beyond the arc&apos;s end, with its index mark, a label and an outline to cut it out along (layer cut), to glue on the index arm; only leaves the arc&apos;s own out (default off).</source>
        <translation>A medida (on y only implican --exact): el nonio dibujado una segunda vez en el mismo radio más allá del extremo del arco, con su trazo índice, un rótulo y un contorno para recortarlo (capa cut), para pegarlo en la alidada; only omite el del arco (por defecto off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the outline of the band, two arcs and two radial ends 2 mm around its ink, to cut it out along: dashed on paper, a hairline with --hairline, layer cut (default off).</source>
        <translation>A medida (on implica --exact): el contorno de la banda, dos arcos y dos extremos radiales a 2 mm de su tinta, para recortarla: a trazos en el papel, una línea finísima con --hairline, capa cut (por defecto off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the whole page mirror-reversed left to right, labels and check ruler included, for a toner transfer or a film printed on its back, on or off (default off).</source>
        <translation>A medida (on implica --exact): la página entera invertida de izquierda a derecha, rótulos y regla de control incluidos, para una transferencia de tóner o una película impresa por detrás, on u off (por defecto off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): white ink on a page black up to the edge of the printable area, the check ruler too, for a photo-etching mask, on or off (default off; not for dxf).</source>
        <translation>A medida (on implica --exact): tinta blanca sobre una página negra hasta el borde del área imprimible, también la regla de control, para una máscara de fotograbado, on u off (por defecto off; no para dxf).</translation>
    </message>
    <message>
        <source>Made to measure: the printer&apos;s correction across, the true length of the calibration page&apos;s horizontal bar over the printed one, 0.9-1.1 (default 1); the drawing is multiplied by it about the centre of the printable area, and every file keeps the paper&apos;s size.</source>
        <translation>A medida: la corrección horizontal de la impresora, la longitud real de la barra horizontal de la página de calibración entre la impresa, 0.9-1.1 (predeterminado 1); el dibujo se multiplica por ella respecto al centro del área imprimible, y cada archivo conserva el tamaño del papel.</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>graduator-export: warning: %1</source>
        <translation>graduator-export: aviso: %1</translation>
    </message>
    <message>
        <source>--instrument accepts %1, not %2</source>
        <translation>--instrument acepta %1, no %2</translation>
    </message>
    <message>
        <source>--paper accepts a page size name such as A4, Letter, A3, A5, Legal or Tabloid, not %1</source>
        <translation>--paper acepta un nombre de tamaño de página como A4, Letter, A3, A5, Legal o Tabloid, no %1</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; is not installed; the labels are drawn in &quot;%2&quot;</source>
        <translation>la fuente &quot;%1&quot; no está instalada; los rótulos se dibujan en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a face name cannot hold a control character (a line break, a tab)</source>
        <translation>un nombre de fuente no puede contener caracteres de control (salto de línea, tabulador)</translation>
    </message>
    <message>
        <source>the classic SVG names the face as Qt&apos;s SVG writer gives it, unescaped, so the name cannot hold &quot;, &amp; or &lt;: choose another face, or --exact</source>
        <translation>el SVG clásico escribe el nombre de la fuente como lo da el generador SVG de Qt, sin escapar, así que el nombre no puede contener &quot;, &amp; o &lt;: elija otra fuente, o --exact</translation>
    </message>
    <message>
        <source>Cannot use the face &quot;%1&quot;: %2</source>
        <translation>No se puede usar la fuente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>the scale takes %1 pages (%2 × %3) on %4</source>
        <translation>la escala ocupa %1 páginas (%2 × %3) en %4</translation>
    </message>
    <message>
        <source>; the file holds the pages&apos; assembled sheet of %1 × %2 mm</source>
        <translation>; el archivo contiene la hoja montada de las páginas, de %1 × %2 mm</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is too large to allocate: choose a smaller --width or --height, or the svg or pdf format</source>
        <translation>La imagen de %1 x %2 píxeles es demasiado grande para reservarla: elija un --width o --height menor, o el formato svg o pdf</translation>
    </message>
    <message>
        <source>%1 needs --drum on</source>
        <translation>%1 necesita --drum on</translation>
    </message>
    <message>
        <source> (for a hairline give --hairline)</source>
        <translation> (para una línea finísima use --hairline)</translation>
    </message>
    <message>
        <source>a line of 0.001 mm does not show in an image</source>
        <translation>una línea de 0.001 mm no se ve en una imagen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing; a dxf is always made to measure</source>
        <translation>--%1 pertenece al dibujo clásico en píxeles; un dxf es siempre a medida</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing and does not apply with --exact (the page and --radius-mm set the size)</source>
        <translation>--%1 pertenece al dibujo clásico en píxeles y no se aplica con --exact (la página y --radius-mm fijan el tamaño)</translation>
    </message>
    <message>
        <source>--%1 applies only to the made-to-measure drawing (--exact or --radius-mm)</source>
        <translation>--%1 solo se aplica al dibujo a medida (--exact o --radius-mm)</translation>
    </message>
    <message>
        <source>--%1 does not apply to pdf: the page sets it (choose it with --paper and --orientation)</source>
        <translation>--%1 no se aplica a pdf: lo fija la página (elíjala con --paper y --orientation)</translation>
    </message>
    <message>
        <source>--%1 applies only to --format pdf or the made-to-measure drawing</source>
        <translation>--%1 solo se aplica a --format pdf o al dibujo a medida</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2: %3</source>
        <translation>--%1 no se aplica a %2: %3</translation>
    </message>
    <message>
        <source>--%1 applies only to %2</source>
        <translation>--%1 solo se aplica a %2</translation>
    </message>
    <message>
        <source>Draws one instrument scale without a window, with the settings the preview would use, as a drawing trace, a PNG image, an SVG drawing, a PDF page printed as the window prints it, or a DXF drawing for a laser or an engraver (always made to measure).</source>
        <translation>Dibuja una escala de instrumento sin ventana, con los ajustes que usaría la vista previa, como un trace del dibujo, una imagen PNG, un dibujo SVG, una página PDF impresa como la imprime la ventana o un dibujo DXF para láser o grabadora (siempre a medida).</translation>
    </message>
    <message>
        <source>--hairline and --line-width-mm both set the line width</source>
        <translation>--hairline y --line-width-mm fijan ambos el grosor de línea</translation>
    </message>
    <message>
        <source>--div does not apply with --drum on: the arc reads whole degrees, the drum the minutes</source>
        <translation>--div no se aplica con --drum on: el arco da grados enteros, el tambor los minutos</translation>
    </message>
    <message>
        <source>--calibration-page is written as pdf only</source>
        <translation>--calibration-page solo se escribe como pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to --calibration-page, which takes only -o, --paper and --orientation</source>
        <translation>--%1 no se aplica a --calibration-page, que solo admite -o, --paper y --orientation</translation>
    </message>
    <message>
        <source>--calibration-page needs -o/--output: give the pdf to write</source>
        <translation>--calibration-page necesita -o/--output: indique el pdf que escribir</translation>
    </message>
    <message>
        <source>--scale needs a file name</source>
        <translation>--scale necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>-o/--output needs a file name</source>
        <translation>-o/--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--save-scale needs a file name</source>
        <translation>--save-scale necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>-o/--output is required for png, svg, pdf and dxf: give the file to write</source>
        <translation>-o/--output es obligatorio para png, svg, pdf y dxf: indique el archivo que escribir</translation>
    </message>
    <message>
        <source>unexpected argument %1; every setting is an option</source>
        <translation>argumento inesperado %1; cada ajuste es una opción</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF printer failed (%2)</source>
        <translation>No se puede escribir %1: la impresora PDF falló (%2)</translation>
    </message>
    <message>
        <source>the drum has no room beside the arc and takes a page of its own, page %1</source>
        <translation>el tambor no cabe junto al arco y ocupa una página propia, la página %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is larger than a PNG can hold (%3 pixels a side): choose a smaller --dpi, --paper or --radius-mm</source>
        <translation>La imagen de %1 x %2 píxeles es mayor de lo que admite un PNG (%3 píxeles por lado): elija un --dpi, --paper o --radius-mm menor</translation>
    </message>
    <message>
        <source>the PNG encoder failed</source>
        <translation>el codificador PNG falló</translation>
    </message>
    <message>
        <source>no memory for a band of %1 x %2 pixels</source>
        <translation>no hay memoria para una franja de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Cannot write the trace to standard output: %1</source>
        <translation>No se puede escribir el trace en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Try &apos;graduator-export --help&apos; for the options.</source>
        <translation>Pruebe &apos;graduator-export --help&apos; para ver las opciones.</translation>
    </message>
    <message>
        <source>Out of memory while drawing: choose a smaller size or resolution</source>
        <translation>Memoria agotada al dibujar: elija un tamaño o una resolución menor</translation>
    </message>
    <message>
        <source>a dxf is geometry for a cutter, with no ink or page to invert</source>
        <translation>un dxf es geometría para una cortadora, sin tinta ni página que invertir</translation>
    </message>
</context>
<context>
    <name>Font</name>
    <message>
        <source>No TrueType font is installed, so no label of the scale can be drawn: install one, such as the Debian package fonts-liberation2</source>
        <translation>No hay ninguna fuente TrueType instalada, así que no se puede dibujar ningún rótulo de la escala: instale una, por ejemplo el paquete de Debian fonts-liberation2</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Graduator user guide</source>
        <translation>Guía del usuario de Graduator</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Draws, prints and exports the graduated arc and the vernier of a home-built sextant, quadrant, octant or CD sextant.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Built with Qt %3, running on Qt %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Dibuja, imprime y exporta el arco graduado y el nonio de un sextante, cuadrante, octante o sextante de CD de construcción casera.&lt;/p&gt;&lt;p&gt;Software libre bajo la GNU General Public License, versión 3 o (a su elección) cualquier versión posterior. Se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Compilado con Qt %3, en ejecución con Qt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;About Graduator</source>
        <translation>&amp;Acerca de Graduator</translation>
    </message>
    <message>
        <source>About Graduator</source>
        <translation>Acerca de Graduator</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
</context>
<context>
    <name>LastingSettings</name>
    <message>
        <source>graduator: warning: %1</source>
        <translation>graduator: aviso: %1</translation>
    </message>
    <message>
        <source>ignoring the settings in %1: it is not a regular file; nothing will be kept</source>
        <translation>se ignoran los ajustes de %1: no es un archivo normal; no se guardará nada</translation>
    </message>
    <message>
        <source>ignoring damaged settings in %1%2; using the defaults</source>
        <translation>se ignoran los ajustes dañados de %1%2; se usan los predeterminados</translation>
    </message>
    <message>
        <source>Could not save the settings in %1 (is its folder read-only?); printer calibrations and recent files will not be kept</source>
        <translation>No se pudieron guardar los ajustes en %1 (¿su carpeta es de solo lectura?); no se conservarán las calibraciones de impresora ni los archivos recientes</translation>
    </message>
</context>
<context>
    <name>Legibility</name>
    <message>
        <source>one minute on the drum</source>
        <translation>un minuto en el tambor</translation>
    </message>
    <message>
        <source>one %1′ step of the drum&apos;s vernier</source>
        <translation>un paso de %1′ del nonio del tambor</translation>
    </message>
    <message>
        <source>one minute of reading on the arc</source>
        <translation>un minuto de lectura en el arco</translation>
    </message>
    <message>
        <source>one %1″ step of reading on the arc</source>
        <translation>un paso de lectura de %1″ en el arco</translation>
    </message>
    <message>
        <source>At %1 dpi the pixel grid moves vernier readings by up to %2′. Use Made to measure for an exact scale.</source>
        <translation>A %1 ppp la rejilla de píxeles desplaza las lecturas del nonio hasta %2′. Use A medida para una escala exacta.</translation>
    </message>
    <message>
        <source>At %1 dpi %2 is %3 µm on paper, %4 dot</source>
        <translation>A %1 ppp, %2 mide %3 µm en el papel, %4 puntos</translation>
    </message>
    <message>
        <source>print it at %1 dpi or more</source>
        <translation>imprímala a %1 ppp o más</translation>
    </message>
    <message>
        <source> The CD&apos;s disc has a fixed size: %1.</source>
        <translation> El disco del CD tiene un tamaño fijo: %1.</translation>
    </message>
    <message>
        <source> It spans two dots on a drum of %1 mm across.</source>
        <translation> Abarca dos puntos en un tambor de %1 mm de diámetro.</translation>
    </message>
    <message>
        <source> It spans two dots from a radius of %1 mm.</source>
        <translation> Abarca dos puntos a partir de un radio de %1 mm.</translation>
    </message>
    <message>
        <source>: the printer&apos;s dot grid can move a reading by more than a quarter of the step.</source>
        <translation>: la rejilla de puntos de la impresora puede desplazar una lectura más de un cuarto del paso.</translation>
    </message>
    <message>
        <source>the main scale</source>
        <translation>la escala principal</translation>
    </message>
    <message>
        <source>the vernier</source>
        <translation>el nonio</translation>
    </message>
    <message>
        <source>the drum</source>
        <translation>el tambor</translation>
    </message>
    <message>
        <source>the drum&apos;s vernier</source>
        <translation>el nonio del tambor</translation>
    </message>
    <message>
        <source>, or a larger drum</source>
        <translation>, o un tambor mayor</translation>
    </message>
    <message>
        <source>, or a larger radius</source>
        <translation>, o un radio mayor</translation>
    </message>
    <message>
        <source>The %1 µm lines run together on %2: its nearest ticks leave %3 µm of paper between them, less than three line widths. Draw lines of %4 µm or less%5.</source>
        <translation>Las líneas de %1 µm se juntan en %2: sus marcas más cercanas dejan %3 µm de papel entre ellas, menos de tres anchos de línea. Dibuje líneas de %4 µm o menos%5.</translation>
    </message>
    <message>
        <source>only its A is labelled</source>
        <translation>solo su A lleva rótulo</translation>
    </message>
    <message>
        <source>it is labelled every %1′ instead of every %2′, in %3 points</source>
        <translation>lleva rótulos cada %1′ en lugar de cada %2′, en %3 puntos</translation>
    </message>
    <message>
        <source>its labels are %1 points instead of %2</source>
        <translation>sus rótulos tienen %1 puntos en lugar de %2</translation>
    </message>
    <message>
        <source>The vernier&apos;s divisions are short for its labels: %1.</source>
        <translation>Las divisiones del nonio son cortas para sus rótulos: %1.</translation>
    </message>
    <message>
        <source>only its ends are labelled, in %1 points</source>
        <translation>solo sus extremos llevan rótulo, en %1 puntos</translation>
    </message>
    <message>
        <source>it is labelled every %1° instead of every %2°, in %3 points</source>
        <translation>lleva rótulos cada %1° en lugar de cada %2°, en %3 puntos</translation>
    </message>
    <message>
        <source>The scale&apos;s divisions are short for its labels: %1.</source>
        <translation>Las divisiones de la escala son cortas para sus rótulos: %1.</translation>
    </message>
    <message>
        <source>only its 1′ is labelled</source>
        <translation>solo su 1′ lleva rótulo</translation>
    </message>
    <message>
        <source>The drum&apos;s vernier divisions are short for its labels: %1.</source>
        <translation>Las divisiones del nonio del tambor son cortas para sus rótulos: %1.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <translation>el disco está lleno (%1)</translation>
    </message>
    <message>
        <source>the disk quota is used up (%1)</source>
        <translation>la cuota de disco está agotada (%1)</translation>
    </message>
    <message>
        <source>the file is larger than this process may write (%1)</source>
        <translation>el archivo es mayor de lo que este proceso puede escribir (%1)</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>ningún nombre de archivo</translation>
    </message>
    <message>
        <source>its links lead round in a loop, or are too many to follow</source>
        <translation>sus enlaces forman un bucle, o son demasiados para seguirlos</translation>
    </message>
    <message>
        <source>the system does not let this user follow the link (%1); a link that another user made in a shared folder such as /tmp is followed by its owner only</source>
        <translation>el sistema no deja a este usuario seguir el enlace (%1); un enlace que otro usuario creó en una carpeta compartida como /tmp solo lo sigue su propietario</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>%1 may not be written (%2)</source>
        <translation>%1 no se puede escribir (%2)</translation>
    </message>
    <message>
        <source>the file the link leads to</source>
        <translation>el archivo al que lleva el enlace</translation>
    </message>
    <message>
        <source>the existing file</source>
        <translation>el archivo existente</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>no se pudo escribir nada</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>R %1 mm — %2</source>
        <translation>R %1 mm — %2</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>band</source>
        <translation>banda</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>pieza del nonio</translation>
    </message>
    <message>
        <source>vernier piece only</source>
        <translation>solo la pieza del nonio</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>PdfFilePrinter</name>
    <message>
        <source>Cannot write %1: the PDF printer could not write the whole page (is the disk of the temporary folder full?)</source>
        <translation>No se puede escribir %1: la impresora PDF no pudo escribir la página entera (¿está lleno el disco de la carpeta temporal?)</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>Cannot finish the PDF file %1: %2</source>
        <translation>No se puede terminar el archivo PDF %1: %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;</source>
        <translation>No se pudo iniciar la impresión en el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No job to add a page to</source>
        <translation>No hay ningún trabajo al que añadir una página</translation>
    </message>
    <message>
        <source>The printer cannot print more than one page</source>
        <translation>La impresora no puede imprimir más de una página</translation>
    </message>
    <message>
        <source>The printer could not start the job</source>
        <translation>La impresora no pudo iniciar el trabajo</translation>
    </message>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>No se pudo iniciar la impresión en el archivo &quot;%1&quot;<byte value="xd"/>
Pulse &quot;choose Printer..&quot; y elija otra impresora u otro archivo</translation>
    </message>
    <message>
        <source>Printing could not start on the printer &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>No se pudo iniciar la impresión en la impresora &quot;%1&quot;<byte value="xd"/>
Pulse &quot;choose Printer..&quot; y elija otra impresora u otro archivo</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>La impresora &quot;%1&quot; no acepta trabajos</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: a job sent to it would wait, held, until the printer is started again</source>
        <translation>La impresora &quot;%1&quot; está detenida: un trabajo enviado a ella quedaría retenido hasta que se vuelva a poner en marcha</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job</source>
        <translation>La impresora &quot;%1&quot; rechazó el trabajo</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; failed</source>
        <translation>El trabajo en la impresora &quot;%1&quot; falló</translation>
    </message>
    <message>
        <source>There is no printer to print on<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose a printer, or choose &quot;Print to File&quot; there and give the file a name</source>
        <translation>No hay ninguna impresora en la que imprimir<byte value="xd"/>
Pulse &quot;choose Printer..&quot; y elija una impresora, o elija allí &quot;Imprimir a archivo&quot; y dé un nombre al archivo</translation>
    </message>
    <message>
        <source>The print system could not be loaded to send the job to the printer &quot;%1&quot;</source>
        <translation>No se pudo cargar el sistema de impresión para enviar el trabajo a la impresora &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>corrected for this printer: x %1, y %2</source>
        <translation>corregido para esta impresora: x %1, y %2</translation>
    </message>
    <message>
        <source>A correction of x %1, y %2 is outside %3 to %4: the page was probably scaled to fit: print at 100 %</source>
        <translation>Una corrección de x %1, y %2 está fuera de %3 a %4: probablemente la página se escaló para ajustarla: imprima al 100 %</translation>
    </message>
</context>
<context>
    <name>ScaleChecks</name>
    <message>
        <source>%1 needs a face name</source>
        <translation>%1 necesita un nombre de fuente</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees, the drum the minutes</source>
        <translation>%1 no se aplica con %2 activado: el arco da grados enteros, el tambor los minutos</translation>
    </message>
    <message>
        <source>%1 %2 cannot be built with %3 %4: the vernier would need %5 / %4 divisions, not a whole number (choose a %3 that divides %5)</source>
        <translation>%1 %2 no se puede construir con %3 %4: el nonio necesitaría %5 / %4 divisiones, que no es un número entero (elija un valor de %3 que divida %5)</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it is drawn at its real size</source>
        <translation>%1 no se aplica al diseño de CD: se dibuja a su tamaño real</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it keeps its own arc and vernier</source>
        <translation>%1 no se aplica al diseño de CD: conserva su propio arco y nonio</translation>
    </message>
    <message>
        <source>%1 %2 reads 0 to %3 degrees: the reading range must be whole degrees (the arc doubles it on a mirror instrument)</source>
        <translation>%1 %2 lee de 0 a %3 grados: el rango de lectura debe ser de grados enteros (el arco lo duplica en un instrumento de espejos)</translation>
    </message>
    <message>
        <source>the vernier of %1 %2 with %3 %4 has %5 divisions spanning %6 degrees, longer than the %7 degrees the scale reads (choose a larger %1 or %3)</source>
        <translation>el nonio de %1 %2 con %3 %4 tiene %5 divisiones que abarcan %6 grados, más que los %7 grados que lee la escala (elija un valor mayor de %1 o de %3)</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw a CD sextant: it needs at least 2 pixels per inch</source>
        <translation>%1 %2 no deja sitio para dibujar un sextante de CD: necesita al menos 2 píxeles por pulgada</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw on %3 x %4 pixels: it must be less than %5</source>
        <translation>%1 %2 no deja sitio para dibujar en %3 x %4 píxeles: debe ser menor que %5</translation>
    </message>
    <message>
        <source>The default centre radius, %1 (10% of the smaller side),</source>
        <translation>El radio del centro predeterminado, %1 (10% del lado menor),</translation>
    </message>
    <message>
        <source>%1 leaves no room for the arc: it must be less than the %2 pixels of height inside the margins (choose a smaller %3 or %4)</source>
        <translation>%1 no deja sitio para el arco: debe ser menor que los %2 píxeles de altura dentro de los márgenes (elija un valor menor de %3 o de %4)</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>instrumento</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espejos</translation>
    </message>
    <message>
        <source>vernier</source>
        <translation>nonio</translation>
    </message>
    <message>
        <source>divisions per degree</source>
        <translation>divisiones por grado</translation>
    </message>
    <message>
        <source>CD layout</source>
        <translation>diseño de CD</translation>
    </message>
    <message>
        <source>font</source>
        <translation>fuente</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>tamaño de fuente</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>radius (mm)</source>
        <translation>radio (mm)</translation>
    </message>
    <message>
        <source>line width (mm)</source>
        <translation>grosor de línea (mm)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>check ruler</source>
        <translation>regla de control</translation>
    </message>
    <message>
        <source>tiling</source>
        <translation>división en páginas</translation>
    </message>
    <message>
        <source>printer correction across</source>
        <translation>corrección horizontal de la impresora</translation>
    </message>
    <message>
        <source>printer correction down</source>
        <translation>corrección vertical de la impresora</translation>
    </message>
    <message>
        <source>arc span (degrees)</source>
        <translation>amplitud del arco (grados)</translation>
    </message>
    <message>
        <source>vernier step (seconds)</source>
        <translation>paso del nonio (segundos)</translation>
    </message>
    <message>
        <source>drum</source>
        <translation>tambor</translation>
    </message>
    <message>
        <source>drum diameter (mm)</source>
        <translation>diámetro del tambor (mm)</translation>
    </message>
    <message>
        <source>drum vernier</source>
        <translation>nonio del tambor</translation>
    </message>
    <message>
        <source>paper</source>
        <translation>papel</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>orientación</translation>
    </message>
    <message>
        <source>image width</source>
        <translation>anchura de la imagen</translation>
    </message>
    <message>
        <source>image height</source>
        <translation>altura de la imagen</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>margen</translation>
    </message>
    <message>
        <source>centre radius</source>
        <translation>radio del centro</translation>
    </message>
    <message>
        <source>resolution (dpi)</source>
        <translation>resolución (ppp)</translation>
    </message>
    <message>
        <source>%1 %2 does not divide 60: the vernier reads to %3 minutes, not to one minute</source>
        <translation>%1 %2 no divide 60: el nonio lee hasta %3 minutos, no hasta un minuto</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>un número entero %1</translation>
    </message>
    <message>
        <source>a length in millimetres %1</source>
        <translation>una longitud en milímetros %1</translation>
    </message>
    <message>
        <source>an arc in degrees %1</source>
        <translation>un arco en grados %1</translation>
    </message>
    <message>
        <source>a factor %1 (the true length over the measured one)</source>
        <translation>un factor %1 (la longitud real entre la medida)</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <translation>%1 acepta %2, no %3</translation>
    </message>
    <message>
        <source>60, 30, 20, 15, 10 or 6 seconds of arc</source>
        <translation>60, 30, 20, 15, 10 o 6 segundos de arco</translation>
    </message>
    <message>
        <source>0.2 or 0.1 (minutes)</source>
        <translation>0.2 o 0.1 (minutos)</translation>
    </message>
    <message>
        <source>: the page was probably scaled to fit: print at 100 %</source>
        <translation>: probablemente la página se escaló para ajustarla: imprima al 100 %</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout, which is drawn as its disc at its real size</source>
        <translation>%1 no se aplica a la disposición CD, que se dibuja como su disco a tamaño real</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees and has no vernier</source>
        <translation>%1 no se aplica con %2 on: el arco se lee en grados enteros y no tiene nonio</translation>
    </message>
    <message>
        <source>%1 needs the vernier: turn %2 on</source>
        <translation>%1 necesita el nonio: active %2</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>disposición</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>pieza del nonio</translation>
    </message>
    <message>
        <source>cut lines</source>
        <translation>líneas de corte</translation>
    </message>
    <message>
        <source>reversed page</source>
        <translation>página invertida</translation>
    </message>
    <message>
        <source>negative page</source>
        <translation>página en negativo</translation>
    </message>
</context>
<context>
    <name>ScaleDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: %2</source>
        <translation>%1 contiene una escala que no se puede dibujar: %2</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: the instrument %2 is none of %3</source>
        <translation>%1 contiene una escala que no se puede dibujar: el instrumento %2 no es ninguno de %3</translation>
    </message>
</context>
<context>
    <name>ScaleFile</name>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not %3</source>
        <translation>&quot;%1&quot; debe ser %2, no %3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a number or &quot;%1&quot;</source>
        <translation>un número o &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a number from 0 to 255</source>
        <translation>un número de 0 a 255</translation>
    </message>
    <message>
        <source>a colour such as &quot;#000000&quot;</source>
        <translation>un color como &quot;#000000&quot;</translation>
    </message>
    <message>
        <source>a page size name such as &quot;A4&quot; or &quot;Letter&quot;</source>
        <translation>un nombre de tamaño de página como &quot;A4&quot; o &quot;Letter&quot;</translation>
    </message>
    <message>
        <source>a face name</source>
        <translation>un nombre de fuente</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it holds no settings</source>
        <translation>%1 no es un archivo de escala de Graduator: no contiene ajustes</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: its &quot;format&quot; is %2, not &quot;%3&quot;</source>
        <translation>%1 no es un archivo de escala de Graduator: su &quot;format&quot; es %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1</source>
        <translation>su &quot;version&quot; es %1, no un número entero a partir de 1</translation>
    </message>
    <message>
        <source>%1 is a scale file of version %2, newer than this Graduator reads (version %3): open it with a newer Graduator</source>
        <translation>%1 es un archivo de escala de la versión %2, más reciente que la que lee este Graduator (versión %3): ábralo con un Graduator más reciente</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is unknown and ignored</source>
        <translation>%1: el ajuste &quot;%2&quot; es desconocido y se ignora</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it is larger than %2 bytes</source>
        <translation>%1 no es un archivo de escala de Graduator: ocupa más de %2 bytes</translation>
    </message>
</context>
<context>
    <name>ScalePieces</name>
    <message>
        <source>R %1 mm</source>
        <translation>R %1 mm</translation>
    </message>
    <message>
        <source>Vernier</source>
        <translation>Nonio</translation>
    </message>
    <message>
        <source>centre this way</source>
        <translation>centro hacia aquí</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>StrokeFont</name>
    <message>
        <source>The single-stroke font &quot;%1&quot; cannot be loaded: install the package hershey-fonts-data</source>
        <translation>No se puede cargar la fuente de trazo simple &quot;%1&quot;: instale el paquete hershey-fonts-data</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Calibrate printer</source>
        <translation>Calibrar la impresora</translation>
    </message>
    <message>
        <source>Measure the two bars of the calibration page printed on %1 with a steel rule, from 0 to the last tick, and enter what you measured.</source>
        <translation>Mida las dos barras de la página de calibración impresa en %1 con una regla de acero, desde el 0 hasta el último trazo, e introduzca lo que midió.</translation>
    </message>
    <message>
        <source>Horizontal bar (%1 mm):</source>
        <translation>Barra horizontal (%1 mm):</translation>
    </message>
    <message>
        <source>Vertical bar (%1 mm):</source>
        <translation>Barra vertical (%1 mm):</translation>
    </message>
    <message>
        <source>Measured horizontal bar</source>
        <translation>Barra horizontal medida</translation>
    </message>
    <message>
        <source>The length of the horizontal bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>La longitud de la barra horizontal tal como la mide su regla de acero, de 0 a la última marca; impresa fielmente mide %1 mm</translation>
    </message>
    <message>
        <source>Measured vertical bar</source>
        <translation>Barra vertical medida</translation>
    </message>
    <message>
        <source>The length of the vertical bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>La longitud de la barra vertical tal como la mide su regla de acero, de 0 a la última marca; impresa fielmente mide %1 mm</translation>
    </message>
    <message>
        <source>Why the lengths are refused</source>
        <translation>Por qué se rechazan las longitudes</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>The TrueType faces installed; the scale&apos;s numbers are drawn in the one chosen</source>
        <translation>Las fuentes TrueType instaladas; los números de la escala se dibujan en la elegida</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Regular, italic, bold or bold italic</source>
        <translation>Normal, cursiva, negrita o negrita cursiva</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Tamaño en puntos</translation>
    </message>
    <message>
        <source>The size of the scale&apos;s numbers</source>
        <translation>El tamaño de los números de la escala</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Underline the scale&apos;s numbers</source>
        <translation>Subrayar los números de la escala</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Strike the scale&apos;s numbers through</source>
        <translation>Tachar los números de la escala</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Choose the colour of the scale&apos;s numbers</source>
        <translation>Elegir el color de los números de la escala</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Muestra de la fuente</translation>
    </message>
</context>
<context>
    <name>TFormGraduator</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Escala</translation>
    </message>
    <message>
        <source>&amp;Classic (pixel grid)</source>
        <translation>&amp;Clásico (rejilla de píxeles)</translation>
    </message>
    <message>
        <source>&amp;Made to measure</source>
        <translation>&amp;A medida</translation>
    </message>
    <message>
        <source>&amp;Radius…</source>
        <translation>&amp;Radio…</translation>
    </message>
    <message>
        <source>&amp;Line width…</source>
        <translation>&amp;Grosor de línea…</translation>
    </message>
    <message>
        <source>&amp;Arc span…</source>
        <translation>Amplitu&amp;d del arco…</translation>
    </message>
    <message>
        <source>Chec&amp;k ruler</source>
        <translation>Regla de con&amp;trol</translation>
    </message>
    <message>
        <source>Made-to-measure &amp;settings…</source>
        <translation>Aj&amp;ustes a medida…</translation>
    </message>
    <message>
        <source>&amp;Font…</source>
        <translation>&amp;Fuente…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>Graduator scale (*.%1)</source>
        <translation>Escala de Graduator (*.%1)</translation>
    </message>
    <message>
        <source>Save the scale</source>
        <translation>Guardar la escala</translation>
    </message>
    <message>
        <source>Open a scale</source>
        <translation>Abrir una escala</translation>
    </message>
    <message>
        <source>The scale &quot;%1&quot; has changes that are not saved.</source>
        <translation>La escala &quot;%1&quot; tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>No recent scales</source>
        <translation>Ninguna escala reciente</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Line width of the scale:</source>
        <translation>Grosor de línea de la escala:</translation>
    </message>
    <message>
        <source>Arc span</source>
        <translation>Amplitud del arco</translation>
    </message>
    <message>
        <source>Arc drawn, in degrees (made to measure; %1 is the instrument&apos;s own):</source>
        <translation>Arco dibujado, en grados (a medida; %1 es el del instrumento):</translation>
    </message>
    <message>
        <source>Free to use, copy and share. The scale is drawn with care but comes without any warranty: check it against a known instrument before you trust it for navigation.</source>
        <translation>Libre de usar, copiar y compartir. La escala se dibuja con cuidado pero sin garantía: compruébela con un instrumento conocido antes de fiarse de ella para navegar.</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>Write the calibration page to</source>
        <translation>Escribir la página de calibración en</translation>
    </message>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>Página PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Made-to-measure settings</source>
        <translation>Ajustes a medida</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Sextante de espejos</translation>
    </message>
    <message>
        <source>Instrument type</source>
        <translation>Tipo de instrumento</translation>
    </message>
    <message>
        <source>The arc of the instrument: sextant 60°, quadrant 90° or octant 45°</source>
        <translation>El arco del instrumento: sextante 60°, cuadrante 90° u octante 45°</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>Sextante de CD</translation>
    </message>
    <message>
        <source>Lay the scale out for a sextant built on a compact disc, at its real size</source>
        <translation>Disponer la escala para un sextante construido sobre un disco compacto, a su tamaño real</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Choose the TrueType face, size and style of the scale&apos;s numbers</source>
        <translation>Elegir la fuente TrueType, el tamaño y el estilo de los números de la escala</translation>
    </message>
    <message>
        <source>Paint vernier</source>
        <translation>Dibujar el nonio</translation>
    </message>
    <message>
        <source>Add the vernier that reads the scale to one minute of arc</source>
        <translation>Añadir el nonio que lee la escala hasta un minuto de arco</translation>
    </message>
    <message>
        <source>Divisions per degree</source>
        <translation>Divisiones por grado</translation>
    </message>
    <message>
        <source>How many divisions each degree of the main scale has, from 1 to 4</source>
        <translation>Cuántas divisiones tiene cada grado de la escala principal, de 1 a 4</translation>
    </message>
    <message>
        <source>Print orientation</source>
        <translation>Orientación de impresión</translation>
    </message>
    <message>
        <source>The paper upright or across, for the printed page</source>
        <translation>El papel en vertical o en horizontal, para la página impresa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Print on the paper upright (portrait)</source>
        <translation>Imprimir en el papel en vertical (retrato)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Print on the paper across (landscape)</source>
        <translation>Imprimir en el papel en horizontal (apaisado)</translation>
    </message>
    <message>
        <source>Print scale</source>
        <translation>Imprimir la escala</translation>
    </message>
    <message>
        <source>Print the scale on the chosen printer (Ctrl+P)</source>
        <translation>Imprimir la escala en la impresora elegida (Ctrl+P)</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar la impresora</translation>
    </message>
    <message>
        <source>Set up the paper and the page of the current printer</source>
        <translation>Configurar el papel y la página de la impresora actual</translation>
    </message>
    <message>
        <source>Choose printer</source>
        <translation>Elegir la impresora</translation>
    </message>
    <message>
        <source>Choose the printer, or Print to File for a PDF</source>
        <translation>Elegir la impresora, o Imprimir a archivo para obtener un PDF</translation>
    </message>
    <message>
        <source>Graduator&apos;s web page</source>
        <translation>Página web de Graduator</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Abrir %1 en el navegador web</translation>
    </message>
    <message>
        <source>Preview of the scale</source>
        <translation>Vista previa de la escala</translation>
    </message>
    <message>
        <source>The scale as it prints; made to measure, the wheel zooms, dragging pans and the arrow keys pan once it has the focus</source>
        <translation>La escala tal como se imprime; a medida, la rueda del ratón amplía, arrastrar desplaza y las flechas del teclado desplazan cuando tiene el foco</translation>
    </message>
    <message>
        <source>Wrote %1, %2, %3</source>
        <translation>Escrito: %1, %2, %3</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Impreso: %1 en %2</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>Page set-up</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file exported, what its export noted</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TMadeToMeasureDialog</name>
    <message>
        <source>Made-to-measure settings</source>
        <translation>Ajustes a medida</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Línea finísima (0.001 mm) para corte láser</translation>
    </message>
    <message>
        <source>The instrument&apos;s own</source>
        <translation>El del instrumento</translation>
    </message>
    <message>
        <source>Micrometer drum (whole degrees on the arc)</source>
        <translation>Tambor micrométrico (grados enteros en el arco)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>0.2′ (5 divisions)</source>
        <translation>0.2′ (5 divisiones)</translation>
    </message>
    <message>
        <source>0.1′ (10 divisions)</source>
        <translation>0.1′ (10 divisiones)</translation>
    </message>
    <message>
        <source>100 mm check ruler</source>
        <translation>Regla de control de 100 mm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Contornos de los glifos</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Trazo simple (grabado)</translation>
    </message>
    <message>
        <source>Larger than the paper: over several pages</source>
        <translation>Mayor que el papel: en varias páginas</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Arc radius:</source>
        <translation>Radio del arco:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>Arc span:</source>
        <translation>Amplitud del arco:</translation>
    </message>
    <message>
        <source>Vernier step:</source>
        <translation>Paso del nonio:</translation>
    </message>
    <message>
        <source>Drum:</source>
        <translation>Tambor:</translation>
    </message>
    <message>
        <source>Drum diameter:</source>
        <translation>Diámetro del tambor:</translation>
    </message>
    <message>
        <source>Drum vernier:</source>
        <translation>Nonio del tambor:</translation>
    </message>
    <message>
        <source>Check ruler:</source>
        <translation>Regla de control:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Rótulos:</translation>
    </message>
    <message>
        <source>Tiling:</source>
        <translation>Varias páginas:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>The whole page about the centre</source>
        <translation>La página entera en torno al centro</translation>
    </message>
    <message>
        <source>The graduated band alone, as large as the paper allows</source>
        <translation>Solo la banda graduada, tan grande como el papel permita</translation>
    </message>
    <message>
        <source>Beside the arc&apos;s (to glue on the index arm)</source>
        <translation>Junto al del arco (para pegar en la alidada)</translation>
    </message>
    <message>
        <source>Instead of the arc&apos;s</source>
        <translation>En lugar del del arco</translation>
    </message>
    <message>
        <source>Outline the band to cut it out</source>
        <translation>Contornear la banda para recortarla</translation>
    </message>
    <message>
        <source>Mirror-reversed (toner transfer, film)</source>
        <translation>Invertida en espejo (transferencia de tóner, película)</translation>
    </message>
    <message>
        <source>Negative: white on black (etching mask)</source>
        <translation>Negativo: blanco sobre negro (máscara de grabado)</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <source>Vernier piece:</source>
        <translation>Pieza del nonio:</translation>
    </message>
    <message>
        <source>Cut lines:</source>
        <translation>Líneas de corte:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>El mayor radio con el que toda la escala cabe en el área imprimible</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Radio propio</translation>
    </message>
    <message>
        <source>Draw the arc at the radius beside</source>
        <translation>Dibujar el arco con el radio indicado al lado</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Radio en milímetros</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm</source>
        <translation>El radio del arco, de %1 a %2 mm</translation>
    </message>
    <message>
        <source>Line width in millimetres</source>
        <translation>Grosor de línea en milímetros</translation>
    </message>
    <message>
        <source>The width of every line, from %1 to %2 mm</source>
        <translation>El grosor de cada línea, de %1 a %2 mm</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Línea finísima</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut</source>
        <translation>Todas las líneas de 0.001 mm de ancho, que muchas cortadoras láser toman como corte</translation>
    </message>
    <message>
        <source>Arc span in degrees</source>
        <translation>Amplitud del arco en grados</translation>
    </message>
    <message>
        <source>The arc drawn, from %1 to %2 degrees; its reading range must be whole degrees</source>
        <translation>El arco dibujado, de %1 a %2 grados; su rango de lectura debe ser de grados enteros</translation>
    </message>
    <message>
        <source>The instrument&apos;s own arc</source>
        <translation>El arco propio del instrumento</translation>
    </message>
    <message>
        <source>The arc of the chosen instrument type</source>
        <translation>El arco del tipo de instrumento elegido</translation>
    </message>
    <message>
        <source>Vernier step</source>
        <translation>Paso del nonio</translation>
    </message>
    <message>
        <source>What the vernier reads to, from one minute down to 6 seconds</source>
        <translation>Hasta dónde lee el nonio, de un minuto hasta 6 segundos</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Tambor micrométrico</translation>
    </message>
    <message>
        <source>Whole degrees on the arc and the minutes on a drum drawn beside it</source>
        <translation>Grados enteros en el arco y los minutos en un tambor dibujado a su lado</translation>
    </message>
    <message>
        <source>Drum diameter in millimetres</source>
        <translation>Diámetro del tambor en milímetros</translation>
    </message>
    <message>
        <source>The drum&apos;s diameter, from %1 to %2 mm</source>
        <translation>El diámetro del tambor, de %1 a %2 mm</translation>
    </message>
    <message>
        <source>Drum vernier</source>
        <translation>Nonio del tambor</translation>
    </message>
    <message>
        <source>A fixed vernier beside the drum&apos;s index, to a fifth or a tenth of a minute</source>
        <translation>Un nonio fijo junto al índice del tambor, a un quinto o una décima de minuto</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Regla de control</translation>
    </message>
    <message>
        <source>Bars of 100 mm ticked every millimetre, to check the printed size with a steel rule</source>
        <translation>Barras de 100 mm con una marca cada milímetro, para comprobar el tamaño impreso con una regla de acero</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>The numbers as text in the font, as the outlines of its glyphs, or as single strokes for engraving</source>
        <translation>Los números como texto en la fuente, como contornos de sus glifos o en trazo simple para grabado</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Varias páginas</translation>
    </message>
    <message>
        <source>A scale larger than the paper is printed over several pages, with register marks to glue them together</source>
        <translation>Una escala mayor que el papel se imprime en varias páginas, con marcas de registro para pegarlas entre sí</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>The whole page about the arc&apos;s centre, or the graduated band alone turned to the largest radius the paper allows</source>
        <translation>La página entera en torno al centro del arco, o solo la banda graduada, girada hasta el mayor radio que permite el papel</translation>
    </message>
    <message>
        <source>Vernier piece</source>
        <translation>Pieza del nonio</translation>
    </message>
    <message>
        <source>The vernier drawn again as a piece of its own, to cut out and glue on the index arm</source>
        <translation>El nonio dibujado de nuevo como pieza aparte, para recortarlo y pegarlo en la alidada</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Líneas de corte</translation>
    </message>
    <message>
        <source>The band&apos;s outline at a margin around the ink, dashed on paper, on the layer cut of a drawing</source>
        <translation>El contorno de la banda a un margen alrededor de la tinta, a trazos en papel, en la capa cut de un dibujo</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Invertida en espejo</translation>
    </message>
    <message>
        <source>The whole page reversed left to right, for toner transfer or printing on the back of a film</source>
        <translation>La página entera invertida de izquierda a derecha, para transferencia de tóner o impresión en el dorso de una película</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>White lines on a black page, for a photo-etching mask</source>
        <translation>Líneas blancas sobre una página negra, para una máscara de fotograbado</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The paper the scale is printed on</source>
        <translation>El papel en que se imprime la escala</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>The paper upright (portrait) or across (landscape)</source>
        <translation>El papel en vertical (retrato) o en horizontal (apaisado)</translation>
    </message>
    <message>
        <source>Why the settings are refused</source>
        <translation>Por qué se rechazan los ajustes</translation>
    </message>
</context>
<context>
    <name>TPageControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The zoom of the page, as a share of its actual size on this screen</source>
        <translation>El zoom de la página, como proporción de su tamaño real en esta pantalla</translation>
    </message>
    <message>
        <source>Page shown</source>
        <translation>Página mostrada</translation>
    </message>
    <message>
        <source>The page of the tiled scale that the preview shows</source>
        <translation>La página de la escala en varias páginas que muestra la vista previa</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TRadiusDialog</name>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>El mayor radio con el que toda la escala cabe en el área imprimible</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Radio propio</translation>
    </message>
    <message>
        <source>Draw the arc at the radius in the field beside, in millimetres</source>
        <translation>Dibujar el arco con el radio del campo de al lado, en milímetros</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Radio en milímetros</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm; a scale larger than the paper is printed over several pages</source>
        <translation>El radio del arco, de %1 a %2 mm; una escala mayor que el papel se imprime en varias páginas</translation>
    </message>
</context>
<context>
    <name>TScaleDocument</name>
    <message>
        <source>%1 on</source>
        <translation>%1: sí</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: no</translation>
    </message>
    <message>
        <source>Made to measure</source>
        <translation>A medida</translation>
    </message>
    <message>
        <source>Classic drawing</source>
        <translation>Dibujo clásico</translation>
    </message>
    <message>
        <source>Sextant</source>
        <translation>Sextante</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Cuadrante</translation>
    </message>
    <message>
        <source>Octant</source>
        <translation>Octante</translation>
    </message>
    <message>
        <source>Instrument %1</source>
        <translation>Instrumento %1</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Sextante de espejos</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>Sextante de CD</translation>
    </message>
    <message>
        <source>Vernier</source>
        <translation>Nonio</translation>
    </message>
    <message>
        <source>1 division per degree</source>
        <translation>1 división por grado</translation>
    </message>
    <message>
        <source>%1 divisions per degree</source>
        <translation>%1 divisiones por grado</translation>
    </message>
    <message>
        <source>Font %1 %2 pt</source>
        <translation>Fuente %1 %2 pt</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Regla de control</translation>
    </message>
    <message>
        <source>Radius %1 mm</source>
        <translation>Radio %1 mm</translation>
    </message>
    <message>
        <source>Radius to fit the page</source>
        <translation>Radio ajustado a la página</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Línea finísima</translation>
    </message>
    <message>
        <source>Line width %1 mm</source>
        <translation>Grosor de línea %1 mm</translation>
    </message>
    <message>
        <source>Arc span %1°</source>
        <translation>Amplitud del arco %1°</translation>
    </message>
    <message>
        <source>Arc span of the instrument</source>
        <translation>Amplitud del arco del instrumento</translation>
    </message>
    <message>
        <source>Vernier step %1″</source>
        <translation>Paso del nonio %1″</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Tambor micrométrico</translation>
    </message>
    <message>
        <source>Drum %1 mm</source>
        <translation>Tambor de %1 mm</translation>
    </message>
    <message>
        <source>Labels as glyph outlines</source>
        <translation>Rótulos como contornos de glifos</translation>
    </message>
    <message>
        <source>Labels in single strokes</source>
        <translation>Rótulos en trazo simple</translation>
    </message>
    <message>
        <source>Labels as text</source>
        <translation>Rótulos como texto</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Varias páginas</translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation>Papel %1</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Change of the scale</source>
        <translation>Cambio de la escala</translation>
    </message>
    <message>
        <source>The band alone</source>
        <translation>Solo la banda</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>La página entera</translation>
    </message>
    <message>
        <source>Vernier piece beside the arc&apos;s</source>
        <translation>Pieza del nonio junto al del arco</translation>
    </message>
    <message>
        <source>Vernier piece instead of the arc&apos;s</source>
        <translation>Pieza del nonio en lugar del del arco</translation>
    </message>
    <message>
        <source>No vernier piece</source>
        <translation>Sin pieza del nonio</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Líneas de corte</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Invertida en espejo</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
</context>
<context>
    <name>TileLayout</name>
    <message>
        <source>The printable area of the page is %1 x %2 mm, too small to print the scale on several pages: pages laid on one another share %3 mm, so each side must be longer than that; choose a larger paper or smaller margins</source>
        <translation>El área imprimible de la página es de %1 x %2 mm, demasiado pequeña para imprimir la escala en varias páginas: las páginas superpuestas comparten %3 mm, así que cada lado debe ser mayor; elija un papel más grande o márgenes menores</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 × %4 — radius %5 mm</source>
        <translation>fila %1, columna %2 de %3 × %4 — radio %5 mm</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>Página &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>&amp;Página anterior</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>A scale file (.graduator) to open in the window; without one the window starts on the classic octant.</source>
        <translation>Un archivo de escala (.graduator) que abrir en la ventana; sin él la ventana empieza con el octante clásico.</translation>
    </message>
    <message>
        <source>Draws the graduated arc scale of a sextant, quadrant, octant or CD sextant with its vernier, previews it in a window as every option changes, prints it and exports it as PDF, SVG, PNG or DXF. Every setting is in the window; Qt&apos;s own options (such as -platform NAME, -style NAME or -display NAME) are also accepted.</source>
        <translation>Dibuja la escala del arco graduado de un sextante, cuadrante, octante o sextante de CD con su nonio, la muestra en una ventana con cada cambio de opción, la imprime y la exporta como PDF, SVG, PNG o DXF. Todos los ajustes están en la ventana; también se aceptan las opciones propias de Qt (como -platform NAME, -style NAME o -display NAME).</translation>
    </message>
</context>
</TS>
