// SPDX-License-Identifier: GPL-3.0-or-later
// Whole drawing traces of a table of settings against the files in golden/, so that a change
// to the drawing shows as the first line that moved. GRADUATOR_UPDATE_GOLDEN=1 rewrites the
// files from the current drawing instead (review the diff before committing it).

#include "TraceFixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

struct TGoldenCase {
    const char* Name;      // the file golden/<name>.trace
    TScaleOptions Options; // instrument, mirror, vernier, divisions, CD layout
    int Width, Height, PixelsPerCm;
};

const TGoldenCase GoldenCases[] = {
    {"window-default", {2, true, true, 3, false}, 551, 429, 38},
    {"mirror-quadrant-div4", {1, true, true, 4, false}, 551, 429, 38},
    {"plain-sextant-div2-tall", {0, false, true, 2, false}, 1000, 2000, 38},
    {"plain-octant-no-vernier", {2, false, false, 3, false}, 551, 429, 38},
    {"cd-mirror-div1", {2, true, true, 1, true}, 551, 429, 38},
    {"a4-600dpi-sextant", {0, false, true, 3, false}, 4960, 7016, 236},
};

QString GoldenPath(const TGoldenCase& c) {
    return QDir(QStringLiteral(GRADUATOR_GOLDEN_DIR)).filePath(QString(c.Name) + ".trace");
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool WriteLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) &&
           file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0;
}

// The first line where the two traces part, with both versions; empty when they agree.
QString FirstDifference(const QStringList& expected, const QStringList& actual) {
    const int common = std::min(expected.size(), actual.size());
    for (int k = 0; k < common; ++k)
        if (expected[k] != actual[k])
            return QString("line %1: expected \"%2\", drawn \"%3\"")
                .arg(k + 1)
                .arg(expected[k], actual[k]);
    if (expected.size() != actual.size())
        return QString("%1 lines expected, %2 drawn").arg(expected.size()).arg(actual.size());
    return {};
}

} // namespace

TEST(GoldenTrace, DrawingsMatchTheirGoldenFiles) {
    const bool update = qEnvironmentVariable("GRADUATOR_UPDATE_GOLDEN") == QLatin1String("1");
    for (const TGoldenCase& c : GoldenCases) {
        const TTrace trace = TTrace::Of(c.Options, c.Width, c.Height, c.PixelsPerCm);
        ASSERT_TRUE(trace.Failure.isEmpty()) << c.Name << ": " << trace.Failure.toStdString();
        const QString path = GoldenPath(c);
        if (update) {
            EXPECT_TRUE(WriteLines(path, trace.Lines)) << "cannot write " << path.toStdString();
            continue;
        }
        const QStringList golden = ReadLines(path);
        ASSERT_FALSE(golden.isEmpty())
            << path.toStdString() << " is missing; GRADUATOR_UPDATE_GOLDEN=1 writes it";
        EXPECT_EQ(FirstDifference(golden, trace.Lines).toStdString(), "") << c.Name;
    }
}
