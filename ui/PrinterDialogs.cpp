#include "PrinterDialogs.h"

#include "Printer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

bool ShowPrinterSetupDialog(TSystemPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer.QtPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool ShowPrinterChoiceDialog(TSystemPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer.QtPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}
