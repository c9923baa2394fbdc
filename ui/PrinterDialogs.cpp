// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrinterDialogs.h"

#include "print/Printer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

#include <memory>

namespace {

// Qt's page set-up dialog shares its base with the Windows and macOS native dialogs, which
// cannot set up a PDF printer, and that base warns of every printer that is not native. Here
// the dialog is Qt's own, which sets up a PDF page like any other: that one warning is dropped
// while the dialog is made, and every other message goes on as before.
class TNonNativePrinterWarningFilter {
public:
    TNonNativePrinterWarningFilter() : Previous_(qInstallMessageHandler(&Filter)) {
        PreviousHandler() = Previous_;
    }
    ~TNonNativePrinterWarningFilter() { qInstallMessageHandler(Previous_); }
    TNonNativePrinterWarningFilter(const TNonNativePrinterWarningFilter&) = delete;
    TNonNativePrinterWarningFilter& operator=(const TNonNativePrinterWarningFilter&) = delete;

private:
    static QtMessageHandler& PreviousHandler() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg &&
            text == QLatin1String("QPageSetupDialog: Cannot be used on non-native printers"))
            return;
        PreviousHandler()(type, context, text);
    }

    QtMessageHandler Previous_;
};

} // namespace

bool ShowPrinterSetupDialog(TSystemPrinter& printer, QWidget* parent) {
    std::unique_ptr<QPageSetupDialog> dialog;
    {
        const TNonNativePrinterWarningFilter quiet;
        dialog = std::make_unique<QPageSetupDialog>(&printer.QtPrinter(), parent);
    }
    return dialog->exec() == QDialog::Accepted;
}

bool ShowPrinterChoiceDialog(TSystemPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer.QtPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}
