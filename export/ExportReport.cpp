// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportReport.h"

#include "export/ExportOptions.h"

#include <QStringList>

// The note is stored before the listener runs, so Notes keeps it even if the listener throws; an
// empty listener is skipped.
void TExportReport::Tell(const TExportNote& note) {
    Notes_ << note;
    if (Listener_)
        Listener_(note);
}

QStringList TExportReport::Texts() const {
    QStringList texts;
    for (const TExportNote& note : Notes_)
        texts << note.Text;
    return texts;
}

// Without a report the text is dropped; a warning and a note differ only in the flag.
void ExportWarning(const TExportOptions& options, const QString& text) {
    if (options.Report)
        options.Report->Tell({true, text});
}

void ExportNote(const TExportOptions& options, const QString& text) {
    if (options.Report)
        options.Report->Tell({false, text});
}
