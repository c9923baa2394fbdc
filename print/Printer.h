// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/ExactScale.h"
#include "engine/surfaces/ExactCanvas.h"
#include "engine/surfaces/PainterCanvas.h"
#include "print/OutputFile.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QPaintDevice;

// The page of a page layout in millimetres.
TPageFrame PageFrameOf(const QPageLayout& layout);

// A printer that cannot do what was asked (no printer to print on, a job already running, a
// job the spooler refused or that failed).
class EPrinterError : public std::runtime_error {
public:
    explicit EPrinterError(const std::string& message) : std::runtime_error(message) {}
};

// The printer as the print command sees it: an orientation set before the job, one job at a
// time drawn on Canvas, the page's resolution and printable area in device pixels. Subclasses
// supply the paint device; the job itself (painter, canvas, in-progress rule) is kept here.
// A subclass ends a running job in its destructor, while its device still exists.
class TPrinter {
public:
    static constexpr const char* PrintingInProgressMessage = "Printing in progress";

    virtual ~TPrinter();

    QPageLayout::Orientation Orientation() const { return DeviceOrientation(); }
    // Refused while a job runs, so that the page being drawn keeps its shape.
    void SetOrientation(QPageLayout::Orientation orientation);

    void BeginDoc();
    // Ends the page being drawn and starts the next one of the same job; throws EPrinterError
    // when the device has no further pages.
    void NewPage();
    // Ends the running job, then throws EPrinterError if it did not come out; the job is over
    // either way.
    void EndDoc();
    // Ends a running job after a failure: a printer prints what was drawn, a file is left as
    // it was.
    void AbandonDoc();
    bool Printing() const { return FPrinting; }

    // Pixels per inch across and down.
    int HorizontalResolution() const;
    int VerticalResolution() const;
    // Printable area of the page in device pixels.
    int PageWidth() const;
    int PageHeight() const;

    // The page's drawing surface; drawing reaches the page only between BeginDoc and EndDoc.
    virtual TCanvas& Canvas() { return FCanvas; }

    // The page in millimetres: the paper and its printable area, in the paper's coordinates.
    virtual TPageFrame PageFrame() const;
    // The exact drawing's surface on the page, in millimetres of the paper; only between
    // BeginDoc and EndDoc.
    virtual TCanvas& ExactCanvas();
    // The exact surface for a part of a larger sheet: sheetToPage is added to a point of the
    // sheet to find it on the page, and nothing outside clip (in sheet millimetres) is drawn.
    TCanvas& ExactCanvas(const QPointF& sheetToPage, const QRectF& clip);

protected:
    TPrinter() = default;

    virtual QPaintDevice& Device() const = 0;
    virtual QPageLayout::Orientation DeviceOrientation() const = 0;
    virtual void SetDeviceOrientation(QPageLayout::Orientation orientation) = 0;
    // Readies the device for a job; throws EPrinterError, before anything starts, when no page
    // could come out.
    virtual void PrepareJob() {}
    // Starts the next page on the device; false when it has no further pages.
    virtual bool NewDevicePage();
    // Message for a device that refused to start the job.
    virtual std::string StartFailedMessage() const;
    // Called once the painter has let go of the device (deviceEnded is what QPainter::end
    // said) after EndDoc; throws EPrinterError when the job did not come out.
    virtual void CheckJobOutcome(bool /*deviceEnded*/) {}
    // Called once the job is over: completed after EndDoc, not when the job could not start
    // or was abandoned. Throws (EOutputError) when the page did not reach its file.
    virtual void FinishJob(bool /*completed*/) {}

private:
    QPainter FPainter;
    TPainterCanvas FCanvas;
    TExactCanvas FExactCanvas;
    bool FPrinting = false;

    void EndJob(bool completed);
};

// The system's printers (through CUPS) or a PDF file, as chosen in Qt's print dialog. A PDF
// file is written as every output file is (TOutputFile): it replaces the old file only once
// the whole page is on the disk, and a failed write ends the job with EOutputError.
class TSystemPrinter : public TPrinter {
public:
    // In English; the messages thrown are in the user's language (context "Printer").
    static constexpr const char* NotAcceptingJobsMessage =
        QT_TRANSLATE_NOOP("Printer", "The printer \"%1\" is not accepting jobs");
    static constexpr const char* StoppedMessage =
        QT_TRANSLATE_NOOP("Printer", "The printer \"%1\" is stopped: a job sent to it would wait, "
                                     "held, until the printer is started again");
    static constexpr const char* NoPrintSystemMessage = QT_TRANSLATE_NOOP(
        "Printer", "The print system could not be loaded to send the job to the printer \"%1\"");
    static constexpr const char* JobRefusedMessage =
        QT_TRANSLATE_NOOP("Printer", "The printer \"%1\" refused the job");
    static constexpr const char* JobFailedMessage =
        QT_TRANSLATE_NOOP("Printer", "The job on the printer \"%1\" failed");
    static constexpr const char* NoPrinterMessage = QT_TRANSLATE_NOOP(
        "Printer", "There is no printer to print on\r\nClick \"choose Printer..\" and choose a "
                   "printer, or choose \"Print to File\" there and give the file a name");

    explicit TSystemPrinter(QPrinter::PrinterMode mode = QPrinter::HighResolution);
    ~TSystemPrinter() override;

    // The Qt printer, for the printer dialogs and for setting up a PDF file.
    QPrinter& QtPrinter() { return *FPrinter; }

    // A PDF file needs a name; a system printer needs to exist.
    bool CanPrint() const;

    // A last step on a complete PDF before it replaces the file (it may rewrite it in place;
    // it throws to stop the file being written).
    void SetPdfFinisher(std::function<void(const QString&)> finisher) {
        FFinishPdf = std::move(finisher);
    }

protected:
    QPaintDevice& Device() const override { return *FPrinter; }
    QPageLayout::Orientation DeviceOrientation() const override;
    void SetDeviceOrientation(QPageLayout::Orientation orientation) override;
    void PrepareJob() override;
    std::string StartFailedMessage() const override;
    TPageFrame PageFrame() const override;
    void CheckJobOutcome(bool deviceEnded) override;
    void FinishJob(bool completed) override;

private:
    bool PrintsToSpooler() const;
    std::string MessageForQueue(const char* message) const;

    std::unique_ptr<QPrinter> FPrinter;
    // This user's latest job on the queue before the running job was sent.
    int FJobIdBefore = 0;
    std::unique_ptr<TOutputFile> FOutput; // a PDF file's, during a job
    QString FOutputName;
    std::function<void(const QString&)> FFinishPdf;

    void PrepareFile();
};
