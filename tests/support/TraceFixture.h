// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FixedMetricsCanvas.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/RecordingCanvas.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// Draws with the maker on a recording canvas with fixed text metrics, the trace going to out;
// the engine's failure message, empty when the scale was drawn.
inline QString DrawTrace(TSextantScaleMaker& maker, QTextStream& out) {
    FixedMetricsCanvas metrics;
    TRecordingCanvas recorder(metrics, out);
    maker.Canvas = &recorder;
    QString failure;
    try {
        maker.DrawScale();
    } catch (const EScaleError& e) {
        failure = QString::fromUtf8(e.what());
    }
    maker.Canvas = nullptr;
    return failure;
}

// The trace lines of a drawing with fixed text metrics.
struct TTrace {
    QStringList Lines;
    QString Failure;

    static TTrace Of(TSextantScaleMaker& maker) {
        QString text;
        TTrace trace;
        {
            QTextStream out(&text);
            trace.Failure = DrawTrace(maker, out);
        }
        trace.Lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return trace;
    }

    // A drawing with the options on an area of the given size, prepared as the window does.
    static TTrace Of(const TScaleOptions& options, int width = 551, int height = 429,
                     int pixelsPerCm = 38) {
        TSextantScaleMaker maker;
        PrepareScaleMaker(maker, options, nullptr, width, height, pixelsPerCm);
        return Of(maker);
    }

    QStringList Matching(const QString& pattern) const {
        return Lines.filter(QRegularExpression(pattern));
    }

    // One pass of the main graduation draws its tick and, after the first, one arc segment
    // straight after the tick: two LineTo in a row.
    int MainPasses() const {
        int segments = 0;
        for (int k = 1; k < Lines.size(); ++k)
            if (Lines[k].startsWith("LineTo") && Lines[k - 1].startsWith("LineTo"))
                ++segments;
        return segments + 1;
    }

    // The (angle, text) of every turned label, in drawing order.
    QList<QPair<int, QString>> RotatedLabels() const {
        QList<QPair<int, QString>> labels;
        const QRegularExpression re(
            QStringLiteral("^RotatedText (-?\\d+) -?\\d+ -?\\d+ \"(.*)\"$"));
        for (const QString& line : Lines) {
            const auto match = re.match(line);
            if (match.hasMatch())
                labels.append({match.captured(1).toInt(), match.captured(2)});
        }
        return labels;
    }

    // Numbers of the first line that starts with the prefix.
    QList<int> NumbersOf(const QString& prefix) const {
        for (const QString& line : Lines)
            if (line.startsWith(prefix)) {
                QList<int> numbers;
                for (const QString& word : line.mid(prefix.size()).split(' ', Qt::SkipEmptyParts))
                    numbers.append(word.toInt());
                return numbers;
            }
        return {};
    }
};
