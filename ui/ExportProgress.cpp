// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExportProgress.h"

#include "export/ScaleExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>

namespace {

// Thrown from the progress callback to unwind ExportScale when Cancel is pressed; it is caught
// only below.
struct ECancelled {};

// Resolution of the progress bar. Example: 3 of 12 units done gives 3 * 1000 / 12 = 250. A total
// of 0 is taken as 1, so the division never divides by zero.
constexpr int Steps = 1000;

} // namespace

bool ExportWithProgress(QWidget* parent, const TExportOptions& options, int showAfterMs) {
    QProgressDialog dialog(QCoreApplication::translate("ExportProgress", "Writing %1…")
                               .arg(QFileInfo(options.Output).fileName()),
                           QCoreApplication::translate("ExportProgress", "Cancel"), 0, Steps,
                           parent);
    dialog.setObjectName(QStringLiteral("ExportProgress"));
    dialog.setWindowTitle(QCoreApplication::translate("ExportProgress", "Export"));
    // Modal, so that the dialog takes the events it needs while the export runs, and the
    // window none.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(showAfterMs);
    // Stops the dialog from resetting itself when the value reaches the maximum.
    dialog.setAutoReset(false);
    dialog.setValue(0);
    try {
        ExportScale(options, [&](qint64 done, qint64 total) {
            // On a modal progress dialog, setValue lets pending events through, so a Cancel click
            // is noticed at the next progress step.
            dialog.setValue(int(done * Steps / std::max<qint64>(1, total)));
            if (dialog.wasCanceled())
                throw ECancelled();
        });
    } catch (const ECancelled&) {
        return false;
    }
    return true;
}
