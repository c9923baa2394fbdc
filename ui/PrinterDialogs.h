// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class TSystemPrinter;

// Qt's page set-up dialog on the printer; the choice is taken over only on OK.
bool ShowPrinterSetupDialog(TSystemPrinter& printer, QWidget* parent);

// Qt's print dialog on the printer, to choose the printer or a PDF file; taken over only on
// OK, and it prints nothing by itself.
bool ShowPrinterChoiceDialog(TSystemPrinter& printer, QWidget* parent);
