// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

struct TExportOptions;

// One thing an export tells besides writing its file: a warning of what the user may not
// expect (a stand-in face, the printer's dots, a check ruler left out), or a note of what it did
// (the pages a tiled scale takes).
struct TExportNote {
    bool Warning = false;
    QString Text;
};

// What an export told, in the order it found it, and the pages it wrote. The listener hears
// each note at once, so that what was said before a failure is not lost: the exporter writes
// them on standard error, the window shows them.
class TExportReport {
public:
    using TListener = std::function<void(const TExportNote&)>;

    explicit TExportReport(TListener listener = {}) : Listener_(std::move(listener)) {}

    void Tell(const TExportNote& note);
    const QList<TExportNote>& Notes() const { return Notes_; }
    QStringList Texts() const;

    // The pages of a PDF; a file of one sheet holds one.
    int Pages = 1;

private:
    TListener Listener_;
    QList<TExportNote> Notes_;
};

// Tells the options' report, when they have one.
void ExportWarning(const TExportOptions& options, const QString& text);
void ExportNote(const TExportOptions& options, const QString& text);
