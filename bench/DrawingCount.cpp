// SPDX-License-Identifier: GPL-3.0-or-later
// How many times an export plans and draws the scale: the exporter's own road, in this
// process, for a fitted made-to-measure PDF, a 400 mm PDF on tiled pages and the classic PDF.
//   build/bench/graduator_drawing_count

#include "engine/scale/ScalePlan.h"
#include "export/ScaleExport.h"
#include "tools/ExportCommandLine.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QStringList cases[] = {
        {"--format", "pdf", "--exact"},
        {"--format", "pdf", "--radius-mm", "400", "--instrument", "sextant"},
        {"--format", "pdf"},
    };
    for (const QStringList& arguments : cases) {
        const TCommandLine command =
            ParseExportCommandLine(QStringList{"graduator-export"} + arguments +
                                   QStringList{"-o", dir.filePath("scale.pdf")});
        const long plans = TScalePlan::Plans(), drawings = TScalePlan::Drawings();
        ExportScale(command.Options);
        out << QStringLiteral("%1 plans, %2 drawings: %3\n")
                   .arg(TScalePlan::Plans() - plans, 3)
                   .arg(TScalePlan::Drawings() - drawings, 3)
                   .arg(arguments.join(' '));
    }
    return 0;
}
