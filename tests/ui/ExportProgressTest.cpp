// SPDX-License-Identifier: GPL-3.0-or-later
// The window's export of a long image: its progress shows, and Cancel stops it, leaving no
// file behind and an existing one as it was.

#include "ui/ExportProgress.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Reads the whole file; a missing or unreadable file gives an empty array, so a comparison with
// expected contents also fails when the file is gone.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ExportProgress, CancelStopsTheExportAndLeavesNoFile) {
    QTemporaryDir dir;
    QWidget window;
    TExportOptions options;
    options.Format = TExportFormat::Png;
    options.Description.Geometry = TGeometry::MadeToMeasure;
    options.Description.Dpi = TExportOptions::ExactImageDpi;
    // The cancel case runs twice: once with no file at the output path, and once over a file
    // holding "keep me", which must survive byte for byte.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        options.Output = dir.filePath(existing ? "old.png" : "new.png");
        if (existing) {
            QFile old(options.Output);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("keep me");
        }
        bool shown = false;
        // Runs once the dialog is up and takes events.
        QTimer::singleShot(0, &window, [&] {
            // The dialog is found by its object name among the window's children; a failed
            // ASSERT_NE here ends only the lambda, not the test.
            auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("ExportProgress"));
            ASSERT_NE(dialog, nullptr);
            shown = dialog->isVisible();
            // Cancelling from inside the event loop that the export runs makes ExportWithProgress
            // return false, as checked below.
            dialog->cancel();
        });
        EXPECT_FALSE(ExportWithProgress(&window, options, 0));
        EXPECT_TRUE(shown);
        // Hidden files are listed too, so a leftover file whose name starts with a dot would also
        // count; only old.png may remain, or nothing for a new file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  existing ? QStringList{"old.png"} : QStringList{});
        if (existing) {
            EXPECT_EQ(Contents(options.Output), "keep me");
        }
    }

    // A fresh path with no timer armed lets the export finish; the file must begin with the PNG
    // signature, and no QProgressDialog may remain under the window.
    options.Output = dir.filePath("done.png");
    EXPECT_TRUE(ExportWithProgress(&window, options, 0));
    EXPECT_TRUE(Contents(options.Output).startsWith("\x89PNG"));
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr) << "the dialog stays";
}
