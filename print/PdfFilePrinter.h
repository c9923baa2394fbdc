// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QString>

#include <functional>
#include <memory>

class TOutputFile;

// A PDF file printed by Qt's PDF writer, which unlike a QPrinter asks no print server for a
// default printer: the exporter's PDF. Qt's writer ignores failed writes, so it writes into
// memory; the file is handed whole to the output, which checks every write, only once the job
// is over and whole.
class TPdfFilePrinter : public TPrinter {
public:
    explicit TPdfFilePrinter(const QString& path);
    ~TPdfFilePrinter() override;

    // For the page's layout and resolution.
    QPdfWriter& Writer() { return FWriter; }

    // A last step on the complete PDF's bytes before they replace the file: what it returns is
    // written. It may throw.
    void SetPdfFinisher(std::function<QByteArray(const QByteArray&)> finisher) {
        FFinishPdf = std::move(finisher);
    }

protected:
    QPaintDevice& Device() const override { return FWriter; }
    QPageLayout::Orientation DeviceOrientation() const override;
    void SetDeviceOrientation(QPageLayout::Orientation orientation) override;
    void PrepareJob() override;
    std::string StartFailedMessage() const override;
    TPageFrame PageFrame() const override;
    void FinishJob(bool completed) override;

private:
    QString FName;
    std::unique_ptr<TOutputFile> FOutput;
    QBuffer FWritten; // what the writer writes
    mutable QPdfWriter FWriter;
    std::function<QByteArray(const QByteArray&)> FFinishPdf;
};

// Hands a PDF a writer has finished (at written) to its output: refused with EOutputError,
// naming the file name, when it is not whole; otherwise finished, then committed.
void DeliverPdf(const QString& written, TOutputFile& output, const QString& name,
                const std::function<void(const QString&)>& finisher);
// The same for a PDF written into memory: finished, then written to the output and committed.
void DeliverPdf(const QByteArray& written, TOutputFile& output, const QString& name,
                const std::function<QByteArray(const QByteArray&)>& finisher);
