<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Graduator printer calibration</source>
        <translation>Graduator-Druckerkalibrierung</translation>
    </message>
    <message>
        <source>1. Print this page at 100 % (actual size), never &quot;fit to page&quot; or</source>
        <translation>1. Drucken Sie diese Seite mit 100 % (Originalgröße), nie mit &quot;An Seite anpassen&quot;</translation>
    </message>
    <message>
        <source>    &quot;shrink to fit&quot;, in the program and in any PDF viewer.</source>
        <translation>    oder &quot;Verkleinern&quot;, im Programm wie in jedem PDF-Betrachter.</translation>
    </message>
    <message>
        <source>2. Measure each bar with a steel rule, from its 0 to its last tick:</source>
        <translation>2. Messen Sie jeden Balken mit einem Stahllineal, von seiner 0 bis zum letzten Strich:</translation>
    </message>
    <message>
        <source>    the horizontal bar is %1 mm, the vertical bar %2 mm.</source>
        <translation>    der waagerechte Balken ist %1 mm lang, der senkrechte %2 mm.</translation>
    </message>
    <message>
        <source>3. Enter the two lengths you measured in Graduator&apos;s calibration</source>
        <translation>3. Geben Sie die beiden gemessenen Längen im Kalibrierdialog von Graduator</translation>
    </message>
    <message>
        <source>    dialog (File, Calibrate printer…). For graduator-export give</source>
        <translation>    ein (Datei, Calibrate printer…). graduator-export geben Sie</translation>
    </message>
    <message>
        <source>    --scale-x %1/measured and --scale-y %2/measured.</source>
        <translation>    --scale-x %1/gemessen und --scale-y %2/gemessen an.</translation>
    </message>
    <message>
        <source>A correction beyond 90 % to 110 % means the page was scaled to fit.</source>
        <translation>Eine Korrektur außerhalb von 90 % bis 110 % heißt, dass die Seite angepasst wurde.</translation>
    </message>
