// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of an export: the same lines, circles and texts as the exporter's trace, written by
// a bare Qt program (or, for DXF, a bare program through libdxflib, as the exporter writes its
// DXF) with no layout, no checks and no file guarantees, so that the exporter's cost can be
// read as a ratio of what the output itself costs.
//   graduator-floor pdf|png|svg|dxf TRACE OUTPUT [PAPER_WIDTH_MM PAPER_HEIGHT_MM [DPI]]
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextStream>

#include <dl_dxf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Replays the trace's drawing calls, in millimetres, on a painter.
void Replay(const QStringList& lines, QPainter& painter, double penWidthMm) {
    // The current point, in millimetres, that MoveTo sets and LineTo draws from.
    QPointF pen;
    // Font.Size lines set its size; until one comes, the text keeps QFont's default size.
    QFont font(QStringLiteral("Arial"));
    // The greedy match runs from the first quote to the quote at the end of the line, so quotes
    // inside the text survive. A line that does not end in a quote gives empty text.
    const QRegularExpression quoted(QStringLiteral("\"(.*)\"$"));
    // The width is in painter units, which the callers scale to millimetres.
    painter.setPen(QPen(Qt::black, penWidthMm));
    for (const QString& line : lines) {
        // Words are split on single spaces. number returns 0 for a missing or non-numeric word.
        // Lines with any other call, blank lines included, are ignored.
        const QStringList words = line.split(QLatin1Char(' '));
        const QString& call = words.first();
        const auto number = [&words](int k) { return words.value(k).toDouble(); };
        if (call == QLatin1String("MoveTo")) {
            pen = QPointF(number(1), number(2));
        } else if (call == QLatin1String("LineTo")) {
            const QPointF to(number(1), number(2));
            painter.drawLine(pen, to);
            // The pen moves to the end point so that successive LineTo lines chain.
            pen = to;
        } else if (call == QLatin1String("Ellipse")) {
            // The four numbers are two opposite corners of the ellipse's box.
            painter.drawEllipse(
                QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4))));
        } else if (call == QLatin1String("Font.Size")) {
            font.setPointSizeF(number(1));
            painter.setFont(font);
        } else if (call == QLatin1String("RotatedText") || call == QLatin1String("TextOut")) {
            // RotatedText gives the angle first and then x and y, while TextOut gives only x and
            // y. For example, "RotatedText 90 10 20" translates to (10, 20) and rotates by −90.
            const bool turned = call == QLatin1String("RotatedText");
            const QString text = quoted.match(line).captured(1);
            // save and restore keep this text's translate, rotate and scale from reaching later
            // calls.
            painter.save();
            painter.translate(number(turned ? 2 : 1), number(turned ? 3 : 2));
            if (turned)
                painter.rotate(-number(1));
            // The font's points are the device's; the painter's units are millimetres.
            const double deviceMm = 25.4 / painter.device()->logicalDpiY();
            painter.scale(deviceMm, deviceMm);
            // The point is where the text's baseline starts.
            painter.drawText(QPointF(0, 0), text);
            painter.restore();
        }
    }
}

// dxflib's ASCII writer as the library formats its numbers ("%.16f", the zeros at the end cut
// but for one after the point), gathered in memory and written at once: the stock writer would
// flush the file after every number, which is no floor.
class TBufferedDxfWriter : public DL_WriterA {
public:
    // The overrides below gather numbers and strings into Text_, not into a file.
    TBufferedDxfWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    const std::string& Text() const { return Text_; }

