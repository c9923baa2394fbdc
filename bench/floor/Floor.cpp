// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of an export: the same lines, circles and texts as the exporter's trace, written by
// a bare Qt program with no layout, no checks and no file guarantees, so that the exporter's
// cost can be read as a ratio of what the output itself costs.
//   graduator-floor pdf|png|svg TRACE OUTPUT [PAPER_WIDTH_MM PAPER_HEIGHT_MM [DPI]]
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

#include <cstdio>
#include <memory>

namespace {

// Replays the trace's drawing calls, in millimetres, on a painter.
void Replay(const QStringList& lines, QPainter& painter, double penWidthMm) {
    QPointF pen;
    QFont font(QStringLiteral("Arial"));
    const QRegularExpression quoted(QStringLiteral("\"(.*)\"$"));
    painter.setPen(QPen(Qt::black, penWidthMm));
    for (const QString& line : lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        const QString& call = words.first();
        const auto number = [&words](int k) { return words.value(k).toDouble(); };
        if (call == QLatin1String("MoveTo")) {
            pen = QPointF(number(1), number(2));
        } else if (call == QLatin1String("LineTo")) {
            const QPointF to(number(1), number(2));
            painter.drawLine(pen, to);
            pen = to;
        } else if (call == QLatin1String("Ellipse")) {
            painter.drawEllipse(
                QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4))));
        } else if (call == QLatin1String("Font.Size")) {
            font.setPointSizeF(number(1));
            painter.setFont(font);
        } else if (call == QLatin1String("RotatedText") || call == QLatin1String("TextOut")) {
            const bool turned = call == QLatin1String("RotatedText");
            const QString text = quoted.match(line).captured(1);
            painter.save();
            painter.translate(number(turned ? 2 : 1), number(turned ? 3 : 2));
            if (turned)
                painter.rotate(-number(1));
            // The font's points are the device's; the painter's units are millimetres.
            const double deviceMm = 25.4 / painter.device()->logicalDpiY();
            painter.scale(deviceMm, deviceMm);
            painter.drawText(QPointF(0, 0), text);
            painter.restore();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: graduator-floor pdf|png|svg TRACE OUTPUT [W_MM H_MM [DPI]]\n", stderr);
        return 2;
    }
    const QString format = arguments[1];
    QFile traceFile(arguments[2]);
    if (!traceFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const QStringList lines = QString::fromUtf8(traceFile.readAll()).split(QLatin1Char('\n'));
    const QSizeF paper(arguments.value(4, QStringLiteral("210")).toDouble(),
                       arguments.value(5, QStringLiteral("297")).toDouble());
    const int dpi = arguments.value(6, QStringLiteral("600")).toInt();
    double penWidth = 0.1;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("Pen.Width ")))
            penWidth = line.mid(10).toDouble();
    const double pixelsPerMm = dpi / 25.4;
    if (format == QLatin1String("pdf")) {
        QPdfWriter pdf(arguments[3]);
        pdf.setPageSize(QPageSize(paper, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        painter.scale(1200 / 25.4, 1200 / 25.4);
        Replay(lines, painter, penWidth);
    } else if (format == QLatin1String("png")) {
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
        svg.setSize(paper.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), paper));
        QPainter painter(&svg);
        Replay(lines, painter, penWidth);
    } else {
        return 2;
    }
    return 0;
}
