<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Graduator printer calibration</source>
        <translation>Étalonnage de l&apos;imprimante pour Graduator</translation>
    </message>
    <message>
        <source>1. Print this page at 100 % (actual size), never &quot;fit to page&quot; or</source>
        <translation>1. Imprimez cette page à 100 % (taille réelle), jamais « ajuster à la page » ni</translation>
    </message>
    <message>
        <source>    &quot;shrink to fit&quot;, in the program and in any PDF viewer.</source>
        <translation>    « réduire pour ajuster », dans le programme et dans toute visionneuse PDF.</translation>
    </message>
    <message>
        <source>2. Measure each bar with a steel rule, from its 0 to its last tick:</source>
        <translation>2. Mesurez chaque barre au réglet en acier, de son 0 à son dernier trait :</translation>
    </message>
    <message>
        <source>    the horizontal bar is %1 mm, the vertical bar %2 mm.</source>
        <translation>    la barre horizontale mesure %1 mm, la barre verticale %2 mm.</translation>
    </message>
    <message>
        <source>3. Enter the two lengths you measured in Graduator&apos;s calibration</source>
        <translation>3. Saisissez les deux longueurs mesurées dans la boîte d&apos;étalonnage de</translation>
    </message>
    <message>
        <source>    dialog (File, Calibrate printer…). For graduator-export give</source>
        <translation>    Graduator (Fichier, Calibrate printer…). À graduator-export donnez</translation>
    </message>
    <message>
        <source>    --scale-x %1/measured and --scale-y %2/measured.</source>
        <translation>    --scale-x %1/mesuré et --scale-y %2/mesuré.</translation>
    </message>
    <message>
        <source>A correction beyond 90 % to 110 % means the page was scaled to fit.</source>
        <translation>Une correction hors de 90 % à 110 % signifie que la page a été mise à l&apos;échelle.</translation>
    </message>
</context>
<context>
    <name>CheckRuler</name>
    <message>
        <source>The check ruler has no room beside the scale, even at 50 mm with %1-point labels: it is left out. Choose a larger paper, landscape or a smaller radius to have it.</source>
        <translation>La règle de contrôle n&apos;a pas de place à côté de l&apos;échelle, même à 50 mm avec des étiquettes de %1 points : elle est omise. Choisissez un papier plus grand, le format paysage ou un rayon plus petit pour l&apos;avoir.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>ExactScale</name>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, but the printable area of the paper is %4 x %5 mm (%6 mm is kept free on every side): choose a larger paper, landscape or %7</source>
        <translation>L&apos;échelle de rayon %1 mm demande %2 x %3 mm, mais la zone imprimable du papier mesure %4 x %5 mm (%6 mm restent libres de chaque côté) : choisissez un papier plus grand, le format paysage ou %7</translation>
    </message>
    <message>
        <source>a smaller radius</source>
        <translation>un rayon plus petit</translation>
    </message>
    <message>
        <source>smaller labels</source>
        <translation>des étiquettes plus petites</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper or a smaller radius</source>
        <translation>L&apos;échelle de rayon %1 mm demande %2 x %3 mm, soit %4 pages (%5 x %6) de zone imprimable %7 x %8 mm ; au plus %9 pages sont imprimées : choisissez un papier plus grand ou un rayon plus petit</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <translation>%1, inversé</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper</source>
        <translation>L&apos;échelle de rayon %1 mm demande %2 x %3 mm, soit %4 pages (%5 x %6) de zone imprimable %7 x %8 mm ; au plus %9 pages sont imprimées : choisissez un papier plus grand</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>Page PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>DXF drawing for cutters (*.dxf)</source>
        <translation>Dessin DXF pour machines de découpe (*.dxf)</translation>
    </message>
    <message>
        <source>Export the scale</source>
        <translation>Exporter l&apos;échelle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Contours des glyphes</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Trait simple (gravure)</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Trait fin (0.001 mm) pour la découpe laser</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Étiquettes :</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>How the scale&apos;s numbers are written: as text in the font, as the outlines of its glyphs, or as single strokes for engraving (vector files made to measure, and DXF)</source>
        <translation>Comment les nombres de l&apos;échelle sont écrits : en texte dans la police, en contours de ses glyphes ou en trait simple pour la gravure (fichiers vectoriels sur mesure, et DXF)</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Trait fin</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut (vector files made to measure, and DXF)</source>
        <translation>Chaque trait large de 0.001 mm, ce que beaucoup de découpeuses laser prennent pour une découpe (fichiers vectoriels sur mesure, et DXF)</translation>
    </message>