    // Trace for 1.5: "%.16f" gives "1.5000000000000000". The dot sets end to 3, the digit 5 keeps
    // it at 3, and cutting there leaves "1.5". For 2.0 the result is "2.0", and 0.125 keeps all
    // three decimals.
    void dxfReal(int gc, double value) const override {
        // Even the largest doubles printed with "%.16f" take about 330 characters, which fits in
        // 400.
        char text[400];
        std::snprintf(text, sizeof text, "%.16f", value);
        const std::size_t length = std::strlen(text);
        bool dot = false;
        std::size_t end = 0;
        for (std::size_t k = 0; k < length; ++k) {
            if (text[k] == '.') {
                dot = true;
                end = k + 2;
            } else if (dot && text[k] != '0') {
                end = k + 1;
            }
        }
        // end equals length when there are no zeros to cut. end is 0 when no dot is printed, and
        // then the whole text is kept.
        if (end > 0 && end < length)
            text[end] = '\0';
        dxfString(gc, text);
    }
    void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        char text[16];
        // Converting to unsigned prints a negative value as its two's-complement hex.
        std::snprintf(text, sizeof text, "%X", unsigned(value));
        dxfString(gc, text);
    }
    void dxfString(int gc, const char* value) const override {
        // Group codes are right-aligned in three columns: 8 becomes "  8", 10 becomes " 10" and
        // 100 stays "100".
        Text_ += gc < 10 ? "  " : gc < 100 ? " " : "";
        Text_ += std::to_string(gc);
        Text_ += '\n';
        Text_ += value;
        Text_ += '\n';
    }
    void dxfString(int gc, const std::string& value) const override {
        dxfString(gc, value.c_str());
    }

private:
    // The text is mutable because dxflib's writer methods are const.
    mutable std::string Text_;
};

