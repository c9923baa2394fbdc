<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Graduator printer calibration</source>
        <translation>Calibração da impressora do Graduator</translation>
    </message>
    <message>
        <source>1. Print this page at 100 % (actual size), never &quot;fit to page&quot; or</source>
        <translation>1. Imprima esta página a 100 % (tamanho real), nunca &quot;ajustar à página&quot; nem</translation>
    </message>
    <message>
        <source>    &quot;shrink to fit&quot;, in the program and in any PDF viewer.</source>
        <translation>    &quot;reduzir para caber&quot;, no programa e em qualquer visualizador de PDF.</translation>
    </message>
    <message>
        <source>2. Measure each bar with a steel rule, from its 0 to its last tick:</source>
        <translation>2. Meça cada barra com uma régua de aço, do seu 0 até o último traço:</translation>
    </message>
    <message>
        <source>    the horizontal bar is %1 mm, the vertical bar %2 mm.</source>
        <translation>    a barra horizontal tem %1 mm, a barra vertical %2 mm.</translation>
    </message>
    <message>
        <source>3. Enter the two lengths you measured in Graduator&apos;s calibration</source>
        <translation>3. Digite os dois comprimentos medidos no diálogo de calibração do</translation>
    </message>
    <message>
        <source>    dialog (File, Calibrate printer…). For graduator-export give</source>
        <translation>    Graduator (Arquivo, Calibrate printer…). Ao graduator-export passe</translation>
    </message>
    <message>
        <source>    --scale-x %1/measured and --scale-y %2/measured.</source>
        <translation>    --scale-x %1/medido e --scale-y %2/medido.</translation>
    </message>
    <message>
        <source>A correction beyond 90 % to 110 % means the page was scaled to fit.</source>
        <translation>Uma correção fora de 90 % a 110 % indica que a página foi redimensionada para caber.</translation>
    </message>
</context>
<context>
    <name>CheckRuler</name>
    <message>
        <source>The check ruler has no room beside the scale, even at 50 mm with %1-point labels: it is left out. Choose a larger paper, landscape or a smaller radius to have it.</source>
        <translation>A régua de controle não cabe ao lado da escala, nem com 50 mm e rótulos de %1 pontos: ela fica de fora. Escolha um papel maior, paisagem ou um raio menor para tê-la.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Edi&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
</context>
<context>
    <name>ExactScale</name>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, but the printable area of the paper is %4 x %5 mm (%6 mm is kept free on every side): choose a larger paper, landscape or %7</source>
        <translation>A escala com raio de %1 mm precisa de %2 x %3 mm, mas a área imprimível do papel é de %4 x %5 mm (%6 mm ficam livres em cada lado): escolha um papel maior, paisagem ou %7</translation>
    </message>
    <message>
        <source>a smaller radius</source>
        <translation>um raio menor</translation>
    </message>
    <message>
        <source>smaller labels</source>
        <translation>rótulos menores</translation>
    </message>
    <message>
        <source>The scale at radius %1 mm needs %2 x %3 mm, which would take %4 pages (%5 x %6) of printable area %7 x %8 mm; at most %9 pages are printed: choose a larger paper or a smaller radius</source>
        <translation>A escala com raio de %1 mm precisa de %2 x %3 mm, o que ocuparia %4 páginas (%5 x %6) com área imprimível de %7 x %8 mm; no máximo %9 páginas são impressas: escolha um papel maior ou um raio menor</translation>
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
        <translation>A escala com raio de %1 mm precisa de %2 x %3 mm, o que ocuparia %4 páginas (%5 x %6) com área imprimível de %7 x %8 mm; no máximo %9 páginas são impressas: escolha um papel maior</translation>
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
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>DXF drawing for cutters (*.dxf)</source>
        <translation>Desenho DXF para máquinas de corte (*.dxf)</translation>
    </message>
    <message>
        <source>Export the scale</source>
        <translation>Exportar a escala</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Contornos dos glifos</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Traço simples (gravação)</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Linha finíssima (0.001 mm) para corte a laser</translation>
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
        <translation>Como os números da escala são escritos: como texto na fonte, como contornos dos seus glifos ou em traço simples para gravação (arquivos vetoriais sob medida, e DXF)</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Linha finíssima</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut (vector files made to measure, and DXF)</source>
        <translation>Todas as linhas com 0.001 mm de largura, que muitas cortadoras a laser tomam como corte (arquivos vetoriais sob medida, e DXF)</translation>
    </message>