</context>
<context>
    <name>ExportOptions</name>
    <message>
        <source>Output format: trace, png, svg, pdf or dxf (default trace); dxf is made to measure, in millimetres with the origin at the page&apos;s bottom-left corner.</source>
        <translation>Format de sortie : trace, png, svg, pdf ou dxf (par défaut trace) ; dxf est sur mesure, en millimètres, avec l&apos;origine au coin inférieur gauche de la page.</translation>
    </message>
    <message>
        <source>Output file; the trace goes to standard output without it.</source>
        <translation>Fichier de sortie ; sans lui, la trace va sur la sortie standard.</translation>
    </message>
    <message>
        <source>Draws the scale saved in FILE, a .graduator file as --save-scale or the window writes it; the options given with it change its settings. Try: --scale my.graduator --format pdf -o my.pdf.</source>
        <translation>Dessine l&apos;échelle enregistrée dans FILE, un fichier .graduator tel que l&apos;écrivent --save-scale ou la fenêtre ; les options données avec elle modifient ses réglages. Essayez : --scale my.graduator --format pdf -o my.pdf.</translation>
    </message>
    <message>
        <source>Writes the scale of the settings given to FILE, a .graduator file that the window opens and --scale draws again; without -o or --format nothing else is written. Try: --radius-mm 160 --instrument sextant --save-scale my.graduator.</source>
        <translation>Écrit l&apos;échelle des réglages donnés dans FILE, un fichier .graduator que la fenêtre ouvre et que --scale redessine ; sans -o ni --format rien d&apos;autre n&apos;est écrit. Essayez : --radius-mm 160 --instrument sextant --save-scale my.graduator.</translation>
    </message>
    <message>
        <source>sextant, quadrant, octant or a number 0-255 (default octant).</source>
        <translation>sextant, quadrant, octant ou un nombre 0-255 (par défaut octant).</translation>
    </message>
    <message>
        <source>Mirror instrument: on or off (default on).</source>
        <translation>Instrument à miroirs : on ou off (par défaut on).</translation>
    </message>
    <message>
        <source>Draw the vernier: on or off (default on).</source>
        <translation>Dessiner le vernier : on ou off (par défaut on).</translation>
    </message>
    <message>
        <source>CD sextant layout: on or off (default off).</source>
        <translation>Disposition du sextant CD : on ou off (par défaut off).</translation>
    </message>
    <message>
        <source>Divisions per degree, 1-60 (default 3).</source>
        <translation>Divisions par degré, 1-60 (par défaut 3).</translation>
    </message>
    <message>
        <source>Width in device pixels, 1-20000 (default 551; not for pdf).</source>
        <translation>Largeur en pixels du périphérique, 1-20000 (par défaut 551 ; pas pour pdf).</translation>
    </message>
    <message>
        <source>Height in device pixels, 1-20000 (default 429; not for pdf).</source>
        <translation>Hauteur en pixels du périphérique, 1-20000 (par défaut 429 ; pas pour pdf).</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch, 1-10000: the image&apos;s for trace, png and svg (default 96), the printer&apos;s for pdf (default 1200).</source>
        <translation>Résolution en pixels par pouce, 1-10000 : celle de l&apos;image pour trace, png et svg (par défaut 96), celle de l&apos;imprimante pour pdf (par défaut 1200).</translation>
    </message>
    <message>
        <source>Blank border in pixels (default 5% of the smaller side; not for pdf).</source>
        <translation>Bordure blanche en pixels (par défaut 5% du plus petit côté ; pas pour pdf).</translation>
    </message>
    <message>
        <source>Radius of the centre mark in pixels (default 10% of the smaller side; not for pdf).</source>
        <translation>Rayon du repère du centre en pixels (par défaut 10% du plus petit côté ; pas pour pdf).</translation>
    </message>
    <message>
        <source>pdf and made to measure: Qt&apos;s page size name, such as A4, Letter or A3 (default A4).</source>
        <translation>pdf et sur mesure : le nom de format de page de Qt, comme A4, Letter ou A3 (par défaut A4).</translation>
    </message>
    <message>
        <source>pdf and made to measure: portrait or landscape (default portrait).</source>
        <translation>pdf et sur mesure : portrait ou landscape (paysage) (par défaut portrait).</translation>
    </message>
    <message>
        <source>Made to measure: the exact geometry in millimetres on the page, nothing rounded to a pixel (png at 600 dpi unless --dpi says otherwise).</source>
        <translation>Sur mesure : la géométrie exacte en millimètres sur la page, rien d&apos;arrondi au pixel (png à 600 ppp sauf si --dpi dit autre chose).</translation>
    </message>
    <message>
        <source>Made to measure: the arc radius in millimetres, 10-2000 (implies --exact; default: the largest that fits the page).</source>
        <translation>Sur mesure : le rayon de l&apos;arc en millimètres, 10-2000 (implique --exact ; par défaut : le plus grand qui tient sur la page).</translation>
    </message>
    <message>
        <source>A 100 mm check ruler in the page&apos;s freest corner, on or off (default on made to measure, off in the classic drawing).</source>
        <translation>Une règle de contrôle de 100 mm dans le coin le plus libre de la page, on ou off (par défaut on en sur mesure, off dans le dessin classique).</translation>
    </message>
    <message>
        <source>Made to measure: a scale larger than the printable area goes over several pages, overlapping by 10 mm with register marks (the pdf holds every page; svg, png, dxf and trace the assembled sheet), on or off (default on; off fails as too large). Try: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 pages of A4).</source>
        <translation>Sur mesure : une échelle plus grande que la zone imprimable s&apos;étend sur plusieurs pages, qui se chevauchent de 10 mm avec des repères de montage (le pdf contient toutes les pages ; svg, png, dxf et trace la feuille assemblée), on ou off (par défaut on ; off échoue car trop grand). Essayez : --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 pages A4).</translation>
    </message>
    <message>
        <source>Made to measure: the same correction down the page, from the vertical bar, 0.9-1.1 (default 1).</source>
        <translation>Sur mesure : la même correction dans la hauteur de la page, d&apos;après la barre verticale, 0.9-1.1 (par défaut 1).</translation>
    </message>
    <message>
        <source>Writes the printer calibration page as a pdf instead of a scale: two long millimetre bars (180 and 250 mm on A4) to measure after printing at 100 %, for --scale-x and --scale-y; takes --paper and --orientation.</source>
        <translation>Écrit la page d&apos;étalonnage de l&apos;imprimante en pdf au lieu d&apos;une échelle : deux longues barres millimétrées (180 et 250 mm sur A4) à mesurer après impression à 100 %, pour --scale-x et --scale-y ; accepte --paper et --orientation.</translation>
    </message>
    <message>
        <source>Made to measure: the width of every line in millimetres, 0.01-2 (default 0.1).</source>
        <translation>Sur mesure : l&apos;épaisseur de chaque trait en millimètres, 0.01-2 (par défaut 0.1).</translation>
    </message>
    <message>
        <source>Made to measure, svg, pdf and dxf: labels as text in the font, as the closed outline of its glyphs, or in a single-stroke engraving font (default text).</source>
        <translation>Sur mesure, svg, pdf et dxf : étiquettes en texte dans la police, en contour fermé de ses glyphes, ou dans une police de gravure à trait simple (par défaut text).</translation>
    </message>
    <message>
        <source>Made to measure: every line 0.001 mm wide, the cut line of many laser programs (not for png).</source>
        <translation>Sur mesure : chaque trait épais de 0.001 mm, le trait de découpe de nombreux logiciels laser (pas pour png).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the arc drawn in degrees, 10-180, instead of the instrument&apos;s 60, 90 or 45 (a mirror instrument reads twice it).</source>
        <translation>Sur mesure (implique --exact) : l&apos;arc dessiné en degrés, 10-180, au lieu des 60, 90 ou 45 de l&apos;instrument (un instrument à miroirs lit le double).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the vernier&apos;s step in seconds of arc, 60, 30, 20, 15, 10 or 6 (default 60); 3600 / step must be a multiple of --div, and the vernier no longer than the scale reads.</source>
        <translation>Sur mesure (implique --exact) : le pas du vernier en secondes d&apos;arc, 60, 30, 20, 15, 10 ou 6 (par défaut 60) ; 3600 / pas doit être un multiple de --div, et le vernier pas plus long que ce que lit l&apos;échelle.</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the arc in whole degrees and beside it a micrometer drum of 60 one-minute ticks, on or off (default off).</source>
        <translation>Sur mesure (on implique --exact) : l&apos;arc en degrés entiers et à côté un tambour micrométrique de 60 traits d&apos;une minute, on ou off (par défaut off).</translation>
    </message>
    <message>
        <source>With --drum on: the drum&apos;s diameter in millimetres, 10-500 (default 40).</source>
        <translation>Avec --drum on : le diamètre du tambour en millimètres, 10-500 (par défaut 40).</translation>
    </message>
    <message>
        <source>With --drum on: a fixed vernier reading the drum to 0.2 or 0.1 minutes (default none).</source>
        <translation>Avec --drum on : un vernier fixe qui lit le tambour à 0.2 ou 0.1 minute (par défaut aucun).</translation>
    </message>
    <message>
        <source>TrueType face of the labels (default Arial).</source>
        <translation>Police TrueType des étiquettes (par défaut Arial).</translation>
    </message>
    <message>
        <source>Label size in points (default 6).</source>
        <translation>Taille des étiquettes en points (par défaut 6).</translation>
    </message>
    <message>
        <source>Made to measure (band implies --exact): the whole page about the arc&apos;s centre, or the graduated band alone (arc, ticks, labels, vernier and a stub of each end radial with the radius and the way to the centre), turned to the angle that gives the largest radius, or tiled at the radius given (default page). Try: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</source>
        <translation>Sur mesure (band implique --exact) : la page entière autour du centre de l&apos;arc, ou la seule bande graduée (arc, traits, étiquettes, vernier et un bout de chaque rayon d&apos;extrémité avec le rayon et le chemin du centre), tournée à l&apos;angle qui donne le plus grand rayon, ou découpée en pages au rayon donné (par défaut page). Essayez : --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</translation>
    </message>
    <message>
        <source>Made to measure (on and only imply --exact): the vernier drawn a second time on the same radius beyond the arc&apos;s end, with its index mark, a label and an outline to cut it out along (layer cut), to glue on the index arm; only leaves the arc&apos;s own out (default off).</source>
        <translation>Sur mesure (on et only impliquent --exact) : le vernier dessiné une seconde fois sur le même rayon au-delà de la fin de l&apos;arc, avec son trait d&apos;index, une étiquette et un contour pour le découper (calque cut), à coller sur l&apos;alidade ; only omet celui de l&apos;arc (par défaut off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the outline of the band, two arcs and two radial ends 2 mm around its ink, to cut it out along: dashed on paper, a hairline with --hairline, layer cut (default off).</source>
        <translation>Sur mesure (on implique --exact) : le contour de la bande, deux arcs et deux bouts radiaux à 2 mm autour de son encre, pour la découper : en tirets sur le papier, un trait fin avec --hairline, calque cut (par défaut off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the whole page mirror-reversed left to right, labels and check ruler included, for a toner transfer or a film printed on its back, on or off (default off).</source>
        <translation>Sur mesure (on implique --exact) : la page entière inversée de gauche à droite, étiquettes et règle de contrôle comprises, pour un transfert de toner ou un film imprimé sur son envers, on ou off (par défaut off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): white ink on a page black up to the edge of the printable area, the check ruler too, for a photo-etching mask, on or off (default off; not for dxf).</source>
        <translation>Sur mesure (on implique --exact) : encre blanche sur une page noire jusqu&apos;au bord de la zone imprimable, la règle de contrôle aussi, pour un masque de photogravure, on ou off (par défaut off ; pas pour dxf).</translation>
    </message>
    <message>
        <source>Made to measure: the printer&apos;s correction across, the true length of the calibration page&apos;s horizontal bar over the printed one, 0.9-1.1 (default 1); the drawing is multiplied by it about the centre of the printable area, and every file keeps the paper&apos;s size.</source>
        <translation>Sur mesure : la correction horizontale de l&apos;imprimante, la longueur réelle de la barre horizontale de la page d&apos;étalonnage divisée par la longueur imprimée, 0.9-1.1 (par défaut 1) ; le dessin est multiplié par elle autour du centre de la zone imprimable, et chaque fichier garde la taille du papier.</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>graduator-export: warning: %1</source>
        <translation>graduator-export : avertissement : %1</translation>
    </message>
    <message>
        <source>--instrument accepts %1, not %2</source>
        <translation>--instrument accepte %1, pas %2</translation>
    </message>
    <message>
        <source>--paper accepts a page size name such as A4, Letter, A3, A5, Legal or Tabloid, not %1</source>
        <translation>--paper accepte un nom de format de page comme A4, Letter, A3, A5, Legal ou Tabloid, pas %1</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; is not installed; the labels are drawn in &quot;%2&quot;</source>
        <translation>la police « %1 » n&apos;est pas installée ; les étiquettes sont dessinées en « %2 »</translation>
    </message>
    <message>
        <source>a face name cannot hold a control character (a line break, a tab)</source>
        <translation>un nom de police ne peut pas contenir de caractère de contrôle (saut de ligne, tabulation)</translation>
    </message>
    <message>
        <source>the classic SVG names the face as Qt&apos;s SVG writer gives it, unescaped, so the name cannot hold &quot;, &amp; or &lt;: choose another face, or --exact</source>
        <translation>le SVG classique écrit le nom de la police tel que le donne le générateur SVG de Qt, sans échappement, le nom ne peut donc contenir ni &quot;, ni &amp; ni &lt; : choisissez une autre police, ou --exact</translation>
    </message>
    <message>
        <source>Cannot use the face &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;utiliser la police « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paysage</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 portrait</translation>
    </message>
    <message>
        <source>the scale takes %1 pages (%2 × %3) on %4</source>
        <translation>l&apos;échelle occupe %1 pages (%2 × %3) sur %4</translation>
    </message>
    <message>
        <source>; the file holds the pages&apos; assembled sheet of %1 × %2 mm</source>
        <translation>; le fichier contient la feuille assemblée des pages, de %1 × %2 mm</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is too large to allocate: choose a smaller --width or --height, or the svg or pdf format</source>
        <translation>L&apos;image de %1 x %2 pixels est trop grande pour être allouée : choisissez un --width ou un --height plus petit, ou le format svg ou pdf</translation>
    </message>
    <message>
        <source>%1 needs --drum on</source>
        <translation>%1 demande --drum on</translation>
    </message>
    <message>
        <source> (for a hairline give --hairline)</source>
        <translation> (pour un trait fin, donnez --hairline)</translation>
    </message>
    <message>
        <source>a line of 0.001 mm does not show in an image</source>
        <translation>un trait de 0.001 mm ne se voit pas dans une image</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing; a dxf is always made to measure</source>
        <translation>--%1 appartient au dessin classique en pixels ; un dxf est toujours sur mesure</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing and does not apply with --exact (the page and --radius-mm set the size)</source>
        <translation>--%1 appartient au dessin classique en pixels et ne s&apos;applique pas avec --exact (la page et --radius-mm fixent la taille)</translation>
    </message>
    <message>
        <source>--%1 applies only to the made-to-measure drawing (--exact or --radius-mm)</source>
        <translation>--%1 ne s&apos;applique qu&apos;au dessin sur mesure (--exact ou --radius-mm)</translation>
    </message>
    <message>
        <source>--%1 does not apply to pdf: the page sets it (choose it with --paper and --orientation)</source>
        <translation>--%1 ne s&apos;applique pas au pdf : la page le fixe (choisissez-la avec --paper et --orientation)</translation>
    </message>
    <message>
        <source>--%1 applies only to --format pdf or the made-to-measure drawing</source>
        <translation>--%1 ne s&apos;applique qu&apos;à --format pdf ou au dessin sur mesure</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2: %3</source>
        <translation>--%1 ne s&apos;applique pas à %2 : %3</translation>
    </message>
    <message>
        <source>--%1 applies only to %2</source>
        <translation>--%1 ne s&apos;applique qu&apos;à %2</translation>
    </message>
    <message>
        <source>Draws one instrument scale without a window, with the settings the preview would use, as a drawing trace, a PNG image, an SVG drawing, a PDF page printed as the window prints it, or a DXF drawing for a laser or an engraver (always made to measure).</source>
        <translation>Dessine une échelle d&apos;instrument sans fenêtre, avec les réglages qu&apos;utiliserait l&apos;aperçu, en trace de dessin, image PNG, dessin SVG, page PDF imprimée comme l&apos;imprime la fenêtre, ou dessin DXF pour laser ou graveuse (toujours sur mesure).</translation>
    </message>
    <message>
        <source>--hairline and --line-width-mm both set the line width</source>
        <translation>--hairline et --line-width-mm fixent tous deux l&apos;épaisseur de trait</translation>
    </message>
    <message>
        <source>--div does not apply with --drum on: the arc reads whole degrees, the drum the minutes</source>
        <translation>--div ne s&apos;applique pas avec --drum on : l&apos;arc donne les degrés entiers, le tambour les minutes</translation>
    </message>
    <message>
        <source>--calibration-page is written as pdf only</source>
        <translation>--calibration-page ne s&apos;écrit qu&apos;en pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to --calibration-page, which takes only -o, --paper and --orientation</source>
        <translation>--%1 ne s&apos;applique pas à --calibration-page, qui n&apos;accepte que -o, --paper et --orientation</translation>
    </message>
    <message>
        <source>--calibration-page needs -o/--output: give the pdf to write</source>
        <translation>--calibration-page demande -o/--output : donnez le pdf à écrire</translation>
    </message>
    <message>
        <source>--scale needs a file name</source>
        <translation>--scale demande un nom de fichier</translation>
    </message>
    <message>
        <source>-o/--output needs a file name</source>
        <translation>-o/--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>--save-scale needs a file name</source>
        <translation>--save-scale demande un nom de fichier</translation>
    </message>
    <message>
        <source>-o/--output is required for png, svg, pdf and dxf: give the file to write</source>
        <translation>-o/--output est obligatoire pour png, svg, pdf et dxf : donnez le fichier à écrire</translation>
    </message>
    <message>
        <source>unexpected argument %1; every setting is an option</source>
        <translation>argument inattendu %1 ; chaque réglage est une option</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF printer failed (%2)</source>
        <translation>Impossible d&apos;écrire %1 : l&apos;imprimante PDF a échoué (%2)</translation>
    </message>
    <message>
        <source>the drum has no room beside the arc and takes a page of its own, page %1</source>
        <translation>le tambour n&apos;a pas de place à côté de l&apos;arc et occupe une page à lui, la page %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is larger than a PNG can hold (%3 pixels a side): choose a smaller --dpi, --paper or --radius-mm</source>
        <translation>L&apos;image de %1 x %2 pixels dépasse ce que peut contenir un PNG (%3 pixels par côté) : choisissez un --dpi, un --paper ou un --radius-mm plus petit</translation>
    </message>
    <message>
        <source>the PNG encoder failed</source>
        <translation>l&apos;encodeur PNG a échoué</translation>
    </message>
    <message>
        <source>no memory for a band of %1 x %2 pixels</source>
        <translation>pas de mémoire pour une bande de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Cannot write the trace to standard output: %1</source>
        <translation>Impossible d&apos;écrire la trace sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Try &apos;graduator-export --help&apos; for the options.</source>
        <translation>Essayez « graduator-export --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Out of memory while drawing: choose a smaller size or resolution</source>
        <translation>Mémoire épuisée pendant le dessin : choisissez une taille ou une résolution plus petite</translation>
    </message>
    <message>
        <source>a dxf is geometry for a cutter, with no ink or page to invert</source>
        <translation>un dxf est de la géométrie pour une machine de découpe, sans encre ni page à inverser</translation>
    </message>
</context>
<context>
    <name>Font</name>
    <message>
        <source>No TrueType font is installed, so no label of the scale can be drawn: install one, such as the Debian package fonts-liberation2</source>
        <translation>Aucune police TrueType n&apos;est installée, aucune étiquette de l&apos;échelle ne peut donc être dessinée : installez-en une, par exemple le paquet Debian fonts-liberation2</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Graduator user guide</source>
        <translation>Guide de l&apos;utilisateur de Graduator</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Draws, prints and exports the graduated arc and the vernier of a home-built sextant, quadrant, octant or CD sextant.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Built with Qt %3, running on Qt %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Dessine, imprime et exporte l&apos;arc gradué et le vernier d&apos;un sextant, d&apos;un quadrant, d&apos;un octant ou d&apos;un sextant CD de fabrication maison.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure. Il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Compilé avec Qt %3, exécuté avec Qt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;About Graduator</source>
        <translation>À &amp;propos de Graduator</translation>
    </message>
    <message>
        <source>About Graduator</source>
        <translation>À propos de Graduator</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
</context>
<context>
    <name>LastingSettings</name>
    <message>
        <source>graduator: warning: %1</source>
        <translation>graduator : avertissement : %1</translation>
    </message>
    <message>
        <source>ignoring the settings in %1: it is not a regular file; nothing will be kept</source>
        <translation>les réglages de %1 sont ignorés : ce n&apos;est pas un fichier ordinaire ; rien ne sera conservé</translation>
    </message>
    <message>
        <source>ignoring damaged settings in %1%2; using the defaults</source>
        <translation>les réglages endommagés de %1%2 sont ignorés ; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>Could not save the settings in %1 (is its folder read-only?); printer calibrations and recent files will not be kept</source>
        <translation>Impossible d&apos;enregistrer les réglages dans %1 (son dossier est-il en lecture seule ?) ; les étalonnages d&apos;imprimante et les fichiers récents ne seront pas conservés</translation>
    </message>
</context>
<context>
    <name>Legibility</name>
    <message>
        <source>one minute on the drum</source>
        <translation>une minute sur le tambour</translation>
    </message>
    <message>
        <source>one %1′ step of the drum&apos;s vernier</source>
        <translation>un pas de %1′ du vernier du tambour</translation>
    </message>
    <message>
        <source>one minute of reading on the arc</source>
        <translation>une minute de lecture sur l&apos;arc</translation>
    </message>
    <message>
        <source>one %1″ step of reading on the arc</source>
        <translation>un pas de lecture de %1″ sur l&apos;arc</translation>
    </message>
    <message>
        <source>At %1 dpi the pixel grid moves vernier readings by up to %2′. Use Made to measure for an exact scale.</source>
        <translation>À %1 ppp la grille de pixels déplace les lectures du vernier jusqu&apos;à %2′. Utilisez Sur mesure pour une échelle exacte.</translation>
    </message>
    <message>
        <source>At %1 dpi %2 is %3 µm on paper, %4 dot</source>
        <translation>À %1 ppp, %2 mesure %3 µm sur le papier, %4 point</translation>
    </message>
    <message>
        <source>print it at %1 dpi or more</source>
        <translation>imprimez-la à %1 ppp ou plus</translation>
    </message>
    <message>
        <source> The CD&apos;s disc has a fixed size: %1.</source>
        <translation> Le disque du CD a une taille fixe : %1.</translation>
    </message>
    <message>
        <source> It spans two dots on a drum of %1 mm across.</source>
        <translation> Cette longueur couvre deux points sur un tambour de %1 mm de diamètre.</translation>
    </message>
    <message>
        <source> It spans two dots from a radius of %1 mm.</source>
        <translation> Cette longueur couvre deux points à partir d&apos;un rayon de %1 mm.</translation>
    </message>
    <message>
        <source>: the printer&apos;s dot grid can move a reading by more than a quarter of the step.</source>
        <translation>: la grille de points de l&apos;imprimante peut déplacer une lecture de plus d&apos;un quart du pas.</translation>
    </message>
    <message>
        <source>the main scale</source>
        <translation>l&apos;échelle principale</translation>
    </message>
    <message>
        <source>the vernier</source>
        <translation>le vernier</translation>
    </message>
    <message>
        <source>the drum</source>
        <translation>le tambour</translation>
    </message>
    <message>
        <source>the drum&apos;s vernier</source>
        <translation>le vernier du tambour</translation>
    </message>
    <message>
        <source>, or a larger drum</source>
        <translation>, ou un tambour plus grand</translation>
    </message>
    <message>
        <source>, or a larger radius</source>
        <translation>, ou un rayon plus grand</translation>
    </message>
    <message>
        <source>The %1 µm lines run together on %2: its nearest ticks leave %3 µm of paper between them, less than three line widths. Draw lines of %4 µm or less%5.</source>
        <translation>Les traits de %1 µm se confondent sur %2 : ses graduations les plus proches laissent %3 µm de papier entre elles, moins de trois largeurs de trait. Tracez des traits de %4 µm ou moins%5.</translation>
    </message>
    <message>
        <source>only its A is labelled</source>
        <translation>seul son A est numéroté</translation>
    </message>
    <message>
        <source>it is labelled every %1′ instead of every %2′, in %3 points</source>
        <translation>il est numéroté toutes les %1′ au lieu de toutes les %2′, en %3 points</translation>
    </message>
    <message>
        <source>its labels are %1 points instead of %2</source>
        <translation>ses nombres font %1 points au lieu de %2</translation>
    </message>
    <message>
        <source>The vernier&apos;s divisions are short for its labels: %1.</source>
        <translation>Les divisions du vernier sont courtes pour ses nombres : %1.</translation>
    </message>
    <message>
        <source>only its ends are labelled, in %1 points</source>
        <translation>seules ses extrémités sont numérotées, en %1 points</translation>
    </message>
    <message>
        <source>it is labelled every %1° instead of every %2°, in %3 points</source>
        <translation>elle est numérotée tous les %1° au lieu de tous les %2°, en %3 points</translation>
    </message>
    <message>
        <source>The scale&apos;s divisions are short for its labels: %1.</source>
        <translation>Les divisions de l&apos;échelle sont courtes pour ses nombres : %1.</translation>
    </message>
    <message>
        <source>only its 1′ is labelled</source>
        <translation>seul son 1′ est numéroté</translation>
    </message>
    <message>
        <source>The drum&apos;s vernier divisions are short for its labels: %1.</source>
        <translation>Les divisions du vernier du tambour sont courtes pour ses nombres : %1.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <translation>le disque est plein (%1)</translation>
    </message>
    <message>
        <source>the disk quota is used up (%1)</source>
        <translation>le quota disque est épuisé (%1)</translation>
    </message>
    <message>
        <source>the file is larger than this process may write (%1)</source>
        <translation>le fichier dépasse ce que ce processus peut écrire (%1)</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>its links lead round in a loop, or are too many to follow</source>
        <translation>ses liens tournent en boucle, ou sont trop nombreux pour être suivis</translation>
    </message>
    <message>
        <source>the system does not let this user follow the link (%1); a link that another user made in a shared folder such as /tmp is followed by its owner only</source>
        <translation>le système ne laisse pas cet utilisateur suivre le lien (%1) ; un lien qu&apos;un autre utilisateur a créé dans un dossier partagé comme /tmp n&apos;est suivi que par son propriétaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1 may not be written (%2)</source>
        <translation>%1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>the file the link leads to</source>
        <translation>le fichier vers lequel mène le lien</translation>
    </message>
    <message>
        <source>the existing file</source>
        <translation>le fichier existant</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>rien n&apos;a pu être écrit</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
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
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>band</source>
        <translation>bande</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>pièce du vernier</translation>
    </message>
    <message>
        <source>vernier piece only</source>
        <translation>pièce du vernier seule</translation>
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
        <translation>Impossible d&apos;écrire %1 : l&apos;imprimante PDF n&apos;a pas pu écrire toute la page (le disque du dossier temporaire est-il plein ?)</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>Cannot finish the PDF file %1: %2</source>
        <translation>Impossible de terminer le fichier PDF %1 : %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;</source>
        <translation>L&apos;impression n&apos;a pas pu démarrer dans le fichier « %1 »</translation>
    </message>
    <message>
        <source>No job to add a page to</source>
        <translation>Aucune tâche à laquelle ajouter une page</translation>
    </message>
    <message>
        <source>The printer cannot print more than one page</source>
        <translation>L&apos;imprimante ne peut pas imprimer plus d&apos;une page</translation>
    </message>
    <message>
        <source>The printer could not start the job</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer la tâche</translation>
    </message>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>L&apos;impression n&apos;a pas pu démarrer dans le fichier « %1 »<byte value="xd"/>
Cliquez sur « choose Printer.. » et choisissez une autre imprimante ou un autre fichier</translation>
    </message>
    <message>
        <source>Printing could not start on the printer &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>L&apos;impression n&apos;a pas pu démarrer sur l&apos;imprimante « %1 »<byte value="xd"/>
Cliquez sur « choose Printer.. » et choisissez une autre imprimante ou un autre fichier</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>L&apos;imprimante « %1 » n&apos;accepte pas de tâches</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: a job sent to it would wait, held, until the printer is started again</source>
        <translation>L&apos;imprimante « %1 » est arrêtée : une tâche qui lui serait envoyée attendrait, retenue, jusqu&apos;au redémarrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job</source>
        <translation>L&apos;imprimante « %1 » a refusé la tâche</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; failed</source>
        <translation>La tâche sur l&apos;imprimante « %1 » a échoué</translation>
    </message>
    <message>
        <source>There is no printer to print on<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose a printer, or choose &quot;Print to File&quot; there and give the file a name</source>
        <translation>Il n&apos;y a aucune imprimante sur laquelle imprimer<byte value="xd"/>
Cliquez sur « choose Printer.. » et choisissez une imprimante, ou choisissez-y « Imprimer dans un fichier » et donnez un nom au fichier</translation>
    </message>
    <message>
        <source>The print system could not be loaded to send the job to the printer &quot;%1&quot;</source>
        <translation>Le système d&apos;impression n&apos;a pas pu être chargé pour envoyer la tâche à l&apos;imprimante « %1 »</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>corrected for this printer: x %1, y %2</source>
        <translation>corrigé pour cette imprimante : x %1, y %2</translation>
    </message>
    <message>
        <source>A correction of x %1, y %2 is outside %3 to %4: the page was probably scaled to fit: print at 100 %</source>
        <translation>Une correction de x %1, y %2 est hors de %3 à %4 : la page a probablement été mise à l&apos;échelle : imprimez à 100 %</translation>
    </message>
</context>
<context>
    <name>ScaleChecks</name>
    <message>
        <source>%1 needs a face name</source>
        <translation>%1 demande un nom de police</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees, the drum the minutes</source>
        <translation>%1 ne s&apos;applique pas avec %2 activé : l&apos;arc donne les degrés entiers, le tambour les minutes</translation>
    </message>
    <message>
        <source>%1 %2 cannot be built with %3 %4: the vernier would need %5 / %4 divisions, not a whole number (choose a %3 that divides %5)</source>
        <translation>%1 %2 ne peut pas être construit avec %3 %4 : le vernier demanderait %5 / %4 divisions, pas un nombre entier (choisissez pour %3 un diviseur de %5)</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it is drawn at its real size</source>
        <translation>%1 ne s&apos;applique pas à la disposition CD : elle est dessinée à sa taille réelle</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it keeps its own arc and vernier</source>
        <translation>%1 ne s&apos;applique pas à la disposition CD : elle garde son propre arc et son vernier</translation>
    </message>
    <message>
        <source>%1 %2 reads 0 to %3 degrees: the reading range must be whole degrees (the arc doubles it on a mirror instrument)</source>
        <translation>%1 %2 lit de 0 à %3 degrés : la plage de lecture doit être en degrés entiers (l&apos;arc la double sur un instrument à miroirs)</translation>
    </message>
    <message>
        <source>the vernier of %1 %2 with %3 %4 has %5 divisions spanning %6 degrees, longer than the %7 degrees the scale reads (choose a larger %1 or %3)</source>
        <translation>le vernier de %1 %2 avec %3 %4 a %5 divisions sur %6 degrés, plus que les %7 degrés que lit l&apos;échelle (choisissez une valeur plus grande de %1 ou de %3)</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw a CD sextant: it needs at least 2 pixels per inch</source>
        <translation>%1 %2 ne laisse pas la place de dessiner un sextant CD : il faut au moins 2 pixels par pouce</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw on %3 x %4 pixels: it must be less than %5</source>
        <translation>%1 %2 ne laisse pas de place pour dessiner sur %3 x %4 pixels : la valeur doit être inférieure à %5</translation>
    </message>
    <message>
        <source>The default centre radius, %1 (10% of the smaller side),</source>
        <translation>Le rayon du centre par défaut, %1 (10% du plus petit côté),</translation>
    </message>
    <message>
        <source>%1 leaves no room for the arc: it must be less than the %2 pixels of height inside the margins (choose a smaller %3 or %4)</source>
        <translation>%1 ne laisse pas de place pour l&apos;arc : la valeur doit être inférieure aux %2 pixels de hauteur entre les marges (choisissez une valeur plus petite de %3 ou de %4)</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>instrument</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>miroirs</translation>
    </message>
    <message>
        <source>vernier</source>
        <translation>vernier</translation>
    </message>
    <message>
        <source>divisions per degree</source>
        <translation>divisions par degré</translation>
    </message>
    <message>
        <source>CD layout</source>
        <translation>disposition CD</translation>
    </message>
    <message>
        <source>font</source>
        <translation>police</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>taille de police</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>radius (mm)</source>
        <translation>rayon (mm)</translation>
    </message>
    <message>
        <source>line width (mm)</source>
        <translation>épaisseur de trait (mm)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>check ruler</source>
        <translation>règle de contrôle</translation>
    </message>
    <message>
        <source>tiling</source>
        <translation>découpage en pages</translation>
    </message>
    <message>
        <source>printer correction across</source>
        <translation>correction horizontale de l&apos;imprimante</translation>
    </message>
    <message>
        <source>printer correction down</source>
        <translation>correction verticale de l&apos;imprimante</translation>
    </message>
    <message>
        <source>arc span (degrees)</source>
        <translation>étendue de l&apos;arc (degrés)</translation>
    </message>
    <message>
        <source>vernier step (seconds)</source>
        <translation>pas du vernier (secondes)</translation>
    </message>
    <message>
        <source>drum</source>
        <translation>tambour</translation>
    </message>
    <message>
        <source>drum diameter (mm)</source>
        <translation>diamètre du tambour (mm)</translation>
    </message>
    <message>
        <source>drum vernier</source>
        <translation>vernier du tambour</translation>
    </message>
    <message>
        <source>paper</source>
        <translation>papier</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>orientation</translation>
    </message>
    <message>
        <source>image width</source>
        <translation>largeur de l&apos;image</translation>
    </message>
    <message>
        <source>image height</source>
        <translation>hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>marge</translation>
    </message>
    <message>
        <source>centre radius</source>
        <translation>rayon du centre</translation>
    </message>
    <message>
        <source>resolution (dpi)</source>
        <translation>résolution (ppp)</translation>
    </message>
    <message>
        <source>%1 %2 does not divide 60: the vernier reads to %3 minutes, not to one minute</source>
        <translation>%1 %2 ne divise pas 60 : le vernier lit à %3 minutes près, pas à la minute</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>un nombre entier %1</translation>
    </message>
    <message>
        <source>a length in millimetres %1</source>
        <translation>une longueur en millimètres %1</translation>
    </message>
    <message>
        <source>an arc in degrees %1</source>
        <translation>un arc en degrés %1</translation>
    </message>
    <message>
        <source>a factor %1 (the true length over the measured one)</source>
        <translation>un facteur %1 (la longueur réelle divisée par la longueur mesurée)</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <translation>%1 accepte %2, pas %3</translation>
    </message>
    <message>
        <source>60, 30, 20, 15, 10 or 6 seconds of arc</source>
        <translation>60, 30, 20, 15, 10 ou 6 secondes d&apos;arc</translation>
    </message>
    <message>
        <source>0.2 or 0.1 (minutes)</source>
        <translation>0.2 ou 0.1 (minutes)</translation>
    </message>
    <message>
        <source>: the page was probably scaled to fit: print at 100 %</source>
        <translation>: la page a probablement été mise à l&apos;échelle : imprimez à 100 %</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout, which is drawn as its disc at its real size</source>
        <translation>%1 ne s&apos;applique pas à la disposition CD, dessinée comme son disque en vraie grandeur</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees and has no vernier</source>
        <translation>%1 ne s&apos;applique pas avec %2 on : l&apos;arc se lit en degrés entiers et n&apos;a pas de vernier</translation>
    </message>
    <message>
        <source>%1 needs the vernier: turn %2 on</source>
        <translation>%1 a besoin du vernier : activez %2</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>disposition</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>pièce du vernier</translation>
    </message>
    <message>
        <source>cut lines</source>
        <translation>lignes de découpe</translation>
    </message>
    <message>
        <source>reversed page</source>
        <translation>page inversée</translation>
    </message>
    <message>
        <source>negative page</source>
        <translation>page en négatif</translation>
    </message>
</context>
<context>
    <name>ScaleDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: %2</source>
        <translation>%1 contient une échelle qui ne peut pas être dessinée : %2</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: the instrument %2 is none of %3</source>
        <translation>%1 contient une échelle qui ne peut pas être dessinée : l&apos;instrument %2 n&apos;est aucun de %3</translation>
    </message>
</context>
<context>
    <name>ScaleFile</name>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not %3</source>
        <translation>« %1 » doit être %2, pas %3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a number or &quot;%1&quot;</source>
        <translation>un nombre ou « %1 »</translation>
    </message>
    <message>
        <source>a number from 0 to 255</source>
        <translation>un nombre de 0 à 255</translation>
    </message>
    <message>
        <source>a colour such as &quot;#000000&quot;</source>
        <translation>une couleur comme « #000000 »</translation>
    </message>
    <message>
        <source>a page size name such as &quot;A4&quot; or &quot;Letter&quot;</source>
        <translation>un nom de format de page comme « A4 » ou « Letter »</translation>
    </message>
    <message>
        <source>a face name</source>
        <translation>un nom de police</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé : %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it holds no settings</source>
        <translation>%1 n&apos;est pas un fichier d&apos;échelle Graduator : il ne contient aucun réglage</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: its &quot;format&quot; is %2, not &quot;%3&quot;</source>
        <translation>%1 n&apos;est pas un fichier d&apos;échelle Graduator : son « format » est %2, pas « %3 »</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1</source>
        <translation>sa « version » est %1, pas un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>%1 is a scale file of version %2, newer than this Graduator reads (version %3): open it with a newer Graduator</source>
        <translation>%1 est un fichier d&apos;échelle de version %2, plus récente que celle que lit ce Graduator (version %3) : ouvrez-le avec un Graduator plus récent</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is unknown and ignored</source>
        <translation>%1 : le réglage « %2 » est inconnu et ignoré</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it is larger than %2 bytes</source>
        <translation>%1 n&apos;est pas un fichier d&apos;échelle Graduator : il dépasse %2 octets</translation>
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
        <translation>Vernier</translation>
    </message>
    <message>
        <source>centre this way</source>
        <translation>centre par ici</translation>
    </message>
</context>
<context>
    <name>ScaleWords</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>StrokeFont</name>
    <message>
        <source>The single-stroke font &quot;%1&quot; cannot be loaded: install the package hershey-fonts-data</source>
        <translation>La police à trait simple « %1 » ne peut pas être chargée : installez le paquet hershey-fonts-data</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Calibrate printer</source>
        <translation>Étalonner l&apos;imprimante</translation>
    </message>
    <message>
        <source>Measure the two bars of the calibration page printed on %1 with a steel rule, from 0 to the last tick, and enter what you measured.</source>
        <translation>Mesurez au réglet en acier les deux barres de la page d&apos;étalonnage imprimée sur %1, de 0 au dernier trait, et saisissez ce que vous avez mesuré.</translation>
    </message>
    <message>
        <source>Horizontal bar (%1 mm):</source>
        <translation>Barre horizontale (%1 mm) :</translation>
    </message>
    <message>
        <source>Vertical bar (%1 mm):</source>
        <translation>Barre verticale (%1 mm) :</translation>
    </message>
    <message>
        <source>Measured horizontal bar</source>
        <translation>Barre horizontale mesurée</translation>
    </message>
    <message>
        <source>The length of the horizontal bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>La longueur de la barre horizontale telle que la mesure votre réglet en acier, de 0 au dernier trait ; imprimée juste, elle fait %1 mm</translation>
    </message>
    <message>
        <source>Measured vertical bar</source>
        <translation>Barre verticale mesurée</translation>
    </message>
    <message>
        <source>The length of the vertical bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>La longueur de la barre verticale telle que la mesure votre réglet en acier, de 0 au dernier trait ; imprimée juste, elle fait %1 mm</translation>
    </message>
    <message>
        <source>Why the lengths are refused</source>
        <translation>Pourquoi les longueurs sont refusées</translation>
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
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur...</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The TrueType faces installed; the scale&apos;s numbers are drawn in the one chosen</source>
        <translation>Les polices TrueType installées ; les nombres de l&apos;échelle sont dessinés dans celle choisie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Regular, italic, bold or bold italic</source>
        <translation>Normal, italique, gras ou gras italique</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Taille en points</translation>
    </message>
    <message>
        <source>The size of the scale&apos;s numbers</source>
        <translation>La taille des nombres de l&apos;échelle</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Underline the scale&apos;s numbers</source>
        <translation>Souligner les nombres de l&apos;échelle</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Strike the scale&apos;s numbers through</source>
        <translation>Barrer les nombres de l&apos;échelle</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Choose the colour of the scale&apos;s numbers</source>
        <translation>Choisir la couleur des nombres de l&apos;échelle</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Aperçu de la police</translation>
    </message>
</context>
<context>
    <name>TFormGraduator</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>É&amp;chelle</translation>
    </message>
    <message>
        <source>&amp;Classic (pixel grid)</source>
        <translation>&amp;Classique (grille de pixels)</translation>
    </message>
    <message>
        <source>&amp;Made to measure</source>
        <translation>&amp;Sur mesure</translation>
    </message>
    <message>
        <source>&amp;Radius…</source>
        <translation>&amp;Rayon…</translation>
    </message>
    <message>
        <source>&amp;Line width…</source>
        <translation>&amp;Épaisseur de trait…</translation>
    </message>
    <message>
        <source>&amp;Arc span…</source>
        <translation>É&amp;tendue de l&apos;arc…</translation>
    </message>
    <message>
        <source>Chec&amp;k ruler</source>
        <translation>Rè&amp;gle de contrôle</translation>
    </message>
    <message>
        <source>Made-to-measure &amp;settings…</source>
        <translation>Réglages sur &amp;mesure…</translation>
    </message>
    <message>
        <source>&amp;Font…</source>
        <translation>&amp;Police…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Graduator scale (*.%1)</source>
        <translation>Échelle Graduator (*.%1)</translation>
    </message>
    <message>
        <source>Save the scale</source>
        <translation>Enregistrer l&apos;échelle</translation>
    </message>
    <message>
        <source>Open a scale</source>
        <translation>Ouvrir une échelle</translation>
    </message>
    <message>
        <source>The scale &quot;%1&quot; has changes that are not saved.</source>
        <translation>L&apos;échelle « %1 » a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>No recent scales</source>
        <translation>Aucune échelle récente</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Épaisseur de trait</translation>
    </message>
    <message>
        <source>Line width of the scale:</source>
        <translation>Épaisseur de trait de l&apos;échelle :</translation>
    </message>
    <message>
        <source>Arc span</source>
        <translation>Étendue de l&apos;arc</translation>
    </message>
    <message>
        <source>Arc drawn, in degrees (made to measure; %1 is the instrument&apos;s own):</source>
        <translation>Arc dessiné, en degrés (sur mesure ; %1 est celui de l&apos;instrument) :</translation>
    </message>
    <message>
        <source>Free to use, copy and share. The scale is drawn with care but comes without any warranty: check it against a known instrument before you trust it for navigation.</source>
        <translation>Libre d&apos;utiliser, copier et partager. L&apos;échelle est dessinée avec soin mais sans garantie : vérifiez-la sur un instrument connu avant de vous y fier pour naviguer.</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paysage</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 portrait</translation>
    </message>
    <message>
        <source>Write the calibration page to</source>
        <translation>Écrire la page d&apos;étalonnage dans</translation>
    </message>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>Page PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Made-to-measure settings</source>
        <translation>Réglages sur mesure</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Sextant à miroirs</translation>
    </message>
    <message>
        <source>Instrument type</source>
        <translation>Type d&apos;instrument</translation>
    </message>
    <message>
        <source>The arc of the instrument: sextant 60°, quadrant 90° or octant 45°</source>
        <translation>L&apos;arc de l&apos;instrument : sextant 60°, quadrant 90° ou octant 45°</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>Sextant CD</translation>
    </message>
    <message>
        <source>Lay the scale out for a sextant built on a compact disc, at its real size</source>
        <translation>Disposer l&apos;échelle pour un sextant construit sur un disque compact, à sa taille réelle</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Choose the TrueType face, size and style of the scale&apos;s numbers</source>
        <translation>Choisir la police TrueType, la taille et le style des nombres de l&apos;échelle</translation>
    </message>
    <message>
        <source>Paint vernier</source>
        <translation>Dessiner le vernier</translation>
    </message>
    <message>
        <source>Add the vernier that reads the scale to one minute of arc</source>
        <translation>Ajouter le vernier qui lit l&apos;échelle à une minute d&apos;arc près</translation>
    </message>
    <message>
        <source>Divisions per degree</source>
        <translation>Divisions par degré</translation>
    </message>
    <message>
        <source>How many divisions each degree of the main scale has, from 1 to 4</source>
        <translation>Le nombre de divisions de chaque degré de l&apos;échelle principale, de 1 à 4</translation>
    </message>
    <message>
        <source>Print orientation</source>
        <translation>Orientation d&apos;impression</translation>
    </message>
    <message>
        <source>The paper upright or across, for the printed page</source>
        <translation>Le papier en hauteur ou en largeur, pour la page imprimée</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Print on the paper upright (portrait)</source>
        <translation>Imprimer sur le papier en hauteur (portrait)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Print on the paper across (landscape)</source>
        <translation>Imprimer sur le papier en largeur (paysage)</translation>
    </message>
    <message>
        <source>Print scale</source>
        <translation>Imprimer l&apos;échelle</translation>
    </message>
    <message>
        <source>Print the scale on the chosen printer (Ctrl+P)</source>
        <translation>Imprimer l&apos;échelle sur l&apos;imprimante choisie (Ctrl+P)</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Set up the paper and the page of the current printer</source>
        <translation>Configurer le papier et la page de l&apos;imprimante actuelle</translation>
    </message>
    <message>
        <source>Choose printer</source>
        <translation>Choisir l&apos;imprimante</translation>
    </message>
    <message>
        <source>Choose the printer, or Print to File for a PDF</source>
        <translation>Choisir l&apos;imprimante, ou Imprimer dans un fichier pour obtenir un PDF</translation>
    </message>
    <message>
        <source>Graduator&apos;s web page</source>
        <translation>Page web de Graduator</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Ouvrir %1 dans le navigateur web</translation>
    </message>
    <message>
        <source>Preview of the scale</source>
        <translation>Aperçu de l&apos;échelle</translation>
    </message>
    <message>
        <source>The scale as it prints; made to measure, the wheel zooms, dragging pans and the arrow keys pan once it has the focus</source>
        <translation>L&apos;échelle telle qu&apos;elle s&apos;imprime ; sur mesure, la molette zoome, le glisser déplace et les flèches du clavier déplacent dès qu&apos;il a le focus</translation>
    </message>
    <message>
        <source>Wrote %1, %2, %3</source>
        <translation>Écrit : %1, %2, %3</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Imprimé : %1 sur %2</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Page set-up</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file exported, what its export noted</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TMadeToMeasureDialog</name>
    <message>
        <source>Made-to-measure settings</source>
        <translation>Réglages sur mesure</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Trait fin (0.001 mm) pour la découpe laser</translation>
    </message>
    <message>
        <source>The instrument&apos;s own</source>
        <translation>Celle de l&apos;instrument</translation>
    </message>
    <message>
        <source>Micrometer drum (whole degrees on the arc)</source>
        <translation>Tambour micrométrique (degrés entiers sur l&apos;arc)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>0.2′ (5 divisions)</source>
        <translation>0.2′ (5 divisions)</translation>
    </message>
    <message>
        <source>0.1′ (10 divisions)</source>
        <translation>0.1′ (10 divisions)</translation>
    </message>
    <message>
        <source>100 mm check ruler</source>
        <translation>Règle de contrôle de 100 mm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Contours des glyphes</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Trait simple (gravure)</translation>
    </message>
    <message>
        <source>Larger than the paper: over several pages</source>
        <translation>Plus grand que le papier : sur plusieurs pages</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Arc radius:</source>
        <translation>Rayon de l&apos;arc :</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Épaisseur de trait :</translation>
    </message>
    <message>
        <source>Arc span:</source>
        <translation>Étendue de l&apos;arc :</translation>
    </message>
    <message>
        <source>Vernier step:</source>
        <translation>Pas du vernier :</translation>
    </message>
    <message>
        <source>Drum:</source>
        <translation>Tambour :</translation>
    </message>
    <message>
        <source>Drum diameter:</source>
        <translation>Diamètre du tambour :</translation>
    </message>
    <message>
        <source>Drum vernier:</source>
        <translation>Vernier du tambour :</translation>
    </message>
    <message>
        <source>Check ruler:</source>
        <translation>Règle de contrôle :</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Étiquettes :</translation>
    </message>
    <message>
        <source>Tiling:</source>
        <translation>Découpage :</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>The whole page about the centre</source>
        <translation>La page entière autour du centre</translation>
    </message>
    <message>
        <source>The graduated band alone, as large as the paper allows</source>
        <translation>La seule bande graduée, aussi grande que le papier le permet</translation>
    </message>
    <message>
        <source>Beside the arc&apos;s (to glue on the index arm)</source>
        <translation>À côté de celui de l&apos;arc (à coller sur l&apos;alidade)</translation>
    </message>
    <message>
        <source>Instead of the arc&apos;s</source>
        <translation>À la place de celui de l&apos;arc</translation>
    </message>
    <message>
        <source>Outline the band to cut it out</source>
        <translation>Contourner la bande pour la découper</translation>
    </message>
    <message>
        <source>Mirror-reversed (toner transfer, film)</source>
        <translation>Inversée en miroir (transfert de toner, film)</translation>
    </message>
    <message>
        <source>Negative: white on black (etching mask)</source>
        <translation>Négatif : blanc sur noir (masque de gravure)</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <source>Vernier piece:</source>
        <translation>Pièce du vernier :</translation>
    </message>
    <message>
        <source>Cut lines:</source>
        <translation>Lignes de découpe :</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>Le plus grand rayon auquel toute l&apos;échelle tient dans la zone imprimable</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Rayon personnalisé</translation>
    </message>
    <message>
        <source>Draw the arc at the radius beside</source>
        <translation>Dessiner l&apos;arc au rayon indiqué à côté</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Rayon en millimètres</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm</source>
        <translation>Le rayon de l&apos;arc, de %1 à %2 mm</translation>
    </message>
    <message>
        <source>Line width in millimetres</source>
        <translation>Épaisseur de trait en millimètres</translation>
    </message>
    <message>
        <source>The width of every line, from %1 to %2 mm</source>
        <translation>L&apos;épaisseur de chaque trait, de %1 à %2 mm</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Trait fin</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut</source>
        <translation>Chaque trait large de 0.001 mm, ce que beaucoup de découpeuses laser prennent pour une découpe</translation>
    </message>
    <message>
        <source>Arc span in degrees</source>
        <translation>Étendue de l&apos;arc en degrés</translation>
    </message>
    <message>
        <source>The arc drawn, from %1 to %2 degrees; its reading range must be whole degrees</source>
        <translation>L&apos;arc dessiné, de %1 à %2 degrés ; sa plage de lecture doit être en degrés entiers</translation>
    </message>
    <message>
        <source>The instrument&apos;s own arc</source>
        <translation>L&apos;arc propre à l&apos;instrument</translation>
    </message>
    <message>
        <source>The arc of the chosen instrument type</source>
        <translation>L&apos;arc du type d&apos;instrument choisi</translation>
    </message>
    <message>
        <source>Vernier step</source>
        <translation>Pas du vernier</translation>
    </message>
    <message>
        <source>What the vernier reads to, from one minute down to 6 seconds</source>
        <translation>Ce que lit le vernier, d&apos;une minute jusqu&apos;à 6 secondes</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Tambour micrométrique</translation>
    </message>
    <message>
        <source>Whole degrees on the arc and the minutes on a drum drawn beside it</source>
        <translation>Les degrés entiers sur l&apos;arc et les minutes sur un tambour dessiné à côté</translation>
    </message>
    <message>
        <source>Drum diameter in millimetres</source>
        <translation>Diamètre du tambour en millimètres</translation>
    </message>
    <message>
        <source>The drum&apos;s diameter, from %1 to %2 mm</source>
        <translation>Le diamètre du tambour, de %1 à %2 mm</translation>
    </message>
    <message>
        <source>Drum vernier</source>
        <translation>Vernier du tambour</translation>
    </message>
    <message>
        <source>A fixed vernier beside the drum&apos;s index, to a fifth or a tenth of a minute</source>
        <translation>Un vernier fixe à côté de l&apos;index du tambour, au cinquième ou au dixième de minute</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Règle de contrôle</translation>
    </message>
    <message>
        <source>Bars of 100 mm ticked every millimetre, to check the printed size with a steel rule</source>
        <translation>Des barres de 100 mm graduées au millimètre, pour contrôler la taille imprimée avec un réglet en acier</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>The numbers as text in the font, as the outlines of its glyphs, or as single strokes for engraving</source>
        <translation>Les nombres en texte dans la police, en contours de ses glyphes ou en trait simple pour la gravure</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>A scale larger than the paper is printed over several pages, with register marks to glue them together</source>
        <translation>Une échelle plus grande que le papier est imprimée sur plusieurs pages, avec des repères de montage pour les coller ensemble</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>The whole page about the arc&apos;s centre, or the graduated band alone turned to the largest radius the paper allows</source>
        <translation>La page entière autour du centre de l&apos;arc, ou la seule bande graduée, tournée pour le plus grand rayon que permet le papier</translation>
    </message>
    <message>
        <source>Vernier piece</source>
        <translation>Pièce du vernier</translation>
    </message>
    <message>
        <source>The vernier drawn again as a piece of its own, to cut out and glue on the index arm</source>
        <translation>Le vernier dessiné une seconde fois comme pièce à part, à découper et coller sur l&apos;alidade</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Lignes de découpe</translation>
    </message>
    <message>
        <source>The band&apos;s outline at a margin around the ink, dashed on paper, on the layer cut of a drawing</source>
        <translation>Le contour de la bande à une marge autour de l&apos;encre, en tirets sur papier, sur le calque cut d&apos;un dessin</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Inversée en miroir</translation>
    </message>
    <message>
        <source>The whole page reversed left to right, for toner transfer or printing on the back of a film</source>
        <translation>La page entière inversée de gauche à droite, pour un transfert de toner ou une impression au dos d&apos;un film</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>White lines on a black page, for a photo-etching mask</source>
        <translation>Des traits blancs sur une page noire, pour un masque de photogravure</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The paper the scale is printed on</source>
        <translation>Le papier sur lequel l&apos;échelle est imprimée</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>The paper upright (portrait) or across (landscape)</source>
        <translation>Le papier en hauteur (portrait) ou en largeur (paysage)</translation>
    </message>
    <message>
        <source>Why the settings are refused</source>
        <translation>Pourquoi les réglages sont refusés</translation>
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
        <translation>Le zoom de la page, en proportion de sa taille réelle sur cet écran</translation>
    </message>
    <message>
        <source>Page shown</source>
        <translation>Page affichée</translation>
    </message>
    <message>
        <source>The page of the tiled scale that the preview shows</source>
        <translation>La page de l&apos;échelle découpée que montre l&apos;aperçu</translation>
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
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>Le plus grand rayon auquel toute l&apos;échelle tient dans la zone imprimable</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Rayon personnalisé</translation>
    </message>
    <message>
        <source>Draw the arc at the radius in the field beside, in millimetres</source>
        <translation>Dessiner l&apos;arc au rayon du champ à côté, en millimètres</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Rayon en millimètres</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm; a scale larger than the paper is printed over several pages</source>
        <translation>Le rayon de l&apos;arc, de %1 à %2 mm ; une échelle plus grande que le papier est imprimée sur plusieurs pages</translation>
    </message>
</context>
<context>
    <name>TScaleDocument</name>
    <message>
        <source>%1 on</source>
        <translation>%1 : oui</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 : non</translation>
    </message>
    <message>
        <source>Made to measure</source>
        <translation>Sur mesure</translation>
    </message>
    <message>
        <source>Classic drawing</source>
        <translation>Dessin classique</translation>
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
        <translation>Octant</translation>
    </message>
    <message>
        <source>Instrument %1</source>
        <translation>Instrument %1</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Sextant à miroirs</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>Sextant CD</translation>
    </message>
    <message>
        <source>Vernier</source>
        <translation>Vernier</translation>
    </message>
    <message>
        <source>1 division per degree</source>
        <translation>1 division par degré</translation>
    </message>
    <message>
        <source>%1 divisions per degree</source>
        <translation>%1 divisions par degré</translation>
    </message>
    <message>
        <source>Font %1 %2 pt</source>
        <translation>Police %1 %2 pt</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Règle de contrôle</translation>
    </message>
    <message>
        <source>Radius %1 mm</source>
        <translation>Rayon %1 mm</translation>
    </message>
    <message>
        <source>Radius to fit the page</source>
        <translation>Rayon ajusté à la page</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Trait fin</translation>
    </message>
    <message>
        <source>Line width %1 mm</source>
        <translation>Épaisseur de trait %1 mm</translation>
    </message>
    <message>
        <source>Arc span %1°</source>
        <translation>Étendue de l&apos;arc %1°</translation>
    </message>
    <message>
        <source>Arc span of the instrument</source>
        <translation>Étendue de l&apos;arc de l&apos;instrument</translation>
    </message>
    <message>
        <source>Vernier step %1″</source>
        <translation>Pas du vernier %1″</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Tambour micrométrique</translation>
    </message>
    <message>
        <source>Drum %1 mm</source>
        <translation>Tambour de %1 mm</translation>
    </message>
    <message>
        <source>Labels as glyph outlines</source>
        <translation>Étiquettes en contours de glyphes</translation>
    </message>
    <message>
        <source>Labels in single strokes</source>
        <translation>Étiquettes en trait simple</translation>
    </message>
    <message>
        <source>Labels as text</source>
        <translation>Étiquettes en texte</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation>Papier %1</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Change of the scale</source>
        <translation>Modification de l&apos;échelle</translation>
    </message>
    <message>
        <source>The band alone</source>
        <translation>La seule bande</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>La page entière</translation>
    </message>
    <message>
        <source>Vernier piece beside the arc&apos;s</source>
        <translation>Pièce du vernier à côté de celui de l&apos;arc</translation>
    </message>
    <message>
        <source>Vernier piece instead of the arc&apos;s</source>
        <translation>Pièce du vernier à la place de celui de l&apos;arc</translation>
    </message>
    <message>
        <source>No vernier piece</source>
        <translation>Pas de pièce du vernier</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Lignes de découpe</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Inversée en miroir</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
</context>
<context>
    <name>TileLayout</name>
    <message>
        <source>The printable area of the page is %1 x %2 mm, too small to print the scale on several pages: pages laid on one another share %3 mm, so each side must be longer than that; choose a larger paper or smaller margins</source>
        <translation>La zone imprimable de la page mesure %1 x %2 mm, trop peu pour imprimer l&apos;échelle sur plusieurs pages : les pages superposées partagent %3 mm, chaque côté doit donc être plus long ; choisissez un papier plus grand ou des marges plus petites</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 × %4 — radius %5 mm</source>
        <translation>rangée %1, colonne %2 sur %3 × %4 — rayon %5 mm</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>A scale file (.graduator) to open in the window; without one the window starts on the classic octant.</source>
        <translation>Un fichier d&apos;échelle (.graduator) à ouvrir dans la fenêtre ; sans lui la fenêtre démarre sur l&apos;octant classique.</translation>
    </message>
    <message>
        <source>Draws the graduated arc scale of a sextant, quadrant, octant or CD sextant with its vernier, previews it in a window as every option changes, prints it and exports it as PDF, SVG, PNG or DXF. Every setting is in the window; Qt&apos;s own options (such as -platform NAME, -style NAME or -display NAME) are also accepted.</source>
        <translation>Dessine l&apos;échelle de l&apos;arc gradué d&apos;un sextant, d&apos;un quadrant, d&apos;un octant ou d&apos;un sextant CD avec son vernier, l&apos;affiche dans une fenêtre à chaque changement d&apos;option, l&apos;imprime et l&apos;exporte en PDF, SVG, PNG ou DXF. Tous les réglages sont dans la fenêtre ; les options propres à Qt (comme -platform NAME, -style NAME ou -display NAME) sont aussi acceptées.</translation>
    </message>
</context>
</TS>