// The trace's lines, circles and texts as LINE, CIRCLE and TEXT entities on layer 0, in a file
// laid out as dxflib's own example writes one; y turned upwards about the paper's height.
bool WriteDxf(const QStringList& lines, const QString& path, double paperHeight,
              double penWidthMm) {
    constexpr double pi = 3.14159265358979323846;
    DL_Dxf dxf;
    TBufferedDxfWriter out;
    // Sections come in DXF order: header, tables, blocks, entities, objects, then EOF. Each
    // section is closed by sectionEnd and each table by tableEnd.
    dxf.writeHeader(out);
    out.sectionEnd();
    out.sectionTables();
    dxf.writeVPort(out);
    out.tableLinetypes(1);
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    out.tableEnd();
    out.tableLayers(1);
    dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, -3, "CONTINUOUS", 1.0));
    out.tableEnd();
    out.tableStyle(1);
    dxf.writeStyle(out, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    dxf.writeDimStyle(out, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(out);
    out.tableEnd();
    out.sectionEnd();
    out.sectionBlocks();
    // Model space and both paper spaces are written as empty blocks.
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(out, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(out, space);
    }
    out.sectionEnd();
    out.sectionEntities();
    // The layer is "0" and colour 256 is BYLAYER. The line weight is in hundredths of a
    // millimetre, so 0.1 mm becomes 10.
    const DL_Attributes attributes("0", 256, int(std::lround(penWidthMm * 100)), "BYLAYER", 1.0);
    const QRegularExpression quoted(QStringLiteral("\"(.*)\"$"));
    // Six points, about 2.117 mm, until a Font.Size line comes.
    double x = 0, y = 0, heightMm = 6 * 25.4 / 72;
    for (const QString& line : lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        const QString& call = words.first();
        const auto number = [&words](int k) { return words.value(k).toDouble(); };
        if (call == QLatin1String("MoveTo")) {
            x = number(1);
            y = number(2);
        } else if (call == QLatin1String("LineTo")) {
            // y is flipped about the paper: on a 297 mm page, trace y 20 becomes 277.
            dxf.writeLine(out,
                          DL_LineData(x, paperHeight - y, 0, number(1), paperHeight - number(2), 0),
                          attributes);
            x = number(1);
            y = number(2);
        } else if (call == QLatin1String("Ellipse")) {
            // The circle takes the box's centre and half its width; the box's height is not used.
            const QRectF box = QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4)));
            dxf.writeCircle(
                out,
                DL_CircleData(box.center().x(), paperHeight - box.center().y(), 0, box.width() / 2),
                attributes);
        } else if (call == QLatin1String("Font.Size")) {
            // Points become millimetres: 12 pt gives 12 × 25.4 / 72 ≈ 4.233 mm.
            heightMm = number(1) * 25.4 / 72;
        } else if (call == QLatin1String("RotatedText") || call == QLatin1String("TextOut")) {
            const bool turned = call == QLatin1String("RotatedText");
            // Both alignment points take the flipped position, and the angle is converted from
            // degrees to radians: 90 becomes π/2.
            const double tx = number(turned ? 2 : 1), ty = paperHeight - number(turned ? 3 : 2);
            const std::string text = quoted.match(line).captured(1).toStdString();
            dxf.writeText(out,
                          DL_TextData(tx, ty, 0, tx, ty, 0, heightMm, 1.0, 0, 0, 0, text,
                                      "Standard", (turned ? number(1) : 0) * pi / 180),
                          attributes);
        }
    }
    out.sectionEnd();
    dxf.writeObjects(out);
    dxf.writeObjectsEnd(out);
    out.dxfEOF();
    // The whole buffer is written at once, in binary mode, so the "\n" line ends are not
    // translated.
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    const bool written =
        std::fwrite(out.Text().data(), 1, out.Text().size(), file) == out.Text().size();
    // Both the fclose result and the byte count must succeed.
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; offscreen spares it a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program name, format, trace and output are required; with fewer arguments the usage is
    // printed and the exit code is 2.
    if (arguments.size() < 4) {
        std::fputs("usage: graduator-floor pdf|png|svg|dxf TRACE OUTPUT [W_MM H_MM [DPI]]\n",
                   stderr);
        return 2;
    }
    const QString format = arguments[1];
    QFile traceFile(arguments[2]);
    if (!traceFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    // A trailing newline leaves one empty last line, which matches no call.
    const QStringList lines = QString::fromUtf8(traceFile.readAll()).split(QLatin1Char('\n'));
    // The defaults are an A4 page of 210 × 297 mm at 600 dpi; a non-numeric argument reads as 0.
    const QSizeF paper(arguments.value(4, QStringLiteral("210")).toDouble(),
                       arguments.value(5, QStringLiteral("297")).toDouble());
    const int dpi = arguments.value(6, QStringLiteral("600")).toInt();
    // The last Pen.Width line wins, and mid(10) skips "Pen.Width ". Without such a line the width
    // is 0.1 mm.
    double penWidth = 0.1;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("Pen.Width ")))
            penWidth = line.mid(10).toDouble();
    // At 600 dpi this is about 23.62 pixels per millimetre.
    const double pixelsPerMm = dpi / 25.4;
    if (format == QLatin1String("pdf")) {
        QPdfWriter pdf(arguments[3]);
        pdf.setPageSize(QPageSize(paper, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF());
        // The PDF is always written at 1200 dpi, whatever the DPI argument. The scale of 1200 /
        // 25.4 ≈ 47.24 makes one painter unit one millimetre.
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        painter.scale(1200 / 25.4, 1200 / 25.4);
        Replay(lines, painter, penWidth);
    } else if (format == QLatin1String("png")) {
        // 210 × 23.622 ≈ 4960.6, which rounds to 4961 pixels wide; 297 mm gives 7016 pixels high.
        QImage image(qRound(paper.width() * pixelsPerMm), qRound(paper.height() * pixelsPerMm),
                     QImage::Format_Grayscale8);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(pixelsPerMm, pixelsPerMm);
            Replay(lines, painter, penWidth);
        }
        // The exporter writes at zlib level 1; so does the floor.
        if (!image.save(arguments[3], "PNG", 90))
            return 1;
    } else if (format == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(arguments[3]);
        // The size is whole millimetres, while the view box is the exact paper, so the drawing's
        // units are millimetres.
        svg.setSize(paper.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), paper));
        QPainter painter(&svg);
        Replay(lines, painter, penWidth);
    } else if (format == QLatin1String("dxf")) {
        if (!WriteDxf(lines, arguments[3], paper.height(), penWidth))
            return 1;
    } else {
        // An unknown format exits with 2, as the usage error does.
        return 2;
    }
    return 0;
}