</context>
<context>
    <name>ExportOptions</name>
    <message>
        <source>Output format: trace, png, svg, pdf or dxf (default trace); dxf is made to measure, in millimetres with the origin at the page&apos;s bottom-left corner.</source>
        <translation>Formato de saída: trace, png, svg, pdf ou dxf (padrão trace); dxf é sob medida, em milímetros, com a origem no canto inferior esquerdo da página.</translation>
    </message>
    <message>
        <source>Output file; the trace goes to standard output without it.</source>
        <translation>Arquivo de saída; sem ele, o trace vai para a saída padrão.</translation>
    </message>
    <message>
        <source>Draws the scale saved in FILE, a .graduator file as --save-scale or the window writes it; the options given with it change its settings. Try: --scale my.graduator --format pdf -o my.pdf.</source>
        <translation>Desenha a escala salva em FILE, um arquivo .graduator como o gravam --save-scale ou a janela; as opções dadas junto alteram suas configurações. Experimente: --scale my.graduator --format pdf -o my.pdf.</translation>
    </message>
    <message>
        <source>Writes the scale of the settings given to FILE, a .graduator file that the window opens and --scale draws again; without -o or --format nothing else is written. Try: --radius-mm 160 --instrument sextant --save-scale my.graduator.</source>
        <translation>Grava a escala das configurações dadas em FILE, um arquivo .graduator que a janela abre e --scale desenha de novo; sem -o ou --format nada mais é gravado. Experimente: --radius-mm 160 --instrument sextant --save-scale my.graduator.</translation>
    </message>
    <message>
        <source>sextant, quadrant, octant or a number 0-255 (default octant).</source>
        <translation>sextant (sextante), quadrant (quadrante), octant (octante) ou um número 0-255 (padrão octant).</translation>
    </message>
    <message>
        <source>Mirror instrument: on or off (default on).</source>
        <translation>Instrumento de espelhos: on ou off (padrão on).</translation>
    </message>
    <message>
        <source>Draw the vernier: on or off (default on).</source>
        <translation>Desenhar o nônio: on ou off (padrão on).</translation>
    </message>
    <message>
        <source>CD sextant layout: on or off (default off).</source>
        <translation>Layout de sextante de CD: on ou off (padrão off).</translation>
    </message>
    <message>
        <source>Divisions per degree, 1-60 (default 3).</source>
        <translation>Divisões por grau, 1-60 (padrão 3).</translation>
    </message>
    <message>
        <source>Width in device pixels, 1-20000 (default 551; not for pdf).</source>
        <translation>Largura em pixels do dispositivo, 1-20000 (padrão 551; não para pdf).</translation>
    </message>
    <message>
        <source>Height in device pixels, 1-20000 (default 429; not for pdf).</source>
        <translation>Altura em pixels do dispositivo, 1-20000 (padrão 429; não para pdf).</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch, 1-10000: the image&apos;s for trace, png and svg (default 96), the printer&apos;s for pdf (default 1200).</source>
        <translation>Resolução em pixels por polegada, 1-10000: a da imagem para trace, png e svg (padrão 96), a da impressora para pdf (padrão 1200).</translation>
    </message>
    <message>
        <source>Blank border in pixels (default 5% of the smaller side; not for pdf).</source>
        <translation>Borda em branco em pixels (padrão 5% do lado menor; não para pdf).</translation>
    </message>
    <message>
        <source>Radius of the centre mark in pixels (default 10% of the smaller side; not for pdf).</source>
        <translation>Raio da marca do centro em pixels (padrão 10% do lado menor; não para pdf).</translation>
    </message>
    <message>
        <source>pdf and made to measure: Qt&apos;s page size name, such as A4, Letter or A3 (default A4).</source>
        <translation>pdf e sob medida: o nome de tamanho de página do Qt, como A4, Letter ou A3 (padrão A4).</translation>
    </message>
    <message>
        <source>pdf and made to measure: portrait or landscape (default portrait).</source>
        <translation>pdf e sob medida: portrait (retrato) ou landscape (paisagem) (padrão portrait).</translation>
    </message>
    <message>
        <source>Made to measure: the exact geometry in millimetres on the page, nothing rounded to a pixel (png at 600 dpi unless --dpi says otherwise).</source>
        <translation>Sob medida: a geometria exata em milímetros na página, nada arredondado a um pixel (png a 600 dpi, salvo indicação de --dpi).</translation>
    </message>
    <message>
        <source>Made to measure: the arc radius in millimetres, 10-2000 (implies --exact; default: the largest that fits the page).</source>
        <translation>Sob medida: o raio do arco em milímetros, 10-2000 (implica --exact; padrão: o maior que cabe na página).</translation>
    </message>
    <message>
        <source>A 100 mm check ruler in the page&apos;s freest corner, on or off (default on made to measure, off in the classic drawing).</source>
        <translation>Uma régua de controle de 100 mm no canto mais livre da página, on ou off (padrão on sob medida, off no desenho clássico).</translation>
    </message>
    <message>
        <source>Made to measure: a scale larger than the printable area goes over several pages, overlapping by 10 mm with register marks (the pdf holds every page; svg, png, dxf and trace the assembled sheet), on or off (default on; off fails as too large). Try: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 pages of A4).</source>
        <translation>Sob medida: uma escala maior que a área imprimível ocupa várias páginas, sobrepostas em 10 mm com marcas de registro (o pdf contém todas as páginas; svg, png, dxf e trace a folha montada), on ou off (padrão on; off falha por ser grande demais). Experimente: --format pdf --radius-mm 400 --instrument sextant -o big.pdf (6 páginas A4).</translation>
    </message>
    <message>
        <source>Made to measure: the same correction down the page, from the vertical bar, 0.9-1.1 (default 1).</source>
        <translation>Sob medida: a mesma correção na vertical da página, pela barra vertical, 0.9-1.1 (padrão 1).</translation>
    </message>
    <message>
        <source>Writes the printer calibration page as a pdf instead of a scale: two long millimetre bars (180 and 250 mm on A4) to measure after printing at 100 %, for --scale-x and --scale-y; takes --paper and --orientation.</source>
        <translation>Grava a página de calibração da impressora como pdf em vez de uma escala: duas barras milimetradas longas (180 e 250 mm em A4) para medir depois de imprimir a 100 %, para --scale-x e --scale-y; aceita --paper e --orientation.</translation>
    </message>
    <message>
        <source>Made to measure: the width of every line in millimetres, 0.01-2 (default 0.1).</source>
        <translation>Sob medida: a largura de todas as linhas em milímetros, 0.01-2 (padrão 0.1).</translation>
    </message>
    <message>
        <source>Made to measure, svg, pdf and dxf: labels as text in the font, as the closed outline of its glyphs, or in a single-stroke engraving font (default text).</source>
        <translation>Sob medida, svg, pdf e dxf: rótulos como texto na fonte, como o contorno fechado de seus glifos ou numa fonte de gravação de traço simples (padrão text).</translation>
    </message>
    <message>
        <source>Made to measure: every line 0.001 mm wide, the cut line of many laser programs (not for png).</source>
        <translation>Sob medida: todas as linhas com 0.001 mm de largura, a linha de corte de muitos programas de laser (não para png).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the arc drawn in degrees, 10-180, instead of the instrument&apos;s 60, 90 or 45 (a mirror instrument reads twice it).</source>
        <translation>Sob medida (implica --exact): o arco desenhado em graus, 10-180, em vez dos 60, 90 ou 45 do instrumento (um instrumento de espelhos lê o dobro).</translation>
    </message>
    <message>
        <source>Made to measure (implies --exact): the vernier&apos;s step in seconds of arc, 60, 30, 20, 15, 10 or 6 (default 60); 3600 / step must be a multiple of --div, and the vernier no longer than the scale reads.</source>
        <translation>Sob medida (implica --exact): o passo do nônio em segundos de arco, 60, 30, 20, 15, 10 ou 6 (padrão 60); 3600 / passo deve ser múltiplo de --div, e o nônio não pode ser mais longo do que a escala lê.</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the arc in whole degrees and beside it a micrometer drum of 60 one-minute ticks, on or off (default off).</source>
        <translation>Sob medida (on implica --exact): o arco em graus inteiros e ao lado um tambor micrométrico de 60 traços de um minuto, on ou off (padrão off).</translation>
    </message>
    <message>
        <source>With --drum on: the drum&apos;s diameter in millimetres, 10-500 (default 40).</source>
        <translation>Com --drum on: o diâmetro do tambor em milímetros, 10-500 (padrão 40).</translation>
    </message>
    <message>
        <source>With --drum on: a fixed vernier reading the drum to 0.2 or 0.1 minutes (default none).</source>
        <translation>Com --drum on: um nônio fixo que lê o tambor a 0.2 ou 0.1 minuto (padrão nenhum).</translation>
    </message>
    <message>
        <source>TrueType face of the labels (default Arial).</source>
        <translation>Fonte TrueType dos rótulos (padrão Arial).</translation>
    </message>
    <message>
        <source>Label size in points (default 6).</source>
        <translation>Tamanho dos rótulos em pontos (padrão 6).</translation>
    </message>
    <message>
        <source>Made to measure (band implies --exact): the whole page about the arc&apos;s centre, or the graduated band alone (arc, ticks, labels, vernier and a stub of each end radial with the radius and the way to the centre), turned to the angle that gives the largest radius, or tiled at the radius given (default page). Try: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</source>
        <translation>Sob medida (band implica --exact): a página inteira em torno do centro do arco, ou só a faixa graduada (arco, traços, rótulos, nônio e um trecho de cada raio extremo com o raio e o caminho do centro), girada ao ângulo que dá o maior raio, ou dividida em páginas no raio dado (padrão page). Experimente: --format pdf --layout band --instrument sextant --orientation landscape -o band.pdf.</translation>
    </message>
    <message>
        <source>Made to measure (on and only imply --exact): the vernier drawn a second time on the same radius beyond the arc&apos;s end, with its index mark, a label and an outline to cut it out along (layer cut), to glue on the index arm; only leaves the arc&apos;s own out (default off).</source>
        <translation>Sob medida (on e only implicam --exact): o nônio desenhado uma segunda vez no mesmo raio além do fim do arco, com seu traço de índice, um rótulo e um contorno para recortá-lo (camada cut), para colar na alidade; only omite o do arco (padrão off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the outline of the band, two arcs and two radial ends 2 mm around its ink, to cut it out along: dashed on paper, a hairline with --hairline, layer cut (default off).</source>
        <translation>Sob medida (on implica --exact): o contorno da faixa, dois arcos e duas pontas radiais a 2 mm da sua tinta, para recortá-la: tracejado no papel, uma linha finíssima com --hairline, camada cut (padrão off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): the whole page mirror-reversed left to right, labels and check ruler included, for a toner transfer or a film printed on its back, on or off (default off).</source>
        <translation>Sob medida (on implica --exact): a página inteira espelhada da esquerda para a direita, rótulos e régua de controle incluídos, para uma transferência de toner ou um filme impresso no verso, on ou off (padrão off).</translation>
    </message>
    <message>
        <source>Made to measure (on implies --exact): white ink on a page black up to the edge of the printable area, the check ruler too, for a photo-etching mask, on or off (default off; not for dxf).</source>
        <translation>Sob medida (on implica --exact): tinta branca numa página preta até a borda da área imprimível, também a régua de controle, para uma máscara de fotogravura, on ou off (padrão off; não para dxf).</translation>
    </message>
    <message>
        <source>Made to measure: the printer&apos;s correction across, the true length of the calibration page&apos;s horizontal bar over the printed one, 0.9-1.1 (default 1); the drawing is multiplied by it about the centre of the printable area, and every file keeps the paper&apos;s size.</source>
        <translation>Sob medida: a correção horizontal da impressora, o comprimento real da barra horizontal da página de calibração dividido pelo impresso, 0.9-1.1 (padrão 1); o desenho é multiplicado por ela a partir do centro da área imprimível, e cada arquivo mantém o tamanho do papel.</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Writing %1…</source>
        <translation>Gravando %1…</translation>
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
        <translation>--instrument aceita %1, não %2</translation>
    </message>
    <message>
        <source>--paper accepts a page size name such as A4, Letter, A3, A5, Legal or Tabloid, not %1</source>
        <translation>--paper aceita um nome de tamanho de página como A4, Letter, A3, A5, Legal ou Tabloid, não %1</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; is not installed; the labels are drawn in &quot;%2&quot;</source>
        <translation>a fonte &quot;%1&quot; não está instalada; os rótulos são desenhados em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a face name cannot hold a control character (a line break, a tab)</source>
        <translation>um nome de fonte não pode conter caracteres de controle (quebra de linha, tabulação)</translation>
    </message>
    <message>
        <source>the classic SVG names the face as Qt&apos;s SVG writer gives it, unescaped, so the name cannot hold &quot;, &amp; or &lt;: choose another face, or --exact</source>
        <translation>o SVG clássico grava o nome da fonte como o gerador SVG do Qt o dá, sem escape, então o nome não pode conter &quot;, &amp; ou &lt;: escolha outra fonte, ou --exact</translation>
    </message>
    <message>
        <source>Cannot use the face &quot;%1&quot;: %2</source>
        <translation>Não é possível usar a fonte &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paisagem</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 retrato</translation>
    </message>
    <message>
        <source>the scale takes %1 pages (%2 × %3) on %4</source>
        <translation>a escala ocupa %1 páginas (%2 × %3) em %4</translation>
    </message>
    <message>
        <source>; the file holds the pages&apos; assembled sheet of %1 × %2 mm</source>
        <translation>; o arquivo contém a folha montada das páginas, de %1 × %2 mm</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is too large to allocate: choose a smaller --width or --height, or the svg or pdf format</source>
        <translation>A imagem de %1 x %2 pixels é grande demais para alocar: escolha --width ou --height menores, ou o formato svg ou pdf</translation>
    </message>
    <message>
        <source>%1 needs --drum on</source>
        <translation>%1 precisa de --drum on</translation>
    </message>
    <message>
        <source> (for a hairline give --hairline)</source>
        <translation> (para uma linha finíssima use --hairline)</translation>
    </message>
    <message>
        <source>a line of 0.001 mm does not show in an image</source>
        <translation>uma linha de 0.001 mm não aparece numa imagem</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing; a dxf is always made to measure</source>
        <translation>--%1 pertence ao desenho clássico em pixels; um dxf é sempre sob medida</translation>
    </message>
    <message>
        <source>--%1 belongs to the classic pixel drawing and does not apply with --exact (the page and --radius-mm set the size)</source>
        <translation>--%1 pertence ao desenho clássico em pixels e não se aplica com --exact (a página e --radius-mm definem o tamanho)</translation>
    </message>
    <message>
        <source>--%1 applies only to the made-to-measure drawing (--exact or --radius-mm)</source>
        <translation>--%1 só se aplica ao desenho sob medida (--exact ou --radius-mm)</translation>
    </message>
    <message>
        <source>--%1 does not apply to pdf: the page sets it (choose it with --paper and --orientation)</source>
        <translation>--%1 não se aplica a pdf: a página o define (escolha-a com --paper e --orientation)</translation>
    </message>
    <message>
        <source>--%1 applies only to --format pdf or the made-to-measure drawing</source>
        <translation>--%1 só se aplica a --format pdf ou ao desenho sob medida</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2: %3</source>
        <translation>--%1 não se aplica a %2: %3</translation>
    </message>
    <message>
        <source>--%1 applies only to %2</source>
        <translation>--%1 só se aplica a %2</translation>
    </message>
    <message>
        <source>Draws one instrument scale without a window, with the settings the preview would use, as a drawing trace, a PNG image, an SVG drawing, a PDF page printed as the window prints it, or a DXF drawing for a laser or an engraver (always made to measure).</source>
        <translation>Desenha uma escala de instrumento sem janela, com as configurações que a pré-visualização usaria, como um trace do desenho, uma imagem PNG, um desenho SVG, uma página PDF impressa como a janela a imprime ou um desenho DXF para laser ou gravadora (sempre sob medida).</translation>
    </message>
    <message>
        <source>--hairline and --line-width-mm both set the line width</source>
        <translation>--hairline e --line-width-mm definem ambos a largura de linha</translation>
    </message>
    <message>
        <source>--div does not apply with --drum on: the arc reads whole degrees, the drum the minutes</source>
        <translation>--div não se aplica com --drum on: o arco mostra graus inteiros, o tambor os minutos</translation>
    </message>
    <message>
        <source>--calibration-page is written as pdf only</source>
        <translation>--calibration-page só é gravada como pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to --calibration-page, which takes only -o, --paper and --orientation</source>
        <translation>--%1 não se aplica a --calibration-page, que só aceita -o, --paper e --orientation</translation>
    </message>
    <message>
        <source>--calibration-page needs -o/--output: give the pdf to write</source>
        <translation>--calibration-page precisa de -o/--output: indique o pdf a gravar</translation>
    </message>
    <message>
        <source>--scale needs a file name</source>
        <translation>--scale precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>-o/--output needs a file name</source>
        <translation>-o/--output precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--save-scale needs a file name</source>
        <translation>--save-scale precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>-o/--output is required for png, svg, pdf and dxf: give the file to write</source>
        <translation>-o/--output é obrigatório para png, svg, pdf e dxf: indique o arquivo a gravar</translation>
    </message>
    <message>
        <source>unexpected argument %1; every setting is an option</source>
        <translation>argumento inesperado %1; toda configuração é uma opção</translation>
    </message>
    <message>
        <source>Cannot write %1: the PDF printer failed (%2)</source>
        <translation>Não é possível gravar %1: a impressora PDF falhou (%2)</translation>
    </message>
    <message>
        <source>the drum has no room beside the arc and takes a page of its own, page %1</source>
        <translation>o tambor não cabe ao lado do arco e ocupa uma página própria, a página %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>The image of %1 x %2 pixels is larger than a PNG can hold (%3 pixels a side): choose a smaller --dpi, --paper or --radius-mm</source>
        <translation>A imagem de %1 x %2 pixels é maior do que um PNG comporta (%3 pixels por lado): escolha --dpi, --paper ou --radius-mm menores</translation>
    </message>
    <message>
        <source>the PNG encoder failed</source>
        <translation>o codificador PNG falhou</translation>
    </message>
    <message>
        <source>no memory for a band of %1 x %2 pixels</source>
        <translation>sem memória para uma faixa de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Cannot write the trace to standard output: %1</source>
        <translation>Não é possível gravar o trace na saída padrão: %1</translation>
    </message>
    <message>
        <source>Try &apos;graduator-export --help&apos; for the options.</source>
        <translation>Experimente &apos;graduator-export --help&apos; para ver as opções.</translation>
    </message>
    <message>
        <source>Out of memory while drawing: choose a smaller size or resolution</source>
        <translation>Memória esgotada ao desenhar: escolha um tamanho ou uma resolução menor</translation>
    </message>
    <message>
        <source>a dxf is geometry for a cutter, with no ink or page to invert</source>
        <translation>um dxf é geometria para uma cortadora, sem tinta nem página a inverter</translation>
    </message>
</context>
<context>
    <name>Font</name>
    <message>
        <source>No TrueType font is installed, so no label of the scale can be drawn: install one, such as the Debian package fonts-liberation2</source>
        <translation>Nenhuma fonte TrueType está instalada, portanto nenhum rótulo da escala pode ser desenhado: instale uma, por exemplo o pacote Debian fonts-liberation2</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Graduator user guide</source>
        <translation>Guia do usuário do Graduator</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Draws, prints and exports the graduated arc and the vernier of a home-built sextant, quadrant, octant or CD sextant.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with absolutely no warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Built with Qt %3, running on Qt %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Graduator %1&lt;/h3&gt;&lt;p&gt;Desenha, imprime e exporta o arco graduado e o nônio de um sextante, quadrante, octante ou sextante de CD feito em casa.&lt;/p&gt;&lt;p&gt;Software livre sob a GNU General Public License, versão 3 ou (a seu critério) qualquer versão posterior. Vem sem absolutamente nenhuma garantia.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Compilado com Qt %3, executando com Qt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>&amp;About Graduator</source>
        <translation>&amp;Sobre o Graduator</translation>
    </message>
    <message>
        <source>About Graduator</source>
        <translation>Sobre o Graduator</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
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
        <translation>ignorando as configurações em %1: não é um arquivo comum; nada será guardado</translation>
    </message>
    <message>
        <source>ignoring damaged settings in %1%2; using the defaults</source>
        <translation>ignorando as configurações danificadas em %1%2; usando os padrões</translation>
    </message>
    <message>
        <source>Could not save the settings in %1 (is its folder read-only?); printer calibrations and recent files will not be kept</source>
        <translation>Não foi possível salvar as configurações em %1 (a pasta é somente leitura?); as calibrações de impressora e os arquivos recentes não serão guardados</translation>
    </message>
</context>
<context>
    <name>Legibility</name>
    <message>
        <source>one minute on the drum</source>
        <translation>um minuto no tambor</translation>
    </message>
    <message>
        <source>one %1′ step of the drum&apos;s vernier</source>
        <translation>um passo de %1′ do nônio do tambor</translation>
    </message>
    <message>
        <source>one minute of reading on the arc</source>
        <translation>um minuto de leitura no arco</translation>
    </message>
    <message>
        <source>one %1″ step of reading on the arc</source>
        <translation>um passo de leitura de %1″ no arco</translation>
    </message>
    <message>
        <source>At %1 dpi the pixel grid moves vernier readings by up to %2′. Use Made to measure for an exact scale.</source>
        <translation>A %1 dpi a grade de pixels desloca as leituras do nônio em até %2′. Use Sob medida para uma escala exata.</translation>
    </message>
    <message>
        <source>At %1 dpi %2 is %3 µm on paper, %4 dot</source>
        <translation>A %1 dpi, %2 mede %3 µm no papel, %4 ponto</translation>
    </message>
    <message>
        <source>print it at %1 dpi or more</source>
        <translation>imprima a %1 dpi ou mais</translation>
    </message>
    <message>
        <source> The CD&apos;s disc has a fixed size: %1.</source>
        <translation> O disco do CD tem tamanho fixo: %1.</translation>
    </message>
    <message>
        <source> It spans two dots on a drum of %1 mm across.</source>
        <translation> Ele cobre dois pontos num tambor de %1 mm de diâmetro.</translation>
    </message>
    <message>
        <source> It spans two dots from a radius of %1 mm.</source>
        <translation> Ele cobre dois pontos a partir de um raio de %1 mm.</translation>
    </message>
    <message>
        <source>: the printer&apos;s dot grid can move a reading by more than a quarter of the step.</source>
        <translation>: a grade de pontos da impressora pode deslocar uma leitura em mais de um quarto do passo.</translation>
    </message>
    <message>
        <source>the main scale</source>
        <translation>a escala principal</translation>
    </message>
    <message>
        <source>the vernier</source>
        <translation>o nônio</translation>
    </message>
    <message>
        <source>the drum</source>
        <translation>o tambor</translation>
    </message>
    <message>
        <source>the drum&apos;s vernier</source>
        <translation>o nônio do tambor</translation>
    </message>
    <message>
        <source>, or a larger drum</source>
        <translation>, ou um tambor maior</translation>
    </message>
    <message>
        <source>, or a larger radius</source>
        <translation>, ou um raio maior</translation>
    </message>
    <message>
        <source>The %1 µm lines run together on %2: its nearest ticks leave %3 µm of paper between them, less than three line widths. Draw lines of %4 µm or less%5.</source>
        <translation>As linhas de %1 µm se juntam n%2: seus traços mais próximos deixam %3 µm de papel entre eles, menos de três larguras de linha. Desenhe linhas de %4 µm ou menos%5.</translation>
    </message>
    <message>
        <source>only its A is labelled</source>
        <translation>só o seu A é rotulado</translation>
    </message>
    <message>
        <source>it is labelled every %1′ instead of every %2′, in %3 points</source>
        <translation>é rotulado a cada %1′ em vez de a cada %2′, em %3 pontos</translation>
    </message>
    <message>
        <source>its labels are %1 points instead of %2</source>
        <translation>seus rótulos têm %1 pontos em vez de %2</translation>
    </message>
    <message>
        <source>The vernier&apos;s divisions are short for its labels: %1.</source>
        <translation>As divisões do nônio são curtas para os seus rótulos: %1.</translation>
    </message>
    <message>
        <source>only its ends are labelled, in %1 points</source>
        <translation>só as suas extremidades são rotuladas, em %1 pontos</translation>
    </message>
    <message>
        <source>it is labelled every %1° instead of every %2°, in %3 points</source>
        <translation>é rotulada a cada %1° em vez de a cada %2°, em %3 pontos</translation>
    </message>
    <message>
        <source>The scale&apos;s divisions are short for its labels: %1.</source>
        <translation>As divisões da escala são curtas para os seus rótulos: %1.</translation>
    </message>
    <message>
        <source>only its 1′ is labelled</source>
        <translation>só o seu 1′ é rotulado</translation>
    </message>
    <message>
        <source>The drum&apos;s vernier divisions are short for its labels: %1.</source>
        <translation>As divisões do nônio do tambor são curtas para os seus rótulos: %1.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <translation>o disco está cheio (%1)</translation>
    </message>
    <message>
        <source>the disk quota is used up (%1)</source>
        <translation>a cota de disco se esgotou (%1)</translation>
    </message>
    <message>
        <source>the file is larger than this process may write (%1)</source>
        <translation>o arquivo é maior do que este processo pode gravar (%1)</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>its links lead round in a loop, or are too many to follow</source>
        <translation>seus links formam um ciclo, ou são demais para seguir</translation>
    </message>
    <message>
        <source>the system does not let this user follow the link (%1); a link that another user made in a shared folder such as /tmp is followed by its owner only</source>
        <translation>o sistema não deixa este usuário seguir o link (%1); um link que outro usuário criou numa pasta compartilhada como /tmp só é seguido pelo dono</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>%1 may not be written (%2)</source>
        <translation>%1 não pode ser gravado (%2)</translation>
    </message>
    <message>
        <source>the file the link leads to</source>
        <translation>o arquivo para o qual o link aponta</translation>
    </message>
    <message>
        <source>the existing file</source>
        <translation>o arquivo existente</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>nada pôde ser gravado</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nada foi gravado</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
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
        <translation>faixa</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>peça do nônio</translation>
    </message>
    <message>
        <source>vernier piece only</source>
        <translation>só a peça do nônio</translation>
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
        <translation>Não é possível gravar %1: a impressora PDF não conseguiu gravar a página inteira (o disco da pasta temporária está cheio?)</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>Cannot finish the PDF file %1: %2</source>
        <translation>Não é possível concluir o arquivo PDF %1: %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;</source>
        <translation>Não foi possível iniciar a impressão no arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No job to add a page to</source>
        <translation>Nenhum trabalho ao qual acrescentar uma página</translation>
    </message>
    <message>
        <source>The printer cannot print more than one page</source>
        <translation>A impressora não pode imprimir mais de uma página</translation>
    </message>
    <message>
        <source>The printer could not start the job</source>
        <translation>A impressora não conseguiu iniciar o trabalho</translation>
    </message>
    <message>
        <source>Printing could not start on the file &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>Não foi possível iniciar a impressão no arquivo &quot;%1&quot;<byte value="xd"/>
Clique em &quot;choose Printer..&quot; e escolha outra impressora ou arquivo</translation>
    </message>
    <message>
        <source>Printing could not start on the printer &quot;%1&quot;<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose another printer or file</source>
        <translation>Não foi possível iniciar a impressão na impressora &quot;%1&quot;<byte value="xd"/>
Clique em &quot;choose Printer..&quot; e escolha outra impressora ou arquivo</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>A impressora &quot;%1&quot; não está aceitando trabalhos</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: a job sent to it would wait, held, until the printer is started again</source>
        <translation>A impressora &quot;%1&quot; está parada: um trabalho enviado a ela ficaria retido até que a impressora seja reiniciada</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job</source>
        <translation>A impressora &quot;%1&quot; recusou o trabalho</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; failed</source>
        <translation>O trabalho na impressora &quot;%1&quot; falhou</translation>
    </message>
    <message>
        <source>There is no printer to print on<byte value="xd"/>
Click &quot;choose Printer..&quot; and choose a printer, or choose &quot;Print to File&quot; there and give the file a name</source>
        <translation>Não há impressora para imprimir<byte value="xd"/>
Clique em &quot;choose Printer..&quot; e escolha uma impressora, ou escolha &quot;Imprimir para arquivo&quot; ali e dê um nome ao arquivo</translation>
    </message>
    <message>
        <source>The print system could not be loaded to send the job to the printer &quot;%1&quot;</source>
        <translation>Não foi possível carregar o sistema de impressão para enviar o trabalho à impressora &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>corrected for this printer: x %1, y %2</source>
        <translation>corrigido para esta impressora: x %1, y %2</translation>
    </message>
    <message>
        <source>A correction of x %1, y %2 is outside %3 to %4: the page was probably scaled to fit: print at 100 %</source>
        <translation>Uma correção de x %1, y %2 está fora de %3 a %4: a página provavelmente foi redimensionada para caber: imprima a 100 %</translation>
    </message>
</context>
<context>
    <name>ScaleChecks</name>
    <message>
        <source>%1 needs a face name</source>
        <translation>%1 precisa de um nome de fonte</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees, the drum the minutes</source>
        <translation>%1 não se aplica com %2 ativado: o arco mostra graus inteiros, o tambor os minutos</translation>
    </message>
    <message>
        <source>%1 %2 cannot be built with %3 %4: the vernier would need %5 / %4 divisions, not a whole number (choose a %3 that divides %5)</source>
        <translation>%1 %2 não pode ser construído com %3 %4: o nônio precisaria de %5 / %4 divisões, que não é um número inteiro (escolha um valor de %3 que divida %5)</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it is drawn at its real size</source>
        <translation>%1 não se aplica ao layout de CD: ele é desenhado em tamanho real</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout: it keeps its own arc and vernier</source>
        <translation>%1 não se aplica ao layout de CD: ele mantém seu próprio arco e nônio</translation>
    </message>
    <message>
        <source>%1 %2 reads 0 to %3 degrees: the reading range must be whole degrees (the arc doubles it on a mirror instrument)</source>
        <translation>%1 %2 lê de 0 a %3 graus: a faixa de leitura deve ser de graus inteiros (o arco a dobra num instrumento de espelhos)</translation>
    </message>
    <message>
        <source>the vernier of %1 %2 with %3 %4 has %5 divisions spanning %6 degrees, longer than the %7 degrees the scale reads (choose a larger %1 or %3)</source>
        <translation>o nônio de %1 %2 com %3 %4 tem %5 divisões que cobrem %6 graus, mais que os %7 graus que a escala lê (escolha um valor maior de %1 ou de %3)</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw a CD sextant: it needs at least 2 pixels per inch</source>
        <translation>%1 %2 não deixa espaço para desenhar um sextante de CD: são necessários pelo menos 2 pixels por polegada</translation>
    </message>
    <message>
        <source>%1 %2 leaves no room to draw on %3 x %4 pixels: it must be less than %5</source>
        <translation>%1 %2 não deixa espaço para desenhar em %3 x %4 pixels: deve ser menor que %5</translation>
    </message>
    <message>
        <source>The default centre radius, %1 (10% of the smaller side),</source>
        <translation>O raio do centro padrão, %1 (10% do lado menor),</translation>
    </message>
    <message>
        <source>%1 leaves no room for the arc: it must be less than the %2 pixels of height inside the margins (choose a smaller %3 or %4)</source>
        <translation>%1 não deixa espaço para o arco: deve ser menor que os %2 pixels de altura dentro das margens (escolha um valor menor de %3 ou de %4)</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>instrumento</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espelhos</translation>
    </message>
    <message>
        <source>vernier</source>
        <translation>nônio</translation>
    </message>
    <message>
        <source>divisions per degree</source>
        <translation>divisões por grau</translation>
    </message>
    <message>
        <source>CD layout</source>
        <translation>layout de CD</translation>
    </message>
    <message>
        <source>font</source>
        <translation>fonte</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>tamanho da fonte</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>radius (mm)</source>
        <translation>raio (mm)</translation>
    </message>
    <message>
        <source>line width (mm)</source>
        <translation>largura de linha (mm)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>check ruler</source>
        <translation>régua de controle</translation>
    </message>
    <message>
        <source>tiling</source>
        <translation>divisão em páginas</translation>
    </message>
    <message>
        <source>printer correction across</source>
        <translation>correção horizontal da impressora</translation>
    </message>
    <message>
        <source>printer correction down</source>
        <translation>correção vertical da impressora</translation>
    </message>
    <message>
        <source>arc span (degrees)</source>
        <translation>amplitude do arco (graus)</translation>
    </message>
    <message>
        <source>vernier step (seconds)</source>
        <translation>passo do nônio (segundos)</translation>
    </message>
    <message>
        <source>drum</source>
        <translation>tambor</translation>
    </message>
    <message>
        <source>drum diameter (mm)</source>
        <translation>diâmetro do tambor (mm)</translation>
    </message>
    <message>
        <source>drum vernier</source>
        <translation>nônio do tambor</translation>
    </message>
    <message>
        <source>paper</source>
        <translation>papel</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>orientação</translation>
    </message>
    <message>
        <source>image width</source>
        <translation>largura da imagem</translation>
    </message>
    <message>
        <source>image height</source>
        <translation>altura da imagem</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>margem</translation>
    </message>
    <message>
        <source>centre radius</source>
        <translation>raio do centro</translation>
    </message>
    <message>
        <source>resolution (dpi)</source>
        <translation>resolução (dpi)</translation>
    </message>
    <message>
        <source>%1 %2 does not divide 60: the vernier reads to %3 minutes, not to one minute</source>
        <translation>%1 %2 não divide 60: o nônio lê até %3 minutos, não até um minuto</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>um número inteiro %1</translation>
    </message>
    <message>
        <source>a length in millimetres %1</source>
        <translation>um comprimento em milímetros %1</translation>
    </message>
    <message>
        <source>an arc in degrees %1</source>
        <translation>um arco em graus %1</translation>
    </message>
    <message>
        <source>a factor %1 (the true length over the measured one)</source>
        <translation>um fator %1 (o comprimento real dividido pelo medido)</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <translation>%1 aceita %2, não %3</translation>
    </message>
    <message>
        <source>60, 30, 20, 15, 10 or 6 seconds of arc</source>
        <translation>60, 30, 20, 15, 10 ou 6 segundos de arco</translation>
    </message>
    <message>
        <source>0.2 or 0.1 (minutes)</source>
        <translation>0.2 ou 0.1 (minutos)</translation>
    </message>
    <message>
        <source>: the page was probably scaled to fit: print at 100 %</source>
        <translation>: a página provavelmente foi redimensionada para caber: imprima a 100 %</translation>
    </message>
    <message>
        <source>%1 does not apply to the CD layout, which is drawn as its disc at its real size</source>
        <translation>%1 não se aplica ao layout CD, desenhado como seu disco em tamanho real</translation>
    </message>
    <message>
        <source>%1 does not apply with %2 on: the arc reads whole degrees and has no vernier</source>
        <translation>%1 não se aplica com %2 on: o arco se lê em graus inteiros e não tem nônio</translation>
    </message>
    <message>
        <source>%1 needs the vernier: turn %2 on</source>
        <translation>%1 precisa do nônio: ative %2</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>disposição</translation>
    </message>
    <message>
        <source>vernier piece</source>
        <translation>peça do nônio</translation>
    </message>
    <message>
        <source>cut lines</source>
        <translation>linhas de corte</translation>
    </message>
    <message>
        <source>reversed page</source>
        <translation>página espelhada</translation>
    </message>
    <message>
        <source>negative page</source>
        <translation>página em negativo</translation>
    </message>
</context>
<context>
    <name>ScaleDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: %2</source>
        <translation>%1 contém uma escala que não pode ser desenhada: %2</translation>
    </message>
    <message>
        <source>%1 holds a scale that cannot be drawn: the instrument %2 is none of %3</source>
        <translation>%1 contém uma escala que não pode ser desenhada: o instrumento %2 não é nenhum de %3</translation>
    </message>
</context>
<context>
    <name>ScaleFile</name>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be %2, not %3</source>
        <translation>&quot;%1&quot; deve ser %2, não %3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>um número inteiro</translation>
    </message>
    <message>
        <source>a number or &quot;%1&quot;</source>
        <translation>um número ou &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a number from 0 to 255</source>
        <translation>um número de 0 a 255</translation>
    </message>
    <message>
        <source>a colour such as &quot;#000000&quot;</source>
        <translation>uma cor como &quot;#000000&quot;</translation>
    </message>
    <message>
        <source>a page size name such as &quot;A4&quot; or &quot;Letter&quot;</source>
        <translation>um nome de tamanho de página como &quot;A4&quot; ou &quot;Letter&quot;</translation>
    </message>
    <message>
        <source>a face name</source>
        <translation>um nome de fonte</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificado: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 no byte %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it holds no settings</source>
        <translation>%1 não é um arquivo de escala do Graduator: não contém configurações</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: its &quot;format&quot; is %2, not &quot;%3&quot;</source>
        <translation>%1 não é um arquivo de escala do Graduator: seu &quot;format&quot; é %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is %1, not a whole number from 1</source>
        <translation>sua &quot;version&quot; é %1, não um número inteiro a partir de 1</translation>
    </message>
    <message>
        <source>%1 is a scale file of version %2, newer than this Graduator reads (version %3): open it with a newer Graduator</source>
        <translation>%1 é um arquivo de escala da versão %2, mais nova que a que este Graduator lê (versão %3): abra-o com um Graduator mais novo</translation>
    </message>
    <message>
        <source>%1: the setting &quot;%2&quot; is unknown and ignored</source>
        <translation>%1: a configuração &quot;%2&quot; é desconhecida e foi ignorada</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a Graduator scale file: it is larger than %2 bytes</source>
        <translation>%1 não é um arquivo de escala do Graduator: é maior que %2 bytes</translation>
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
        <translation>Nônio</translation>
    </message>
    <message>
        <source>centre this way</source>
        <translation>centro nesta direção</translation>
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
        <translation>A fonte de traço simples &quot;%1&quot; não pode ser carregada: instale o pacote hershey-fonts-data</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Calibrate printer</source>
        <translation>Calibrar a impressora</translation>
    </message>
    <message>
        <source>Measure the two bars of the calibration page printed on %1 with a steel rule, from 0 to the last tick, and enter what you measured.</source>
        <translation>Meça as duas barras da página de calibração impressa em %1 com uma régua de aço, do 0 até o último traço, e digite o que mediu.</translation>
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
        <translation>O comprimento da barra horizontal como sua régua de aço o mede, do 0 ao último traço; impressa fielmente, ela tem %1 mm</translation>
    </message>
    <message>
        <source>Measured vertical bar</source>
        <translation>Barra vertical medida</translation>
    </message>
    <message>
        <source>The length of the vertical bar as your steel rule measures it, from 0 to the last tick; printed true it is %1 mm</source>
        <translation>O comprimento da barra vertical como sua régua de aço o mede, do 0 ao último traço; impressa fielmente, ela tem %1 mm</translation>
    </message>
    <message>
        <source>Why the lengths are refused</source>
        <translation>Por que os comprimentos são recusados</translation>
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
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrito itálico</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Cor...</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Ta&amp;manho:</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>The TrueType faces installed; the scale&apos;s numbers are drawn in the one chosen</source>
        <translation>As fontes TrueType instaladas; os números da escala são desenhados na escolhida</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Regular, italic, bold or bold italic</source>
        <translation>Normal, itálico, negrito ou negrito itálico</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Tamanho em pontos</translation>
    </message>
    <message>
        <source>The size of the scale&apos;s numbers</source>
        <translation>O tamanho dos números da escala</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Underline the scale&apos;s numbers</source>
        <translation>Sublinhar os números da escala</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Strike the scale&apos;s numbers through</source>
        <translation>Riscar os números da escala</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Choose the colour of the scale&apos;s numbers</source>
        <translation>Escolher a cor dos números da escala</translation>
    </message>
    <message>
        <source>Sample of the font</source>
        <translation>Amostra da fonte</translation>
    </message>
</context>
<context>
    <name>TFormGraduator</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Visualizar impressão…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Escala</translation>
    </message>
    <message>
        <source>&amp;Classic (pixel grid)</source>
        <translation>&amp;Clássico (grade de pixels)</translation>
    </message>
    <message>
        <source>&amp;Made to measure</source>
        <translation>&amp;Sob medida</translation>
    </message>
    <message>
        <source>&amp;Radius…</source>
        <translation>&amp;Raio…</translation>
    </message>
    <message>
        <source>&amp;Line width…</source>
        <translation>&amp;Largura de linha…</translation>
    </message>
    <message>
        <source>&amp;Arc span…</source>
        <translation>&amp;Amplitude do arco…</translation>
    </message>
    <message>
        <source>Chec&amp;k ruler</source>
        <translation>Régua de con&amp;trole</translation>
    </message>
    <message>
        <source>Made-to-measure &amp;settings…</source>
        <translation>Configurações s&amp;ob medida…</translation>
    </message>
    <message>
        <source>&amp;Font…</source>
        <translation>&amp;Fonte…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>Graduator scale (*.%1)</source>
        <translation>Escala do Graduator (*.%1)</translation>
    </message>
    <message>
        <source>Save the scale</source>
        <translation>Salvar a escala</translation>
    </message>
    <message>
        <source>Open a scale</source>
        <translation>Abrir uma escala</translation>
    </message>
    <message>
        <source>The scale &quot;%1&quot; has changes that are not saved.</source>
        <translation>A escala &quot;%1&quot; tem alterações que não foram salvas.</translation>
    </message>
    <message>
        <source>No recent scales</source>
        <translation>Nenhuma escala recente</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Largura de linha</translation>
    </message>
    <message>
        <source>Line width of the scale:</source>
        <translation>Largura de linha da escala:</translation>
    </message>
    <message>
        <source>Arc span</source>
        <translation>Amplitude do arco</translation>
    </message>
    <message>
        <source>Arc drawn, in degrees (made to measure; %1 is the instrument&apos;s own):</source>
        <translation>Arco desenhado, em graus (sob medida; %1 é o do instrumento):</translation>
    </message>
    <message>
        <source>Free to use, copy and share. The scale is drawn with care but comes without any warranty: check it against a known instrument before you trust it for navigation.</source>
        <translation>Livre para usar, copiar e compartilhar. A escala é desenhada com cuidado, mas sem garantia: confira-a com um instrumento conhecido antes de confiar nela para navegar.</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paisagem</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 retrato</translation>
    </message>
    <message>
        <source>Write the calibration page to</source>
        <translation>Gravar a página de calibração em</translation>
    </message>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>Página PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Made-to-measure settings</source>
        <translation>Configurações sob medida</translation>
    </message>
    <message>
        <source>Mirror sextant</source>
        <translation>Sextante de espelhos</translation>
    </message>
    <message>
        <source>Instrument type</source>
        <translation>Tipo de instrumento</translation>
    </message>
    <message>
        <source>The arc of the instrument: sextant 60°, quadrant 90° or octant 45°</source>
        <translation>O arco do instrumento: sextante 60°, quadrante 90° ou octante 45°</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>Sextante de CD</translation>
    </message>
    <message>
        <source>Lay the scale out for a sextant built on a compact disc, at its real size</source>
        <translation>Dispor a escala para um sextante construído sobre um disco compacto, em tamanho real</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Choose the TrueType face, size and style of the scale&apos;s numbers</source>
        <translation>Escolher a fonte TrueType, o tamanho e o estilo dos números da escala</translation>
    </message>
    <message>
        <source>Paint vernier</source>
        <translation>Desenhar o nônio</translation>
    </message>
    <message>
        <source>Add the vernier that reads the scale to one minute of arc</source>
        <translation>Adicionar o nônio que lê a escala até um minuto de arco</translation>
    </message>
    <message>
        <source>Divisions per degree</source>
        <translation>Divisões por grau</translation>
    </message>
    <message>
        <source>How many divisions each degree of the main scale has, from 1 to 4</source>
        <translation>Quantas divisões cada grau da escala principal tem, de 1 a 4</translation>
    </message>
    <message>
        <source>Print orientation</source>
        <translation>Orientação de impressão</translation>
    </message>
    <message>
        <source>The paper upright or across, for the printed page</source>
        <translation>O papel em pé ou deitado, para a página impressa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Print on the paper upright (portrait)</source>
        <translation>Imprimir no papel em pé (retrato)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Print on the paper across (landscape)</source>
        <translation>Imprimir no papel deitado (paisagem)</translation>
    </message>
    <message>
        <source>Print scale</source>
        <translation>Imprimir a escala</translation>
    </message>
    <message>
        <source>Print the scale on the chosen printer (Ctrl+P)</source>
        <translation>Imprimir a escala na impressora escolhida (Ctrl+P)</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar a impressora</translation>
    </message>
    <message>
        <source>Set up the paper and the page of the current printer</source>
        <translation>Configurar o papel e a página da impressora atual</translation>
    </message>
    <message>
        <source>Choose printer</source>
        <translation>Escolher a impressora</translation>
    </message>
    <message>
        <source>Choose the printer, or Print to File for a PDF</source>
        <translation>Escolher a impressora, ou Imprimir em arquivo para obter um PDF</translation>
    </message>
    <message>
        <source>Graduator&apos;s web page</source>
        <translation>Página web do Graduator</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Abrir %1 no navegador</translation>
    </message>
    <message>
        <source>Preview of the scale</source>
        <translation>Visualização da escala</translation>
    </message>
    <message>
        <source>The scale as it prints; made to measure, the wheel zooms, dragging pans and the arrow keys pan once it has the focus</source>
        <translation>A escala como será impressa; sob medida, a roda do mouse amplia, arrastar desloca e as setas do teclado deslocam quando ela tem o foco</translation>
    </message>
    <message>
        <source>Wrote %1, %2, %3</source>
        <translation>Gravado: %1, %2, %3</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Gravado: %1</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Impresso: %1 em %2</translation>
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
        <translation>Configurações sob medida</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>Hairline (0.001 mm) for laser cutting</source>
        <translation>Linha finíssima (0.001 mm) para corte a laser</translation>
    </message>
    <message>
        <source>The instrument&apos;s own</source>
        <translation>O do instrumento</translation>
    </message>
    <message>
        <source>Micrometer drum (whole degrees on the arc)</source>
        <translation>Tambor micrométrico (graus inteiros no arco)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>0.2′ (5 divisions)</source>
        <translation>0.2′ (5 divisões)</translation>
    </message>
    <message>
        <source>0.1′ (10 divisions)</source>
        <translation>0.1′ (10 divisões)</translation>
    </message>
    <message>
        <source>100 mm check ruler</source>
        <translation>Régua de controle de 100 mm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Glyph outlines</source>
        <translation>Contornos dos glifos</translation>
    </message>
    <message>
        <source>Single strokes (engraving)</source>
        <translation>Traço simples (gravação)</translation>
    </message>
    <message>
        <source>Larger than the paper: over several pages</source>
        <translation>Maior que o papel: em várias páginas</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Arc radius:</source>
        <translation>Raio do arco:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Largura de linha:</translation>
    </message>
    <message>
        <source>Arc span:</source>
        <translation>Amplitude do arco:</translation>
    </message>
    <message>
        <source>Vernier step:</source>
        <translation>Passo do nônio:</translation>
    </message>
    <message>
        <source>Drum:</source>
        <translation>Tambor:</translation>
    </message>
    <message>
        <source>Drum diameter:</source>
        <translation>Diâmetro do tambor:</translation>
    </message>
    <message>
        <source>Drum vernier:</source>
        <translation>Nônio do tambor:</translation>
    </message>
    <message>
        <source>Check ruler:</source>
        <translation>Régua de controle:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Rótulos:</translation>
    </message>
    <message>
        <source>Tiling:</source>
        <translation>Várias páginas:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>The whole page about the centre</source>
        <translation>A página inteira em torno do centro</translation>
    </message>
    <message>
        <source>The graduated band alone, as large as the paper allows</source>
        <translation>Só a faixa graduada, tão grande quanto o papel permitir</translation>
    </message>
    <message>
        <source>Beside the arc&apos;s (to glue on the index arm)</source>
        <translation>Ao lado do do arco (para colar na alidade)</translation>
    </message>
    <message>
        <source>Instead of the arc&apos;s</source>
        <translation>No lugar do do arco</translation>
    </message>
    <message>
        <source>Outline the band to cut it out</source>
        <translation>Contornar a faixa para recortá-la</translation>
    </message>
    <message>
        <source>Mirror-reversed (toner transfer, film)</source>
        <translation>Espelhada (transferência de toner, filme)</translation>
    </message>
    <message>
        <source>Negative: white on black (etching mask)</source>
        <translation>Negativo: branco sobre preto (máscara de gravação)</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Disposição:</translation>
    </message>
    <message>
        <source>Vernier piece:</source>
        <translation>Peça do nônio:</translation>
    </message>
    <message>
        <source>Cut lines:</source>
        <translation>Linhas de corte:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>O maior raio com que a escala inteira cabe na área imprimível</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Raio próprio</translation>
    </message>
    <message>
        <source>Draw the arc at the radius beside</source>
        <translation>Desenhar o arco com o raio indicado ao lado</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Raio em milímetros</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm</source>
        <translation>O raio do arco, de %1 a %2 mm</translation>
    </message>
    <message>
        <source>Line width in millimetres</source>
        <translation>Largura de linha em milímetros</translation>
    </message>
    <message>
        <source>The width of every line, from %1 to %2 mm</source>
        <translation>A largura de cada linha, de %1 a %2 mm</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Linha finíssima</translation>
    </message>
    <message>
        <source>Every line 0.001 mm wide, which many laser cutters take as a cut</source>
        <translation>Todas as linhas com 0.001 mm de largura, que muitas cortadoras a laser tomam como corte</translation>
    </message>
    <message>
        <source>Arc span in degrees</source>
        <translation>Amplitude do arco em graus</translation>
    </message>
    <message>
        <source>The arc drawn, from %1 to %2 degrees; its reading range must be whole degrees</source>
        <translation>O arco desenhado, de %1 a %2 graus; sua faixa de leitura deve ser de graus inteiros</translation>
    </message>
    <message>
        <source>The instrument&apos;s own arc</source>
        <translation>O arco próprio do instrumento</translation>
    </message>
    <message>
        <source>The arc of the chosen instrument type</source>
        <translation>O arco do tipo de instrumento escolhido</translation>
    </message>
    <message>
        <source>Vernier step</source>
        <translation>Passo do nônio</translation>
    </message>
    <message>
        <source>What the vernier reads to, from one minute down to 6 seconds</source>
        <translation>Até onde o nônio lê, de um minuto até 6 segundos</translation>
    </message>
    <message>
        <source>Micrometer drum</source>
        <translation>Tambor micrométrico</translation>
    </message>
    <message>
        <source>Whole degrees on the arc and the minutes on a drum drawn beside it</source>
        <translation>Graus inteiros no arco e os minutos num tambor desenhado ao lado</translation>
    </message>
    <message>
        <source>Drum diameter in millimetres</source>
        <translation>Diâmetro do tambor em milímetros</translation>
    </message>
    <message>
        <source>The drum&apos;s diameter, from %1 to %2 mm</source>
        <translation>O diâmetro do tambor, de %1 a %2 mm</translation>
    </message>
    <message>
        <source>Drum vernier</source>
        <translation>Nônio do tambor</translation>
    </message>
    <message>
        <source>A fixed vernier beside the drum&apos;s index, to a fifth or a tenth of a minute</source>
        <translation>Um nônio fixo ao lado do índice do tambor, a um quinto ou um décimo de minuto</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Régua de controle</translation>
    </message>
    <message>
        <source>Bars of 100 mm ticked every millimetre, to check the printed size with a steel rule</source>
        <translation>Barras de 100 mm com um traço a cada milímetro, para verificar o tamanho impresso com uma régua de aço</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>The numbers as text in the font, as the outlines of its glyphs, or as single strokes for engraving</source>
        <translation>Os números como texto na fonte, como contornos dos seus glifos ou em traço simples para gravação</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Várias páginas</translation>
    </message>
    <message>
        <source>A scale larger than the paper is printed over several pages, with register marks to glue them together</source>
        <translation>Uma escala maior que o papel é impressa em várias páginas, com marcas de registro para colá-las umas às outras</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>The whole page about the arc&apos;s centre, or the graduated band alone turned to the largest radius the paper allows</source>
        <translation>A página inteira em torno do centro do arco, ou só a faixa graduada, girada para o maior raio que o papel permite</translation>
    </message>
    <message>
        <source>Vernier piece</source>
        <translation>Peça do nônio</translation>
    </message>
    <message>
        <source>The vernier drawn again as a piece of its own, to cut out and glue on the index arm</source>
        <translation>O nônio desenhado de novo como peça à parte, para recortar e colar na alidade</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Linhas de corte</translation>
    </message>
    <message>
        <source>The band&apos;s outline at a margin around the ink, dashed on paper, on the layer cut of a drawing</source>
        <translation>O contorno da faixa a uma margem em volta da tinta, tracejado no papel, na camada cut de um desenho</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Espelhada</translation>
    </message>
    <message>
        <source>The whole page reversed left to right, for toner transfer or printing on the back of a film</source>
        <translation>A página inteira invertida da esquerda para a direita, para transferência de toner ou impressão no verso de um filme</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>White lines on a black page, for a photo-etching mask</source>
        <translation>Linhas brancas numa página preta, para uma máscara de fotogravura</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The paper the scale is printed on</source>
        <translation>O papel em que a escala é impressa</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>The paper upright (portrait) or across (landscape)</source>
        <translation>O papel em pé (retrato) ou deitado (paisagem)</translation>
    </message>
    <message>
        <source>Why the settings are refused</source>
        <translation>Por que as configurações são recusadas</translation>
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
        <translation>O zoom da página, como fração do seu tamanho real nesta tela</translation>
    </message>
    <message>
        <source>Page shown</source>
        <translation>Página exibida</translation>
    </message>
    <message>
        <source>The page of the tiled scale that the preview shows</source>
        <translation>A página da escala em várias páginas que a visualização mostra</translation>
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
        <translation>Raio</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>The largest radius at which the whole scale fits the printable area</source>
        <translation>O maior raio com que a escala inteira cabe na área imprimível</translation>
    </message>
    <message>
        <source>Radius of your own</source>
        <translation>Raio próprio</translation>
    </message>
    <message>
        <source>Draw the arc at the radius in the field beside, in millimetres</source>
        <translation>Desenhar o arco com o raio do campo ao lado, em milímetros</translation>
    </message>
    <message>
        <source>Radius in millimetres</source>
        <translation>Raio em milímetros</translation>
    </message>
    <message>
        <source>The arc&apos;s radius, from %1 to %2 mm; a scale larger than the paper is printed over several pages</source>
        <translation>O raio do arco, de %1 a %2 mm; uma escala maior que o papel é impressa em várias páginas</translation>
    </message>
</context>
<context>
    <name>TScaleDocument</name>
    <message>
        <source>%1 on</source>
        <translation>%1: sim</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: não</translation>
    </message>
    <message>
        <source>Made to measure</source>
        <translation>Sob medida</translation>
    </message>
    <message>
        <source>Classic drawing</source>
        <translation>Desenho clássico</translation>
    </message>
    <message>
        <source>Sextant</source>
        <translation>Sextante</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Quadrante</translation>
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
        <translation>Sextante de espelhos</translation>
    </message>
    <message>
        <source>CD sextant</source>
        <translation>Sextante de CD</translation>
    </message>
    <message>
        <source>Vernier</source>
        <translation>Nônio</translation>
    </message>
    <message>
        <source>1 division per degree</source>
        <translation>1 divisão por grau</translation>
    </message>
    <message>
        <source>%1 divisions per degree</source>
        <translation>%1 divisões por grau</translation>
    </message>
    <message>
        <source>Font %1 %2 pt</source>
        <translation>Fonte %1 %2 pt</translation>
    </message>
    <message>
        <source>Check ruler</source>
        <translation>Régua de controle</translation>
    </message>
    <message>
        <source>Radius %1 mm</source>
        <translation>Raio %1 mm</translation>
    </message>
    <message>
        <source>Radius to fit the page</source>
        <translation>Raio ajustado à página</translation>
    </message>
    <message>
        <source>Hairline</source>
        <translation>Linha finíssima</translation>
    </message>
    <message>
        <source>Line width %1 mm</source>
        <translation>Largura de linha %1 mm</translation>
    </message>
    <message>
        <source>Arc span %1°</source>
        <translation>Amplitude do arco %1°</translation>
    </message>
    <message>
        <source>Arc span of the instrument</source>
        <translation>Amplitude do arco do instrumento</translation>
    </message>
    <message>
        <source>Vernier step %1″</source>
        <translation>Passo do nônio %1″</translation>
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
        <translation>Rótulos em traço simples</translation>
    </message>
    <message>
        <source>Labels as text</source>
        <translation>Rótulos como texto</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Várias páginas</translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation>Papel %1</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Change of the scale</source>
        <translation>Alteração da escala</translation>
    </message>
    <message>
        <source>The band alone</source>
        <translation>Só a faixa</translation>
    </message>
    <message>
        <source>The whole page</source>
        <translation>A página inteira</translation>
    </message>
    <message>
        <source>Vernier piece beside the arc&apos;s</source>
        <translation>Peça do nônio ao lado do do arco</translation>
    </message>
    <message>
        <source>Vernier piece instead of the arc&apos;s</source>
        <translation>Peça do nônio no lugar do do arco</translation>
    </message>
    <message>
        <source>No vernier piece</source>
        <translation>Sem peça do nônio</translation>
    </message>
    <message>
        <source>Cut lines</source>
        <translation>Linhas de corte</translation>
    </message>
    <message>
        <source>Mirror-reversed</source>
        <translation>Espelhada</translation>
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
        <translation>A área imprimível da página é de %1 x %2 mm, pequena demais para imprimir a escala em várias páginas: páginas sobrepostas compartilham %3 mm, então cada lado precisa ser maior que isso; escolha um papel maior ou margens menores</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 × %4 — radius %5 mm</source>
        <translation>linha %1, coluna %2 de %3 × %4 — raio %5 mm</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>Página &amp;inteira</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>&amp;Próxima página</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página inteira</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>A scale file (.graduator) to open in the window; without one the window starts on the classic octant.</source>
        <translation>Um arquivo de escala (.graduator) a abrir na janela; sem ele a janela começa com o octante clássico.</translation>
    </message>
    <message>
        <source>Draws the graduated arc scale of a sextant, quadrant, octant or CD sextant with its vernier, previews it in a window as every option changes, prints it and exports it as PDF, SVG, PNG or DXF. Every setting is in the window; Qt&apos;s own options (such as -platform NAME, -style NAME or -display NAME) are also accepted.</source>
        <translation>Desenha a escala do arco graduado de um sextante, quadrante, octante ou sextante de CD com seu nônio, mostra-a numa janela a cada mudança de opção, imprime-a e a exporta como PDF, SVG, PNG ou DXF. Todas as configurações estão na janela; as opções do próprio Qt (como -platform NAME, -style NAME ou -display NAME) também são aceitas.</translation>
    </message>
</context>
</TS>
