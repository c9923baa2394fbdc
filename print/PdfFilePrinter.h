// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/Printer.h"

#include <QFile>
#include <QPdfWriter>
#include <QString>

#include <functional>
#include <memory>

class TOutputFile;

// A PDF file printed by Qt's PDF writer, which unlike a QPrinter asks no print server for a
// default printer: the exporter's PDF. It is written as TSystemPrinter writes Print to File:
// into a file of its own, delivered to the output only once the job is over and whole.
class TPdfFilePrinter : public TPrinter {
public:
    explicit TPdfFilePrinter(const QString& path);
    ~TPdfFilePrinter() override;

    // For the page's layout and resolution.
    QPdfWriter& Writer() { return FWriter; }

    // As TSystemPrinter's: a last step on the complete PDF before it replaces the file.
    void SetPdfFinisher(std::function<void(const QString&)> finisher) {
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
    QFile FScratch; // what the writer writes, the output's named writer file
    mutable QPdfWriter FWriter;
    std::function<void(const QString&)> FFinishPdf;
};

// Hands a PDF a writer has finished (at written) to its output: refused with EOutputError,
// naming the file name, when it is not whole; otherwise finished, then committed.
void DeliverPdf(const QString& written, TOutputFile& output, const QString& name,
                const std::function<void(const QString&)>& finisher);