</context>
<context>
    <name>CheckRuler</name>
    <message>
        <source>The check ruler has no room beside the scale, even at 50 mm with %1-point labels: it is left out. Choose a larger paper, landscape or a smaller radius to have it.</source>
        <translation>Das Prüflineal hat neben der Skala keinen Platz, auch nicht mit 50 mm und %1-Punkt-Beschriftung: es entfällt. Wählen Sie ein größeres Papier, Querformat oder einen kleineren Radius, um es zu erhalten.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ExactScale</name>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, but the printable area of the paper is %4 x %5 mm (%6 mm is kept free on every side): choose a larger paper, landscape or %7</source>
        <translation>Die Skala mit %1 mm Radius braucht %2 x %3 mm, der druckbare Bereich des Papiers misst aber %4 x %5 mm (%6 mm bleiben an jeder Seite frei): wählen Sie ein größeres Papier, Querformat oder %7</translation>
    </message>
    <message>
        <source>a smaller radius</source>
        <translation>einen kleineren Radius</translation>
    </message>
    <message>
        <source>smaller labels</source>
        <translation>eine kleinere Beschriftung</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper or a smaller radius</source>
        <translation>Die Skala mit %1 mm Radius braucht %2 x %3 mm und damit %4 Seiten (%5 x %6) mit einem druckbaren Bereich von %7 x %8 mm; höchstens %9 Seiten werden gedruckt: wählen Sie ein größeres Papier oder einen kleineren Radius</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>seitenverkehrt</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, seitenverkehrt</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper</source>
        <translation>Die Skala mit %1 mm Radius braucht %2 x %3 mm und damit %4 Seiten (%5 x %6) mit einem druckbaren Bereich von %7 x %8 mm; höchstens %9 Seiten werden gedruckt: wählen Sie ein größeres Papier</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>PDF-Seite (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>DXF drawing for cutters (*.dxf)</source>
        <translation>DXF-Zeichnung für Schneidmaschinen (*.dxf)</translation>
    </message>
    <message>
        <source>Export the scale</source>
        <translation>Skala exportieren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Glyphenumrisse</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Einstrichschrift (Gravur)</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Haarlinie (0.001 mm) zum Laserschneiden</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>How the scale&apos;s numbers are written: as text in the font, as the outlines of its glyphs, or as single strokes for engraving (vector files made to measure, and DXF)</source>
        <translation>Wie die Zahlen der Skala geschrieben werden: als Text in der Schrift, als Umrisse ihrer Glyphen oder als Einstrichschrift zum Gravieren (Vektordateien nach Maß und DXF)</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Haarlinie</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut (vector files made to measure, and DXF)</source>
        <translation>Jede Linie 0.001 mm breit, was viele Laserschneider als Schnitt auffassen (Vektordateien nach Maß und DXF)</translation>
    </message>
</context>
<context>
    <name>ExportOptions</name>
    <message>
        <source>Output format: trace, png, svg, pdf or dxf (default trace); dxf is made to measure, in millimetres with the origin at the page&apos;s bottom-left corner.</source>
        <translation>Ausgabeformat: trace, png, svg, pdf oder dxf (Vorgabe trace); dxf ist nach Maß, in Millimetern mit dem Ursprung in der linken unteren Ecke der Seite.</translation>
    </message>
    <message>
        <source>Output file; the trace goes to standard output without it.</source>
        <translation>Ausgabedatei; ohne sie geht der Trace auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>Draws the scale saved in FILE, a .graduator file as --save-scale or the window writes it; the options given with it change its settings. Try: --scale my.graduator --format pdf -o my.pdf.</source>
        <translation>Zeichnet die in FILE gespeicherte Skala, eine .graduator-Datei, wie --save-scale oder das Fenster sie schreiben; die dazu angegebenen Optionen ändern ihre Einstellungen. Beispiel: --scale my.graduator --format pdf -o my.pdf.</translation>
    </message>
    <message>
        <source>Writes the scale of the settings given to FILE, a .graduator file that the window opens and --scale draws again; without -o or --format nothing else is written. Try: --radius-mm 160 --instrument sextant --save-scale my.graduator.</source>
        <translation>Schreibt die Skala der angegebenen Einstellungen in FILE, eine .graduator-Datei, die das Fenster öffnet und --scale wieder zeichnet; ohne -o oder --format wird sonst nichts geschrieben. Beispiel: --radius-mm 160 --instrument sextant --save-scale my.graduator.</translation>
    </message>
    <message>
        <source>sextant, quadrant, octant or a number 0-255 (default octant).</source>
        <translation>sextant (Sextant), quadrant (Quadrant), octant (Oktant) oder eine Zahl 0-255 (Vorgabe octant).</translation>
    </message>
    <message>
        <source>Mirror instrument: on or off (default on).</source>
        <translation>Spiegelinstrument: on oder off (Vorgabe on).</translation>
    </message>
    <message>
        <source>Draw the vernier: on or off (default on).</source>
        <translation>Den Nonius zeichnen: on oder off (Vorgabe on).</translation>
    </message>
    <message>
        <source>CD sextant layout: on or off (default off).</source>
        <translation>Layout des CD-Sextanten: on oder off (Vorgabe off).</translation>
    </message>
    <message>
        <source>Divisions per degree, 1-60 (default 3).</source>
        <translation>Teilungen pro Grad, 1-60 (Vorgabe 3).</translation>
    </message>
    <message>
        <source>Width in device pixels, 1-20000 (default 551; not for pdf).</source>
        <translation>Breite in Gerätepixeln, 1-20000 (Vorgabe 551; nicht für pdf).</translation>
    </message>
    <message>
        <source>Height in device pixels, 1-20000 (default 429; not for pdf).</source>
        <translation>Höhe in Gerätepixeln, 1-20000 (Vorgabe 429; nicht für pdf).</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch, 1-10000: the image&apos;s for trace, png and svg (default 96), the printer&apos;s for pdf (default 1200).</source>
        <translation>Auflösung in Pixeln pro Zoll, 1-10000: die des Bildes für trace, png und svg (Vorgabe 96), die des Druckers für pdf (Vorgabe 1200).</translation>
    </message>
    <message>
        <source>Blank border in pixels (default 5% of the smaller side; not for pdf).</source>
        <translation>Leerer Rand in Pixeln (Vorgabe 5% der kürzeren Seite; nicht für pdf).</translation>
    </message>
    <message>
        <source>Radius of the centre mark in pixels (default 10% of the smaller side; not for pdf).</source>
        <translation>Radius der Mittelpunktmarke in Pixeln (Vorgabe 10% der kürzeren Seite; nicht für pdf).</translation>
    </message>
    <message>
        <source>pdf and made to measure: Qt&apos;s page size name, such as A4, Letter or A3 (default A4).</source>
        <translation>pdf und nach Maß: Qts Name des Seitenformats, etwa A4, Letter oder A3 (Vorgabe A4).</translation>
    </message>
    <message>
        <source>pdf and made to measure: portrait or landscape (default portrait).</source>
        <translation>pdf und nach Maß: portrait (Hochformat) oder landscape (Querformat) (Vorgabe portrait).</translation>
    </message>
    <message>
        <source>Made to measure: the exact geometry in millimetres on the page, nothing rounded to a pixel (png at 600 dpi unless --dpi says otherwise).</source>
        <translation>Nach Maß: die exakte Geometrie in Millimetern auf der Seite, nichts auf Pixel gerundet (png mit 600 dpi, sofern --dpi nichts anderes sagt).</translation>
    </message>
    <message>
        <source>Made to measure: the arc radius in millimetres, 10-2000 (implies --exact; default: the largest that fits the page).</source>
        <translation>Nach Maß: der Bogenradius in Millimetern, 10-2000 (bedeutet --exact; Vorgabe: der größte, der auf die Seite passt).</translation>
    </message>
    <message>
        <source>A 100 mm check ruler in the page&apos;s freest corner, on or off (default on made to measure, off in the classic drawing).</source>
        <translation>Ein Prüflineal von 100 mm in der freiesten Ecke der Seite, on oder off (Vorgabe on nach Maß, off in der klassischen Zeichnung).</translation>
    </message>
    <message>
        <source>Made to measure: a scale larger than the printable area goes over several pages, overlapping by 10 mm with register marks (the pdf holds every page; svg, png, dxf and trace the assembled sheet), on or off (default on; off fails as too large). Try: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 pages of A4).</source>
        <translation>Nach Maß: eine Skala, die größer als der druckbare Bereich ist, verteilt sich auf mehrere Seiten, die sich um 10 mm mit Passermarken überlappen (das pdf enthält alle Seiten; svg, png, dxf und trace den zusammengesetzten Bogen), on oder off (Vorgabe on; off scheitert als zu groß). Beispiel: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 Seiten A4).</translation>
    </message>
    <message>
        <source>Made to measure: the same correction down the page, from the vertical bar, 0.9-1.1 (default 1).</source>
        <translation>Nach Maß: dieselbe Korrektur senkrecht, aus dem senkrechten Balken, 0.9-1.1 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Writes the printer calibration page as a pdf instead of a scale: two long millimetre bars (180 and 250 mm on A4) to measure after printing at 100 %, for --scale-x and --scale-y; takes --paper and --orientation.</source>
        <translation>Schreibt statt einer Skala die Kalibrierseite des Druckers als pdf: zwei lange Millimeterbalken (180 und 250 mm auf A4), die nach dem Druck mit 100 % zu messen sind, für --scale-x und --scale-y; nimmt --paper und --orientation.</translation>
    </message>
    <message>
        <source>Made to measure: the width of every line in millimetres, 0.01-2 (default 0.1).</source>
        <translation>Nach Maß: die Breite jeder Linie in Millimetern, 0.01-2 (Vorgabe 0.1).</translation>
    </message>
    <message>
        <source>Made to measure, svg, pdf and dxf: labels as text in the font, as the closed outline of its glyphs, or in a single-stroke engraving font (default text).</source>
        <translation>Nach Maß, svg, pdf und dxf: Beschriftung als Text in der Schrift, als geschlossener Umriss ihrer Glyphen oder in einer Gravur-Einstrichschrift (Vorgabe text).</translation>
    </message>
    <message>
        <source>Made to measure: every line 0.001 mm wide, the cut line of many laser programs (not for png).</source>
        <translation>Nach Maß: jede Linie 0.001 mm breit, die Schnittlinie vieler Laserprogramme (nicht für png).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the arc drawn in degrees, 10-180, instead of the instrument&apos;s 60, 90 or 45 (a mirror instrument reads twice it).</source>
        <translation>Nach Maß (bedeutet --exact): der gezeichnete Bogen in Grad, 10-180, statt der 60, 90 oder 45 des Instruments (ein Spiegelinstrument liest das Doppelte).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the vernier&apos;s step in seconds of arc, 60, 30, 20, 15, 10 or 6 (default 60); 3600 / step must be a multiple of --div, and the vernier no longer than the scale reads.</source>
        <translation>Nach Maß (bedeutet --exact): der Noniusschritt in Bogensekunden, 60, 30, 20, 15, 10 oder 6 (Vorgabe 60); 3600 / Schritt muss ein Vielfaches von --div sein und der Nonius nicht länger, als die Skala liest.</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the arc in whole degrees and beside it a micrometer drum of 60 one-minute ticks, on or off (default off).</source>
        <translation>Nach Maß (on bedeutet --exact): der Bogen in ganzen Grad und daneben eine Mikrometertrommel mit 60 Minutenstrichen, on oder off (Vorgabe off).</translation>
    </message>
    <message>
        <source>With --drum on: the drum&apos;s diameter in millimetres, 10-500 (default 40).</source>
        <translation>Mit --drum on: der Durchmesser der Trommel in Millimetern, 10-500 (Vorgabe 40).</translation>
    </message>
    <message>
        <source>With --drum on: a fixed vernier reading the drum to 0.2 or 0.1 minutes (default none).</source>
        <translation>Mit --drum on: ein fester Nonius, der die Trommel auf 0.2 oder 0.1 Minuten abliest (Vorgabe keiner).</translation>
    </message>
    <message>
        <source>TrueType face of the labels (default Arial).</source>
        <translation>TrueType-Schrift der Beschriftung (Vorgabe Arial).</translation>
    </message>
    <message>
        <source>Label size in points (default 6).</source>
        <translation>Größe der Beschriftung in Punkt (Vorgabe 6).</translation>
    </message>
    <message>
        <source>Made to measure (band implies --exact): the whole page about the arc&apos;s centre, or the graduated band alone (arc, ticks, labels, vernier and a stub of each end radial with the radius and the way to the centre), turned to the angle that gives the largest radius, or tiled at the radius given (default page). Try: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</source>
        <translation>Nach Maß (band bedeutet --exact): die ganze Seite um den Mittelpunkt des Bogens oder nur das Skalenband (Bogen, Striche, Beschriftung, Nonius und ein Stück jedes Endradius mit dem Radius und der Richtung zum Mittelpunkt), so gedreht, dass der Radius am größten wird, oder beim angegebenen Radius auf Seiten aufgeteilt (Vorgabe page). Beispiel: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</translation>
    </message>
    <message>
        <source>Made to measure (on and only imply --exact): the vernier drawn a second time on the same radius beyond the arc&apos;s end, with its index mark, a label and an outline to cut it out along (layer cut), to glue on the index arm; only leaves the arc&apos;s own out (default off).</source>
        <translation>Nach Maß (on und only bedeuten --exact): der Nonius ein zweites Mal auf demselben Radius hinter dem Ende des Bogens, mit Indexstrich, Beschriftung und Umriss zum Ausschneiden (Ebene cut), zum Aufkleben auf die Alhidade; only lässt den Nonius des Bogens weg (Vorgabe off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the outline of the band, two arcs and two radial ends 2 mm around its ink, to cut it out along: dashed on paper, a hairline with --hairline, layer cut (default off).</source>
        <translation>Nach Maß (on bedeutet --exact): der Umriss des Bandes, zwei Bögen und zwei radiale Enden 2 mm um seine Druckfarbe, zum Ausschneiden: gestrichelt auf Papier, eine Haarlinie mit --hairline, Ebene cut (Vorgabe off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the whole page mirror-reversed left to right, labels and check ruler included, for a toner transfer or a film printed on its back, on or off (default off).</source>
        <translation>Nach Maß (on bedeutet --exact): die ganze Seite von links nach rechts gespiegelt, Beschriftung und Prüflineal eingeschlossen, für einen Tonertransfer oder eine auf der Rückseite bedruckte Folie, on oder off (Vorgabe off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): white ink on a page black up to the edge of the printable area, the check ruler too, for a photo-etching mask, on or off (default off; not for dxf).</source>
        <translation>Nach Maß (on bedeutet --exact): weiße Farbe auf einer bis zum Rand des druckbaren Bereichs schwarzen Seite, auch das Prüflineal, für eine Fotoätzmaske, on oder off (Vorgabe off; nicht für dxf).</translation>
    </message>
    <message>
        <source>Made to measure: the printer&apos;s correction across, the true length of the calibration page&apos;s horizontal bar over the printed one, 0.9-1.1 (default 1); the drawing is multiplied by it about the centre of the printable area, and every file keeps the paper&apos;s size.</source>
        <translation>Nach Maß: die waagerechte Korrektur des Druckers, die wahre Länge des waagerechten Balkens der Kalibrierseite durch die gedruckte, 0.9-1.1 (Vorgabe 1); die Zeichnung wird damit um die Mitte des bedruckbaren Bereichs multipliziert, und jede Datei behält die Größe des Papiers.</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Writing %1…</source>
        <translation>Schreibe %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>graduator-export: warning: %1</source>
        <translation>graduator-export: Warnung: %1</translation>
    </message>
    <message>
        <source>--instrument accepts %1, not %2</source>
        <translation>--instrument nimmt %1, nicht %2</translation>
    </message>
    <message>
        <source>--paper accepts a page size name such as A4, Letter, A3, A5, Legal or Tabloid, not %1</source>
        <translation>--paper nimmt ein Seitenformat wie A4, Letter, A3, A5, Legal oder Tabloid, nicht %1</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; is not installed; the labels are drawn in &quot;%2&quot;</source>
        <translation>die Schrift &quot;%1&quot; ist nicht installiert; die Beschriftung wird in &quot;%2&quot; gezeichnet</translation>
    </message>
    <message>
        <source>a face name cannot hold a control character (a line break, a tab)</source>
        <translation>ein Schriftname darf kein Steuerzeichen enthalten (Zeilenumbruch, Tabulator)</translation>
    </message>
    <message>
        <source>the classic SVG names the face as Qt&apos;s SVG writer gives it, unescaped, so the name cannot hold &quot;, &amp; or &lt;: choose another face, or --exact</source>
        <translation>das klassische SVG schreibt den Schriftnamen so, wie Qts SVG-Generator ihn liefert, ohne Maskierung, daher darf der Name kein &quot;, &amp; oder &lt; enthalten: wählen Sie eine andere Schrift oder --exact</translation>
    </message>
    <message>
        <source>Cannot use the face &quot;%1&quot;: %2</source>
        <translation>Die Schrift &quot;%1&quot; kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 quer</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>the scale takes %1 pages (%2 × %3) on %4</source>
        <translation>die Skala braucht %1 Seiten (%2 × %3) auf %4</translation>
    </message>
    <message>
        <source>; the file holds the pages&apos; assembled sheet of %1 × %2 mm</source>
        <translation>; die Datei enthält den aus den Seiten zusammengesetzten Bogen von %1 × %2 mm</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is too large to allocate: choose a smaller --width or --height, or the svg or pdf format</source>
        <translation>Das Bild mit %1 x %2 Pixeln ist zu groß für den Speicher: wählen Sie ein kleineres --width oder --height oder das Format svg oder pdf</translation>
    </message>
    <message>
        <source>%1 needs --drum on</source>
        <translation>%1 braucht --drum on</translation>
    </message>
    <message>
        <source> (for a hairline give --hairline)</source>
        <translation> (für eine Haarlinie geben Sie --hairline an)</translation>
    </message>
    <message>
        <source>a line of 0.001 mm does not show in an image</source>
        <translation>eine Linie von 0.001 mm ist in einem Bild nicht zu sehen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing; a dxf is always made to measure</source>
        <translation>--%1 gehört zur klassischen Pixelzeichnung; ein dxf ist immer nach Maß</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing and does not apply with --exact (the page and --radius-mm set the size)</source>
        <translation>--%1 gehört zur klassischen Pixelzeichnung und gilt nicht mit --exact (die Seite und --radius-mm bestimmen die Größe)</translation>
    </message>
    <message>
        <source>--%1 applies only to the made-to-measure drawing (--exact or --radius-mm)</source>
        <translation>--%1 gilt nur für die Zeichnung nach Maß (--exact oder --radius-mm)</translation>
    </message>
    <message>
        <source>--%1 does not apply to pdf: the page sets it (choose it with --paper and --orientation)</source>
        <translation>--%1 gilt nicht für pdf: die Seite bestimmt es (wählen Sie sie mit --paper und --orientation)</translation>
    </message>
    <message>
        <source>--%1 applies only to --format pdf or the made-to-measure drawing</source>
        <translation>--%1 gilt nur für --format pdf oder die Zeichnung nach Maß</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2: %3</source>
        <translation>--%1 gilt nicht für %2: %3</translation>
    </message>
    <message>
        <source>--%1 applies only to %2</source>
        <translation>--%1 gilt nur für %2</translation>
    </message>
    <message>
        <source>Draws one instrument scale without a window, with the settings the preview would use, as a drawing trace, a PNG image, an SVG drawing, a PDF page printed as the window prints it, or a DXF drawing for a laser or an engraver (always made to measure).</source>
        <translation>Zeichnet eine Instrumentenskala ohne Fenster mit den Einstellungen, die die Vorschau verwenden würde, als Zeichnungstrace, PNG-Bild, SVG-Zeichnung, PDF-Seite, gedruckt wie das Fenster sie druckt, oder als DXF-Zeichnung für Laser oder Graviermaschine (immer nach Maß).</translation>
    </message>
    <message>
        <source>--hairline and --line-width-mm both set the line width</source>
        <translation>--hairline und --line-width-mm setzen beide die Linienbreite</translation>
    </message>
    <message>
        <source>--div does not apply with --drum on: the arc reads whole degrees, the drum the minutes</source>
        <translation>--div gilt nicht mit --drum on: der Bogen zeigt ganze Grad, die Trommel die Minuten</translation>
    </message>
    <message>
        <source>--calibration-page is written as pdf only</source>
        <translation>--calibration-page wird nur als pdf geschrieben</translation>
    </message>
    <message>
        <source>--%1 does not apply to --calibration-page, which takes only -o, --paper and --orientation</source>
        <translation>--%1 gilt nicht für --calibration-page, das nur -o, --paper und --orientation nimmt</translation>
    </message>
    <message>
        <source>--calibration-page needs -o/--output: give the pdf to write</source>
        <translation>--calibration-page braucht -o/--output: geben Sie das zu schreibende pdf an</translation>
    </message>
    <message>
        <source>--scale needs a file name</source>
        <translation>--scale braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>-o/--output needs a file name</source>
        <translation>-o/--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--save-scale needs a file name</source>
        <translation>--save-scale braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>-o/--output is required for png, svg, pdf and dxf: give the file to write</source>
        <translation>-o/--output ist für png, svg, pdf und dxf nötig: geben Sie die zu schreibende Datei an</translation>
    </message>
    <message>
        <source>unexpected argument %1; every setting is an option</source>
        <translation>unerwartetes Argument %1; jede Einstellung ist eine Option</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF printer failed (%2)</source>
        <translation>%1 kann nicht geschrieben werden: der PDF-Drucker ist gescheitert (%2)</translation>
    </message>
    <message>
        <source>the drum has no room beside the arc and takes a page of its own, page %1</source>
        <translation>die Trommel hat neben dem Bogen keinen Platz und bekommt eine eigene Seite, Seite %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is larger than a PNG can hold (%3 pixels a side): choose a smaller --dpi, --paper or --radius-mm</source>
        <translation>Das Bild mit %1 x %2 Pixeln ist größer, als ein PNG fassen kann (%3 Pixel je Seite): wählen Sie ein kleineres --dpi, --paper oder --radius-mm</translation>
    </message>
    <message>
        <source>the PNG encoder failed</source>
        <translation>der PNG-Kodierer ist gescheitert</translation>
    </message>
    <message>
        <source>no memory for a band of %1 x %2 pixels</source>
        <translation>kein Speicher für einen Streifen von %1 x %2 Pixeln</translation>
    </message>
    <message>
        <source>Cannot write the trace to standard output: %1</source>
        <translation>Der Trace kann nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Try &apos;graduator-export --help&apos; for the options.</source>
        <translation>Die Optionen zeigt &apos;graduator-export --help&apos;.</translation>
    </message>
    <message>
        <source>Out of memory while drawing: choose a smaller size or resolution</source>
        <translation>Kein Speicher mehr beim Zeichnen: wählen Sie eine kleinere Größe oder Auflösung</translation>
    </message>
    <message>
        <source>a dxf is geometry for a cutter, with no ink or page to invert</source>
        <translation>ein dxf ist Geometrie für eine Schneidemaschine, ohne Farbe oder Seite zum Umkehren</translation>
    </message>
</context>
<context>
    <name>Font</name>
    <message>
        <source>No TrueType font is installed, so no label of the scale can be drawn: install one, such as the Debian package fonts-liberation2</source>
        <translation>Es ist keine TrueType-Schrift installiert, daher kann keine Beschriftung der Skala gezeichnet werden: installieren Sie eine, etwa das Debian-Paket fonts-liberation2</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Graduator user guide</source>
        <translation>Graduator-Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Draws, prints and exports the graduated arc and the vernier of a home-built sextant, quadrant, octant or CD sextant.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Built with Qt %3, running on Qt %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Zeichnet, druckt und exportiert den Gradbogen und den Nonius eines selbst gebauten Sextanten, Quadranten, Oktanten oder CD-Sextanten.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version. Ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %3, läuft mit Qt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;About Graduator</source>
        <translation>&amp;Über Graduator</translation>
    </message>
    <message>
        <source>About Graduator</source>
        <translation>Über Graduator</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
</context>
<context>
    <name>LastingSettings</name>
    <message>
        <source>graduator: warning: %1</source>
        <translation>graduator: Warnung: %1</translation>
    </message>
    <message>
        <source>ignoring the settings in %1: it is not a regular file; nothing will be kept</source>
        <translation>die Einstellungen in %1 werden ignoriert: keine reguläre Datei; nichts wird gespeichert</translation>
    </message>
    <message>
        <source>ignoring damaged settings in %1%2; using the defaults</source>
        <translation>beschädigte Einstellungen in %1%2 werden ignoriert; es gelten die Vorgaben</translation>
    </message>
    <message>
        <source>Could not save the settings in %1 (is its folder read-only?); printer calibrations and recent files will not be kept</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (ist der Ordner schreibgeschützt?); Druckerkalibrierungen und zuletzt geöffnete Dateien bleiben nicht erhalten</translation>
    </message>
</context>
<context>
    <name>Legibility</name>
    <message>
        <source>one minute on the drum</source>
        <translation>eine Minute auf der Trommel</translation>
    </message>
    <message>
        <source>one %1′ step of the drum&apos;s vernier</source>
        <translation>ein Schritt von %1′ des Trommelnonius</translation>
    </message>
    <message>
        <source>one minute of reading on the arc</source>
        <translation>eine Minute Ablesung auf dem Bogen</translation>
    </message>
    <message>
        <source>one %1″ step of reading on the arc</source>
        <translation>ein Ableseschritt von %1″ auf dem Bogen</translation>
    </message>
    <message>
        <source>At %1 dpi the pixel grid moves vernier readings by up to %2′. Use Made to measure for an exact scale.</source>
        <translation>Bei %1 dpi verschiebt das Pixelraster die Noniusablesungen um bis zu %2′. Verwenden Sie Nach Maß für eine exakte Skala.</translation>
    </message>
    <message>
        <source>At %1 dpi %2 is %3 µm on paper, %4 dot</source>
        <translation>Bei %1 dpi ist %2 auf dem Papier %3 µm lang, %4 Druckpunkte</translation>
    </message>
    <message>
        <source>print it at %1 dpi or more</source>
        <translation>drucken Sie mit %1 dpi oder mehr</translation>
    </message>
    <message>
        <source> The CD&apos;s disc has a fixed size: %1.</source>
        <translation> Die Scheibe der CD hat eine feste Größe: %1.</translation>
    </message>
    <message>
        <source> It spans two dots on a drum of %1 mm across.</source>
        <translation> Diese Länge umfasst zwei Druckpunkte auf einer Trommel von %1 mm Durchmesser.</translation>
    </message>
    <message>
        <source> It spans two dots from a radius of %1 mm.</source>
        <translation> Diese Länge umfasst zwei Druckpunkte ab einem Radius von %1 mm.</translation>
    </message>
    <message>
        <source>: the printer&apos;s dot grid can move a reading by more than a quarter of the step.</source>
        <translation>: das Punktraster des Druckers kann eine Ablesung um mehr als ein Viertel des Schritts verschieben.</translation>
    </message>
    <message>
        <source>the main scale</source>
        <translation>der Hauptskala</translation>
    </message>
    <message>
        <source>the vernier</source>
        <translation>dem Nonius</translation>
    </message>
    <message>
        <source>the drum</source>
        <translation>der Trommel</translation>
    </message>
    <message>
        <source>the drum&apos;s vernier</source>
        <translation>dem Nonius der Trommel</translation>
    </message>
    <message>
        <source>, or a larger drum</source>
        <translation>, oder eine größere Trommel</translation>
    </message>
    <message>
        <source>, or a larger radius</source>
        <translation>, oder einen größeren Radius</translation>
    </message>
    <message>
        <source>The %1 µm lines run together on %2: its nearest ticks leave %3 µm of paper between them, less than three line widths. Draw lines of %4 µm or less%5.</source>
        <translation>Die Linien von %1 µm laufen auf %2 ineinander: die nächsten Striche lassen %3 µm Papier zwischen sich, weniger als drei Linienbreiten. Zeichnen Sie Linien von %4 µm oder weniger%5.</translation>
    </message>
    <message>
        <source>only its A is labelled</source>
        <translation>nur sein A ist beschriftet</translation>
    </message>
    <message>
        <source>it is labelled every %1′ instead of every %2′, in %3 points</source>
        <translation>er ist alle %1′ statt alle %2′ beschriftet, in %3 Punkt</translation>
    </message>
    <message>
        <source>its labels are %1 points instead of %2</source>
        <translation>seine Beschriftung hat %1 statt %2 Punkt</translation>
    </message>
    <message>
        <source>The vernier&apos;s divisions are short for its labels: %1.</source>
        <translation>Die Teilungen des Nonius sind zu kurz für seine Beschriftung: %1.</translation>
    </message>
    <message>
        <source>only its ends are labelled, in %1 points</source>
        <translation>nur ihre Enden sind beschriftet, in %1 Punkt</translation>
    </message>
    <message>
        <source>it is labelled every %1° instead of every %2°, in %3 points</source>
        <translation>sie ist alle %1° statt alle %2° beschriftet, in %3 Punkt</translation>
    </message>
    <message>
        <source>The scale&apos;s divisions are short for its labels: %1.</source>
        <translation>Die Teilungen der Skala sind zu kurz für ihre Beschriftung: %1.</translation>
    </message>
    <message>
        <source>only its 1′ is labelled</source>
        <translation>nur seine 1′ ist beschriftet</translation>
    </message>
    <message>
        <source>The drum&apos;s vernier divisions are short for its labels: %1.</source>
        <translation>Die Teilungen des Nonius der Trommel sind zu kurz für seine Beschriftung: %1.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <translation>der Datenträger ist voll (%1)</translation>
    </message>
    <message>
        <source>the disk quota is used up (%1)</source>
        <translation>das Speicherkontingent ist aufgebraucht (%1)</translation>
    </message>
    <message>
        <source>the file is larger than this process may write (%1)</source>
        <translation>die Datei ist größer, als dieser Prozess schreiben darf (%1)</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>its links lead round in a loop, or are too many to follow</source>
        <translation>seine Verknüpfungen führen im Kreis oder sind zu viele, um ihnen zu folgen</translation>
    </message>
    <message>
        <source>the system does not let this user follow the link (%1); a link that another user made in a shared folder such as /tmp is followed by its owner only</source>
        <translation>das System lässt diesen Benutzer der Verknüpfung nicht folgen (%1); einer Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner wie /tmp angelegt hat, folgt nur ihr Besitzer</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 may not be written (%2)</source>
        <translation>%1 darf nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the file the link leads to</source>
        <translation>die Datei, zu der die Verknüpfung führt</translation>
    </message>
    <message>
        <source>the existing file</source>
        <translation>die vorhandene Datei</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>nichts konnte geschrieben werden</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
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
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>band</source>
        <translation>Skalenband</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>Noniusstück</translation>
    </message>
    <message>
        <source>vernier piece only</source>
        <translation>nur Noniusstück</translation>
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
        <translation>%1 kann nicht geschrieben werden: der PDF-Drucker konnte nicht die ganze Seite schreiben (ist der Datenträger des temporären Ordners voll?)</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>Cannot finish the PDF file %1: %2</source>
        <translation>Die PDF-Datei %1 kann nicht fertiggestellt werden: %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;</source>
        <translation>Der Druck in die Datei &quot;%1&quot; konnte nicht beginnen</translation>
    </message>
    <message>
        <source>No job to add a page to</source>
        <translation>Kein Auftrag, dem eine Seite hinzugefügt werden kann</translation>
    </message>
    <message>
        <source>The printer cannot print more than one page</source>
        <translation>Der Drucker kann nicht mehr als eine Seite drucken</translation>
    </message>
    <message>
        <source>The printer could not start the job</source>
        <translation>Der Drucker konnte den Auftrag nicht beginnen</translation>
    </message>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>Der Druck in die Datei &quot;%1&quot; konnte nicht beginnen<byte value="xd"/>
Klicken Sie auf &quot;choose Printer..&quot; und wählen Sie einen anderen Drucker oder eine andere Datei</translation>
    </message>
    <message>
        <source>Printing could not start on the printer &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>Der Druck auf dem Drucker &quot;%1&quot; konnte nicht beginnen<byte value="xd"/>
Klicken Sie auf &quot;choose Printer..&quot; und wählen Sie einen anderen Drucker oder eine andere Datei</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>Der Drucker &quot;%1&quot; nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: a job sent to it would wait, held, until the printer is started again</source>
        <translation>Der Drucker &quot;%1&quot; ist angehalten: ein Auftrag an ihn würde zurückgehalten, bis der Drucker wieder gestartet wird</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job</source>
        <translation>Der Drucker &quot;%1&quot; hat den Auftrag abgelehnt</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; failed</source>
        <translation>Der Auftrag auf dem Drucker &quot;%1&quot; ist gescheitert</translation>
    </message>
    <message>
        <source>There is no printer to print on<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose a printer, or choose &quot;Print to File&quot; there and give the file a name</source>
        <translation>Es gibt keinen Drucker zum Drucken<byte value="xd"/>
Klicken Sie auf &quot;choose Printer..&quot; und wählen Sie einen Drucker oder dort &quot;In PDF-Datei drucken&quot; und geben Sie der Datei einen Namen</translation>
    </message>
    <message>
        <source>The print system could not be loaded to send the job to the printer &quot;%1&quot;</source>
        <translation>Das Drucksystem konnte nicht geladen werden, um den Auftrag an den Drucker &quot;%1&quot; zu senden</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>corrected for this printer: x %1, y %2</source>
        <translation>für diesen Drucker korrigiert: x %1, y %2</translation>
    </message>
    <message>
        <source>A correction of x %1, y %2 is outside %3 to %4: the page was probably scaled to fit: print at 100 %</source>
        <translation>Eine Korrektur von x %1, y %2 liegt außerhalb von %3 bis %4: die Seite wurde wahrscheinlich angepasst: drucken Sie mit 100 %</translation>
    </message>
</context>
<context>
    <name>ScaleChecks</name>
    <message>
        <source>%1 needs a face name</source>
        <translation>%1 braucht einen Schriftnamen</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees, the drum the minutes</source>
        <translation>%1 gilt nicht, wenn %2 an ist: der Bogen zeigt ganze Grad, die Trommel die Minuten</translation>
    </message>
    <message>
        <source>%1 %2 cannot be built with %3 %4: the vernier would need %5 / %4 divisions, not a whole number (choose a %3 that divides %5)</source>
        <translation>%1 %2 lässt sich mit %3 %4 nicht bauen: der Nonius bräuchte %5 / %4 Teilungen, keine ganze Zahl (wählen Sie für %3 einen Teiler von %5)</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it is drawn at its real size</source>
        <translation>%1 gilt nicht für das CD-Layout: es wird in seiner wahren Größe gezeichnet</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it keeps its own arc and vernier</source>
        <translation>%1 gilt nicht für das CD-Layout: es behält seinen eigenen Bogen und Nonius</translation>
    </message>
    <message>
        <source>%1 %2 reads 0 to %3 degrees: the reading range must be whole degrees (the arc doubles it on a mirror instrument)</source>
        <translation>%1 %2 liest 0 bis %3 Grad: der Ablesebereich muss ganze Grad umfassen (bei einem Spiegelinstrument ist er doppelt so groß wie der Bogen)</translation>
    </message>
    <message>
        <source>the vernier of %1 %2 with %3 %4 has %5 divisions spanning %6 degrees, longer than the %7 degrees the scale reads (choose a larger %1 or %3)</source>
        <translation>der Nonius mit %1 %2 und %3 %4 hat %5 Teilungen über %6 Grad, mehr als die %7 Grad, die die Skala liest (wählen Sie für %1 oder %3 einen größeren Wert)</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw a CD sextant: it needs at least 2 pixels per inch</source>
        <translation>%1 %2 lässt keinen Platz für einen CD-Sextanten: er braucht mindestens 2 Pixel pro Zoll</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw on %3 x %4 pixels: it must be less than %5</source>
        <translation>%1 %2 lässt auf %3 x %4 Pixeln keinen Platz zum Zeichnen: der Wert muss kleiner als %5 sein</translation>
    </message>
    <message>
        <source>The default centre radius, %1 (10% of the smaller side),</source>
        <translation>Der vorgegebene Mittelpunktradius, %1 (10% der kürzeren Seite),</translation>
    </message>
    <message>
        <source>%1 leaves no room for the arc: it must be less than the %2 pixels of height inside the margins (choose a smaller %3 or %4)</source>
        <translation>%1 lässt keinen Platz für den Bogen: der Wert muss kleiner sein als die %2 Pixel Höhe innerhalb der Ränder (wählen Sie für %3 oder %4 einen kleineren Wert)</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>vernier</source>
        <translation>Nonius</translation>
    </message>
    <message>
        <source>divisions per degree</source>
        <translation>Teilungen pro Grad</translation>
    </message>
    <message>
        <source>CD layout</source>
        <translation>CD-Layout</translation>
    </message>
    <message>
        <source>font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>radius (mm)</source>
        <translation>Radius (mm)</translation>
    </message>
    <message>
        <source>line width (mm)</source>
        <translation>Linienbreite (mm)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>check ruler</source>
        <translation>Prüflineal</translation>
    </message>
    <message>
        <source>tiling</source>
        <translation>Aufteilung auf Seiten</translation>
    </message>
    <message>
        <source>printer correction across</source>
        <translation>Druckerkorrektur waagerecht</translation>
    </message>
    <message>
        <source>printer correction down</source>
        <translation>Druckerkorrektur senkrecht</translation>
    </message>
    <message>
        <source>arc span (degrees)</source>
        <translation>Bogenlänge (Grad)</translation>
    </message>
    <message>
        <source>vernier step (seconds)</source>
        <translation>Noniusschritt (Sekunden)</translation>
    </message>
    <message>
        <source>drum</source>
        <translation>Trommel</translation>
    </message>
    <message>
        <source>drum diameter (mm)</source>
        <translation>Trommeldurchmesser (mm)</translation>
    </message>
    <message>
        <source>drum vernier</source>
        <translation>Trommelnonius</translation>
    </message>
    <message>
        <source>paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>image width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>image height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>centre radius</source>
        <translation>Mittelpunktradius</translation>
    </message>
    <message>
        <source>resolution (dpi)</source>
        <translation>Auflösung (dpi)</translation>
    </message>
    <message>
        <source>%1 %2 does not divide 60: the vernier reads to %3 minutes, not to one minute</source>
        <translation>%1 %2 teilt 60 nicht: der Nonius liest auf %3 Minuten, nicht auf eine Minute genau</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>eine ganze Zahl %1</translation>
    </message>
    <message>
        <source>a length in millimetres %1</source>
        <translation>eine Länge in Millimetern %1</translation>
    </message>
    <message>
        <source>an arc in degrees %1</source>
        <translation>einen Bogen in Grad %1</translation>
    </message>
    <message>
        <source>a factor %1 (the true length over the measured one)</source>
        <translation>einen Faktor %1 (die wahre Länge durch die gemessene)</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <translation>%1 nimmt %2, nicht %3</translation>
    </message>
    <message>
        <source>60, 30, 20, 15, 10 or 6 seconds of arc</source>
        <translation>60, 30, 20, 15, 10 oder 6 Bogensekunden</translation>
    </message>
    <message>
        <source>0.2 or 0.1 (minutes)</source>
        <translation>0.2 oder 0.1 (Minuten)</translation>
    </message>
    <message>
        <source>: the page was probably scaled to fit: print at 100 %</source>
        <translation>: die Seite wurde wahrscheinlich angepasst: drucken Sie mit 100 %</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout, which is drawn as its disc at its real size</source>
        <translation>%1 gilt nicht für die CD-Anordnung, die als ihre Scheibe in wahrer Größe gezeichnet wird</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees and has no vernier</source>
        <translation>%1 gilt nicht mit %2 on: der Bogen zeigt ganze Grad und hat keinen Nonius</translation>
    </message>
    <message>
        <source>%1 needs the vernier: turn %2 on</source>
        <translation>%1 braucht den Nonius: schalten Sie %2 ein</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>Noniusstück</translation>
    </message>
    <message>
        <source>cut lines</source>
        <translation>Schnittlinien</translation>
    </message>
    <message>
        <source>reversed page</source>
        <translation>seitenverkehrte Seite</translation>
    </message>
    <message>
        <source>negative page</source>
        <translation>negative Seite</translation>
    </message>
</context>
<context>
    <name>ScaleDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: %2</source>
        <translation>%1 enthält eine Skala, die sich nicht zeichnen lässt: %2</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: the instrument %2 is none of %3</source>
        <translation>%1 enthält eine Skala, die sich nicht zeichnen lässt: das Instrument %2 ist keines von %3</translation>
    </message>
</context>
<context>
    <name>ScaleFile</name>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not %3</source>
        <translation>&quot;%1&quot; muss %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a number or &quot;%1&quot;</source>
        <translation>eine Zahl oder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a number from 0 to 255</source>
        <translation>eine Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>a colour such as &quot;#000000&quot;</source>
        <translation>eine Farbe wie &quot;#000000&quot;</translation>
    </message>
    <message>
        <source>a page size name such as &quot;A4&quot; or &quot;Letter&quot;</source>
        <translation>ein Seitenformat wie &quot;A4&quot; oder &quot;Letter&quot;</translation>
    </message>
    <message>
        <source>a face name</source>
        <translation>ein Schriftname</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it holds no settings</source>
        <translation>%1 ist keine Graduator-Skalendatei: sie enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: its &quot;format&quot; is %2, not &quot;%3&quot;</source>
        <translation>%1 ist keine Graduator-Skalendatei: ihr &quot;format&quot; ist %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1</source>
        <translation>seine &quot;version&quot; ist %1, keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>%1 is a scale file of version %2, newer than this Graduator reads (version %3): open it with a newer Graduator</source>
        <translation>%1 ist eine Skalendatei der Version %2, neuer als dieses Graduator liest (Version %3): öffnen Sie sie mit einem neueren Graduator</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is unknown and ignored</source>
        <translation>%1: die Einstellung &quot;%2&quot; ist unbekannt und wird ignoriert</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it is larger than %2 bytes</source>
        <translation>%1 ist keine Graduator-Skalendatei: sie ist größer als %2 Byte</translation>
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
        <translation>Nonius</translation>
    </message>
    <message>
        <source>centre this way</source>
        <translation>Mittelpunkt in dieser Richtung</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>StrokeFont</name>
    <message>
        <source>The single-stroke font &quot;%1&quot; cannot be loaded: install the package hershey-fonts-data</source>
        <translation>Die Einstrichschrift &quot;%1&quot; kann nicht geladen werden: installieren Sie das Paket hershey-fonts-data</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Calibrate printer</source>
        <translation>Drucker kalibrieren</translation>
    </message>
    <message>
        <source>Measure the two bars of the calibration page printed on %1 with a steel rule, from 0 to the last tick, and enter what you measured.</source>
        <translation>Messen Sie die beiden Balken der auf %1 gedruckten Kalibrierseite mit einem Stahllineal von 0 bis zum letzten Strich und geben Sie die gemessenen Werte ein.</translation>
    </message>
    <message>
        <source>Horizontal bar (%1 mm):</source>
        <translation>Waagerechter Balken (%1 mm):</translation>
    </message>
    <message>
        <source>Vertical bar (%1 mm):</source>
        <translation>Senkrechter Balken (%1 mm):</translation>
    </message>
    <message>
        <source>Measured horizontal bar</source>
        <translation>Gemessener waagerechter Balken</translation>
    </message>
    <message>
        <source>The length of the horizontal bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>Die Länge des waagerechten Balkens, wie Ihr Stahllineal sie misst, von 0 bis zum letzten Strich; maßhaltig gedruckt beträgt sie %1 mm</translation>
    </message>
    <message>
        <source>Measured vertical bar</source>
        <translation>Gemessener senkrechter Balken</translation>
    </message>
    <message>
        <source>The length of the vertical bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>Die Länge des senkrechten Balkens, wie Ihr Stahllineal sie misst, von 0 bis zum letzten Strich; maßhaltig gedruckt beträgt sie %1 mm</translation>
    </message>
    <message>
        <source>Why the lengths are refused</source>
        <translation>Warum die Längen abgelehnt werden</translation>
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
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>The TrueType faces installed; the scale&apos;s numbers are drawn in the one chosen</source>
        <translation>Die installierten TrueType-Schriften; die Zahlen der Skala werden in der gewählten gezeichnet</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Regular, italic, bold or bold italic</source>
        <translation>Normal, kursiv, fett oder fett kursiv</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Größe in Punkt</translation>
    </message>
    <message>
        <source>The size of the scale&apos;s numbers</source>
        <translation>Die Größe der Zahlen der Skala</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Underline the scale&apos;s numbers</source>
        <translation>Die Zahlen der Skala unterstreichen</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Strike the scale&apos;s numbers through</source>
        <translation>Die Zahlen der Skala durchstreichen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Choose the colour of the scale&apos;s numbers</source>
        <translation>Die Farbe der Zahlen der Skala wählen</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Schriftprobe</translation>
    </message>
</context>
<context>
    <name>TFormGraduator</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Druckvorschau…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Skala</translation>
    </message>
    <message>
        <source>&amp;Classic (pixel grid)</source>
        <translation>&amp;Klassisch (Pixelraster)</translation>
    </message>
    <message>
        <source>&amp;Made to measure</source>
        <translation>&amp;Nach Maß</translation>
    </message>
    <message>
        <source>&amp;Radius…</source>
        <translation>&amp;Radius…</translation>
    </message>
    <message>
        <source>&amp;Line width…</source>
        <translation>&amp;Linienbreite…</translation>
    </message>
    <message>
        <source>&amp;Arc span…</source>
        <translation>&amp;Bogenlänge…</translation>
    </message>
    <message>
        <source>Chec&amp;k ruler</source>
        <translation>&amp;Prüflineal</translation>
    </message>
    <message>
        <source>Made-to-measure &amp;settings…</source>
        <translation>Einstellungen nach &amp;Maß…</translation>
    </message>
    <message>
        <source>&amp;Font…</source>
        <translation>&amp;Schrift…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Graduator scale (*.%1)</source>
        <translation>Graduator-Skala (*.%1)</translation>
    </message>
    <message>
        <source>Save the scale</source>
        <translation>Skala speichern</translation>
    </message>
    <message>
        <source>Open a scale</source>
        <translation>Skala öffnen</translation>
    </message>
    <message>
        <source>The scale &quot;%1&quot; has changes that are not saved.</source>
        <translation>Die Skala &quot;%1&quot; hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>No recent scales</source>
        <translation>Keine zuletzt geöffneten Skalen</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Line width of the scale:</source>
        <translation>Linienbreite der Skala:</translation>
    </message>
    <message>
        <source>Arc span</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>Arc drawn, in degrees (made to measure; %1 is the instrument&apos;s own):</source>
        <translation>Gezeichneter Bogen in Grad (nach Maß; %1 ist der des Instruments):</translation>
    </message>
    <message>
        <source>Free to use, copy and share. The scale is drawn with care but comes without any warranty: check it against a known instrument before you trust it for navigation.</source>
        <translation>Frei nutzbar, kopierbar und teilbar. Die Skala wird sorgfältig gezeichnet, aber ohne Gewähr: prüfen Sie sie an einem bekannten Instrument, bevor Sie damit navigieren.</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 quer</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>Write the calibration page to</source>
        <translation>Kalibrierseite schreiben nach</translation>
    </message>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>PDF-Seite (*.pdf)</translation>
    </message>
    <message>
        <source>Made-to-measure settings</source>
        <translation>Einstellungen nach Maß</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Spiegelsextant</translation>
    </message>
    <message>
        <source>Instrument type</source>
        <translation>Instrumententyp</translation>
    </message>
    <message>
        <source>The arc of the instrument: sextant 60°, quadrant 90° or octant 45°</source>
        <translation>Der Bogen des Instruments: Sextant 60°, Quadrant 90° oder Oktant 45°</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>CD-Sextant</translation>
    </message>
    <message>
        <source>Lay the scale out for a sextant built on a compact disc, at its real size</source>
        <translation>Die Skala für einen auf einer CD gebauten Sextanten in ihrer wahren Größe anlegen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Choose the TrueType face, size and style of the scale&apos;s numbers</source>
        <translation>TrueType-Schrift, Größe und Stil der Zahlen der Skala wählen</translation>
    </message>
    <message>
        <source>Paint vernier</source>
        <translation>Nonius zeichnen</translation>
    </message>
    <message>
        <source>Add the vernier that reads the scale to one minute of arc</source>
        <translation>Den Nonius hinzufügen, der die Skala auf eine Bogenminute genau abliest</translation>
    </message>
    <message>
        <source>Divisions per degree</source>
        <translation>Teilungen pro Grad</translation>
    </message>
    <message>
        <source>How many divisions each degree of the main scale has, from 1 to 4</source>
        <translation>Wie viele Teilungen jeder Grad der Hauptskala hat, von 1 bis 4</translation>
    </message>
    <message>
        <source>Print orientation</source>
        <translation>Druckausrichtung</translation>
    </message>
    <message>
        <source>The paper upright or across, for the printed page</source>
        <translation>Das Papier hoch oder quer, für die gedruckte Seite</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Print on the paper upright (portrait)</source>
        <translation>Auf hochkant liegendes Papier drucken (Hochformat)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Print on the paper across (landscape)</source>
        <translation>Auf quer liegendes Papier drucken (Querformat)</translation>
    </message>
    <message>
        <source>Print scale</source>
        <translation>Skala drucken</translation>
    </message>
    <message>
        <source>Print the scale on the chosen printer (Ctrl+P)</source>
        <translation>Die Skala auf dem gewählten Drucker drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Set up the paper and the page of the current printer</source>
        <translation>Papier und Seite des aktuellen Druckers einrichten</translation>
    </message>
    <message>
        <source>Choose printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>Choose the printer, or Print to File for a PDF</source>
        <translation>Den Drucker wählen oder die Ausgabe in eine Datei für ein PDF</translation>
    </message>
    <message>
        <source>Graduator&apos;s web page</source>
        <translation>Webseite von Graduator</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>%1 im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Preview of the scale</source>
        <translation>Vorschau der Skala</translation>
    </message>
    <message>
        <source>The scale as it prints; made to measure, the wheel zooms, dragging pans and the arrow keys pan once it has the focus</source>
        <translation>Die Skala, wie sie gedruckt wird; nach Maß zoomt das Mausrad, Ziehen verschiebt, und die Pfeiltasten verschieben, sobald sie den Fokus hat</translation>
    </message>
    <message>
        <source>Wrote %1, %2, %3</source>
        <translation>%1 geschrieben, %2, %3</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 auf %2 gedruckt</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>Page set-up</source>
        <translation>Seite einrichten</translation>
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
        <translation>Einstellungen nach Maß</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Haarlinie (0.001 mm) zum Laserschneiden</translation>
    </message>
    <message>
        <source>The instrument&apos;s own</source>
        <translation>Der des Instruments</translation>
    </message>
    <message>
        <source>Micrometer drum (whole degrees on the arc)</source>
        <translation>Mikrometertrommel (ganze Grad auf dem Bogen)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>0.2′ (5 divisions)</source>
        <translation>0.2′ (5 Teilungen)</translation>
    </message>
    <message>
        <source>0.1′ (10 divisions)</source>
        <translation>0.1′ (10 Teilungen)</translation>
    </message>
    <message>
        <source>100 mm check ruler</source>
        <translation>Prüflineal von 100 mm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Glyphenumrisse</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Einstrichschrift (Gravur)</translation>
    </message>
    <message>
        <source>Larger than the paper: over several pages</source>
        <translation>Größer als das Papier: auf mehreren Seiten</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Arc radius:</source>
        <translation>Bogenradius:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Arc span:</source>
        <translation>Bogenlänge:</translation>
    </message>
    <message>
        <source>Vernier step:</source>
        <translation>Noniusschritt:</translation>
    </message>
    <message>
        <source>Drum:</source>
        <translation>Trommel:</translation>
    </message>
    <message>
        <source>Drum diameter:</source>
        <translation>Trommeldurchmesser:</translation>
    </message>
    <message>
        <source>Drum vernier:</source>
        <translation>Trommelnonius:</translation>
    </message>
    <message>
        <source>Check ruler:</source>
        <translation>Prüflineal:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Tiling:</source>
        <translation>Aufteilung:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>The whole page about the centre</source>
        <translation>Die ganze Seite um den Mittelpunkt</translation>
    </message>
    <message>
        <source>The graduated band alone, as large as the paper allows</source>
        <translation>Nur das Skalenband, so groß wie das Papier erlaubt</translation>
    </message>
    <message>
        <source>Beside the arc&apos;s (to glue on the index arm)</source>
        <translation>Neben dem des Bogens (zum Aufkleben auf die Alhidade)</translation>
    </message>
    <message>
        <source>Instead of the arc&apos;s</source>
        <translation>Statt des Bogennonius</translation>
    </message>
    <message>
        <source>Outline the band to cut it out</source>
        <translation>Das Band zum Ausschneiden umranden</translation>
    </message>
    <message>
        <source>Mirror-reversed (toner transfer, film)</source>
        <translation>Seitenverkehrt (Tonertransfer, Folie)</translation>
    </message>
    <message>
        <source>Negative: white on black (etching mask)</source>
        <translation>Negativ: weiß auf schwarz (Ätzmaske)</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Vernier piece:</source>
        <translation>Noniusstück:</translation>
    </message>
    <message>
        <source>Cut lines:</source>
        <translation>Schnittlinien:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>Der größte Radius, bei dem die ganze Skala in den druckbaren Bereich passt</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Eigener Radius</translation>
    </message>
    <message>
        <source>Draw the arc at the radius beside</source>
        <translation>Den Bogen mit dem Radius daneben zeichnen</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Radius in Millimetern</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm</source>
        <translation>Der Radius des Bogens, von %1 bis %2 mm</translation>
    </message>
    <message>
        <source>Line width in millimetres</source>
        <translation>Linienbreite in Millimetern</translation>
    </message>
    <message>
        <source>The width of every line, from %1 to %2 mm</source>
        <translation>Die Breite jeder Linie, von %1 bis %2 mm</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Haarlinie</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut</source>
        <translation>Jede Linie 0.001 mm breit, was viele Laserschneider als Schnitt auffassen</translation>
    </message>
    <message>
        <source>Arc span in degrees</source>
        <translation>Bogenlänge in Grad</translation>
    </message>
    <message>
        <source>The arc drawn, from %1 to %2 degrees; its reading range must be whole degrees</source>
        <translation>Der gezeichnete Bogen, von %1 bis %2 Grad; sein Ablesebereich muss ganze Grad umfassen</translation>
    </message>
    <message>
        <source>The instrument&apos;s own arc</source>
        <translation>Der Bogen des Instruments</translation>
    </message>
    <message>
        <source>The arc of the chosen instrument type</source>
        <translation>Der Bogen des gewählten Instrumententyps</translation>
    </message>
    <message>
        <source>Vernier step</source>
        <translation>Noniusschritt</translation>
    </message>
    <message>
        <source>What the vernier reads to, from one minute down to 6 seconds</source>
        <translation>Worauf der Nonius abliest, von einer Minute bis hinab zu 6 Sekunden</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Mikrometertrommel</translation>
    </message>
    <message>
        <source>Whole degrees on the arc and the minutes on a drum drawn beside it</source>
        <translation>Ganze Grad auf dem Bogen und die Minuten auf einer daneben gezeichneten Trommel</translation>
    </message>
    <message>
        <source>Drum diameter in millimetres</source>
        <translation>Trommeldurchmesser in Millimetern</translation>
    </message>
    <message>
        <source>The drum&apos;s diameter, from %1 to %2 mm</source>
        <translation>Der Durchmesser der Trommel, von %1 bis %2 mm</translation>
    </message>
    <message>
        <source>Drum vernier</source>
        <translation>Trommelnonius</translation>
    </message>
    <message>
        <source>A fixed vernier beside the drum&apos;s index, to a fifth or a tenth of a minute</source>
        <translation>Ein fester Nonius neben dem Index der Trommel, auf ein Fünftel oder ein Zehntel Minute</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Prüflineal</translation>
    </message>
    <message>
        <source>Bars of 100 mm ticked every millimetre, to check the printed size with a steel rule</source>
        <translation>Balken von 100 mm mit einem Strich an jedem Millimeter, um die gedruckte Größe mit einem Stahllineal zu prüfen</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>The numbers as text in the font, as the outlines of its glyphs, or as single strokes for engraving</source>
        <translation>Die Zahlen als Text in der Schrift, als Umrisse ihrer Glyphen oder als Einstrichschrift zum Gravieren</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>A scale larger than the paper is printed over several pages, with register marks to glue them together</source>
        <translation>Eine Skala, die größer als das Papier ist, wird auf mehreren Seiten gedruckt, mit Passermarken zum Zusammenkleben</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>The whole page about the arc&apos;s centre, or the graduated band alone turned to the largest radius the paper allows</source>
        <translation>Die ganze Seite um den Mittelpunkt des Bogens oder nur das Skalenband, so gedreht, dass es den größten Radius erhält, den das Papier erlaubt</translation>
    </message>
    <message>
        <source>Vernier piece</source>
        <translation>Noniusstück</translation>
    </message>
    <message>
        <source>The vernier drawn again as a piece of its own, to cut out and glue on the index arm</source>
        <translation>Der Nonius noch einmal als eigenes Stück gezeichnet, zum Ausschneiden und Aufkleben auf die Alhidade</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Schnittlinien</translation>
    </message>
    <message>
        <source>The band&apos;s outline at a margin around the ink, dashed on paper, on the layer cut of a drawing</source>
        <translation>Der Umriss des Bandes mit Abstand um die Druckfarbe, auf Papier gestrichelt, in einer Zeichnung auf der Ebene cut</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Seitenverkehrt</translation>
    </message>
    <message>
        <source>The whole page reversed left to right, for toner transfer or printing on the back of a film</source>
        <translation>Die ganze Seite von links nach rechts gespiegelt, für einen Tonertransfer oder den Druck auf die Rückseite einer Folie</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>White lines on a black page, for a photo-etching mask</source>
        <translation>Weiße Linien auf einer schwarzen Seite, für eine Fotoätzmaske</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The paper the scale is printed on</source>
        <translation>Das Papier, auf das die Skala gedruckt wird</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>The paper upright (portrait) or across (landscape)</source>
        <translation>Das Papier hoch (Hochformat) oder quer (Querformat)</translation>
    </message>
    <message>
        <source>Why the settings are refused</source>
        <translation>Warum die Einstellungen abgelehnt werden</translation>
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
        <translation>Der Zoom der Seite, als Anteil ihrer wahren Größe auf diesem Bildschirm</translation>
    </message>
    <message>
        <source>Page shown</source>
        <translation>Angezeigte Seite</translation>
    </message>
    <message>
        <source>The page of the tiled scale that the preview shows</source>
        <translation>Die Seite der aufgeteilten Skala, die die Vorschau zeigt</translation>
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
        <translation>Radius</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>Der größte Radius, bei dem die ganze Skala in den druckbaren Bereich passt</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Eigener Radius</translation>
    </message>
    <message>
        <source>Draw the arc at the radius in the field beside, in millimetres</source>
        <translation>Den Bogen mit dem Radius im Feld daneben zeichnen, in Millimetern</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Radius in Millimetern</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm; a scale larger than the paper is printed over several pages</source>
        <translation>Der Radius des Bogens, von %1 bis %2 mm; eine Skala, die größer als das Papier ist, wird auf mehreren Seiten gedruckt</translation>
    </message>
</context>
<context>
    <name>TScaleDocument</name>
    <message>
        <source>%1 on</source>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>Made to measure</source>
        <translation>Nach Maß</translation>
    </message>
    <message>
        <source>Classic drawing</source>
        <translation>Klassische Zeichnung</translation>
    </message>
    <message>
        <source>Sextant</source>
        <translation>Sextant</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Quadrant</translation>
    </message>
    <message>
        <source>Octant</source>
        <translation>Oktant</translation>
    </message>
    <message>
        <source>Instrument %1</source>
        <translation>Instrument %1</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Spiegelsextant</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>CD-Sextant</translation>
    </message>
    <message>
        <source>Vernier</source>
        <translation>Nonius</translation>
    </message>
    <message>
        <source>1 division per degree</source>
        <translation>1 Teilung pro Grad</translation>
    </message>
    <message>
        <source>%1 divisions per degree</source>
        <translation>%1 Teilungen pro Grad</translation>
    </message>
    <message>
        <source>Font %1 %2 pt</source>
        <translation>Schrift %1 %2 pt</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Prüflineal</translation>
    </message>
    <message>
        <source>Radius %1 mm</source>
        <translation>Radius %1 mm</translation>
    </message>
    <message>
        <source>Radius to fit the page</source>
        <translation>Radius passend zur Seite</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Haarlinie</translation>
    </message>
    <message>
        <source>Line width %1 mm</source>
        <translation>Linienbreite %1 mm</translation>
    </message>
    <message>
        <source>Arc span %1°</source>
        <translation>Bogenlänge %1°</translation>
    </message>
    <message>
        <source>Arc span of the instrument</source>
        <translation>Bogenlänge des Instruments</translation>
    </message>
    <message>
        <source>Vernier step %1″</source>
        <translation>Noniusschritt %1″</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Mikrometertrommel</translation>
    </message>
    <message>
        <source>Drum %1 mm</source>
        <translation>Trommel %1 mm</translation>
    </message>
    <message>
        <source>Labels as glyph outlines</source>
        <translation>Beschriftung als Glyphenumrisse</translation>
    </message>
    <message>
        <source>Labels in single strokes</source>
        <translation>Beschriftung in Einstrichschrift</translation>
    </message>
    <message>
        <source>Labels as text</source>
        <translation>Beschriftung als Text</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation>Papier %1</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Change of the scale</source>
        <translation>Änderung der Skala</translation>
    </message>
    <message>
        <source>The band alone</source>
        <translation>Nur das Band</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>Die ganze Seite</translation>
    </message>
    <message>
        <source>Vernier piece beside the arc&apos;s</source>
        <translation>Noniusstück neben dem des Bogens</translation>
    </message>
    <message>
        <source>Vernier piece instead of the arc&apos;s</source>
        <translation>Noniusstück statt des Bogennonius</translation>
    </message>
    <message>
        <source>No vernier piece</source>
        <translation>Kein Noniusstück</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Schnittlinien</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Seitenverkehrt</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
</context>
<context>
    <name>TileLayout</name>
    <message>
        <source>The printable area of the page is %1 x %2 mm, too small to print the scale on several pages: pages laid on one another share %3 mm, so each side must be longer than that; choose a larger paper or smaller margins</source>
        <translation>Der druckbare Bereich der Seite misst %1 x %2 mm, zu klein, um die Skala auf mehreren Seiten zu drucken: aufeinandergelegte Seiten teilen sich %3 mm, daher muss jede Seite länger sein; wählen Sie ein größeres Papier oder kleinere Ränder</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 × %4 — radius %5 mm</source>
        <translation>Zeile %1, Spalte %2 von %3 × %4 — Radius %5 mm</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>Ganze &amp;Seite</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>A scale file (.graduator) to open in the window; without one the window starts on the classic octant.</source>
        <translation>Eine Skalendatei (.graduator), die im Fenster geöffnet wird; ohne sie beginnt das Fenster mit dem klassischen Oktanten.</translation>
    </message>
    <message>
        <source>Draws the graduated arc scale of a sextant, quadrant, octant or CD sextant with its vernier, previews it in a window as every option changes, prints it and exports it as PDF, SVG, PNG or DXF. Every setting is in the window; Qt&apos;s own options (such as -platform NAME, -style NAME or -display NAME) are also accepted.</source>
        <translation>Zeichnet die Skala des Gradbogens eines Sextanten, Quadranten, Oktanten oder CD-Sextanten mit ihrem Nonius, zeigt sie bei jeder Änderung einer Option in einem Fenster, druckt sie und exportiert sie als PDF, SVG, PNG oder DXF. Alle Einstellungen sind im Fenster; auch Qts eigene Optionen (etwa -platform NAME, -style NAME oder -display NAME) werden angenommen.</translation>
    </message>
</context>
</TS>
