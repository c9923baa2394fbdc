// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalibrationPage.h"
#include "ExactScale.h"
#include "ExportDialog.h"
#include "HelpMenu.h"
#include "LastingSettings.h"
#include "PagePreview.h"
#include "PageView.h"
#include "PainterCanvas.h"
#include "ScaleSetup.h"
#include "SextantScaleMaker.h"
#include "ViewMenu.h"

#include <QWidget>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPainter;
class QPrintPreviewDialog;
class QPushButton;
class QToolButton;
class TFontDialog;
class TPageViewInput;
class TPaintBox;
class TRadioGroup;
class TSpinEdit;
class TPrinter;
class TSystemPrinter;
class TURLLabel;

// The program's one window: the option panel on top and the live preview of the scale below.
class TFormGraduator : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a scale font, starting from the current one; nothing when cancelled.
    using TFontChooser = std::function<std::optional<TFont>(const TFont& current)>;

    explicit TFormGraduator(QWidget* parent = nullptr);
    ~TFormGraduator() override;

    // The menu bar above the panel, with its commands.
    QMenuBar* MenuBar;
    QAction* ActionPrint;
    QAction* ActionPrintPreview;
    QAction* ActionExport;
    QAction* ActionQuit;
    QAction* ActionClassic;
    QAction* ActionMadeToMeasure;
    QAction* ActionRadius;
    QAction* ActionLineWidth;
    QAction* ActionArcSpan;
    QAction* ActionCheckRuler;
    QAction* ActionCalibrate;
    QAction* ActionFont;
    THelpActions HelpActions;
    // The made-to-measure page view's zoom commands, enabled made to measure only.
    TViewActions ViewActions;

    // The controls of the design, owned by the window.
    TPaintBox* PaintBox1;
    QFrame* PanelMenu;
    QCheckBox* CBMirrorSextant;
    QComboBox* ComboTipoInstrumento;
    QLabel* Label1;
    TRadioGroup* RGPrintOrientation;
    QPushButton* BPrint;
    QFrame* Bevel1;
    QLabel* LCopyright;
    TURLLabel* URLLabel1;
    QToolButton* BFont;
    TFontDialog* FontDialog1;
    QLabel* Label2;
    QCheckBox* CBPaintVernier;
    TSpinEdit* EdDivGrau;
    QFrame* Bevel2;
    QLabel* Label3;
    QLabel* Label4;
    // The printer set-up and print dialogs are made afresh on the current printer at each
    // click (ShowPrinterSetupDialog, ShowPrinterChoiceDialog).
    QPushButton* BPrinterSetup;
    QPushButton* BPrinter;
    QLabel* Label5;
    QCheckBox* CB_CDSextant;
    QLabel* LTermsOfUse;
    // Over the preview, shown only when no TrueType face is installed.
    QLabel* LMissingFonts;
    // Under the panel, shown from "Print scale" when the printer's dots spoil the readings.
    QLabel* LLegibility;

    // The options as the controls hold them now.
    TScaleOptions Options() const;
    const TSextantScaleMaker& Maker() const { return *ScaleMaker; }
    // The printer "Print scale" prints on, as chosen in the printer dialogs.
    TSystemPrinter& Printer() { return *Printer_; }
    // Of the screen, read once when the window was made.
    std::int32_t PixelsPerCm() const { return PixelsPerCm_; }

    void SetFontChooser(TFontChooser chooser);

    // The drawing's choices, as the last run left them.
    const TGeometryChoice& Geometry() const { return Geometry_; }
    void SetMadeToMeasure(bool madeToMeasure);
    void SetExactSettings(const TExactSettings& settings);
    // The user's choice of the check ruler, which from then on holds in both geometries.
    void SetCheckRuler(bool shown);
    // The made-to-measure settings as the current printer prints them: the check ruler as
    // chosen and the printer's calibration.
    TExactSettings PrintedExactSettings() const;
    // The name the current printer's calibration is kept under.
    QString PrinterName() const;
    TLastingSettings& LastingSettings() { return *Lasting_; }
    // File, Calibrate printer…: prints the calibration page on the current printer, then asks
    // for the measured lengths and keeps the printer's correction. Throws as BPrintClick.
    void CalibrateClick();
    // Asks for the measured lengths of the page's bars; nothing when cancelled.
    using TCalibrationChooser =
        std::function<std::optional<TPrinterCalibration>(const TCalibrationPage& page)>;
    void SetCalibrationChooser(TCalibrationChooser chooser);
    // How the made-to-measure preview shows the page, and what it showed last.
    const TPageView& PageView() const { return PageView_; }
    const TPagePreview& PagePreview() const { return PagePreview_; }
    // The printer's page in the print orientation the panel chooses, in millimetres.
    TPagePreview::TSubject PreviewSubject() const;

    void FormCreate();
    void PaintBox1Paint(QPainter& painter);
    void CBMirrorSextantClick();
    void ComboTipoInstrumentoChange();
    void CB_CDSextantClick();
    void BFontClick();
    void BPrintClick();
    // File, Print preview…: Qt's preview of the current printer, whose pages are drawn by the
    // same print command as Print scale. A failure to draw them is thrown once it closes.
    void PrintPreviewClick();
    // The preview dialog, not yet shown; its pages are drawn whenever it asks for them.
    std::unique_ptr<QPrintPreviewDialog> CreatePrintPreview();
    // File, Export…: the current options written as PDF, SVG, PNG or DXF by the exporter's
    // own writers. Throws EScaleError or EExportError; a failure leaves no file behind.
    void ExportClick();
    // Asks where and how to export; nothing when cancelled.
    using TExportChooser = std::function<std::optional<TExportChoice>()>;
    void SetExportChooser(TExportChooser chooser);
    // What Export… writes for a choice, from the controls, the scale font and the printer's page.
    TExportOptions ExportOptionsFor(const TExportChoice& choice) const;
    void BPrinterSetupClick();
    void BPrinterClick();
    void RadiusClick();
    void LineWidthClick();
    void ArcSpanClick();

protected:
    // The surface the preview draws through: the painter canvas of the paint box.
    virtual TCanvas& PreviewSurface() { return PreviewCanvas_; }

private:
    void CreateMenuBar();
    void CreatePanel();
    void NameControls();
    void CreateOptionControls();
    void CreateCommandControls();
    void CreateCredits();
    void ConnectHandlers();
    void SetTabOrder();
    void RepaintPreview();
    void ShowMissingFonts();
    void DrawPreview(QPainter& painter, QSize size, std::int32_t pixelsPerCm);
    void RepaintPageChange();
    // Tells under the panel what the chosen printer's dots do to the readings.
    void ShowLegibility();
    std::optional<QString> LegibilityWarning();
    void PaintPage(QPainter& painter);
    std::optional<TFont> ChooseFontWithDialog(const TFont& current);
    // What Print scale and the print preview print, on either printer.
    void PrintOn(TPrinter& printer);
    std::optional<TPrinterCalibration> AskForCalibration(const TCalibrationPage& page);
    void RestoreGeometry();
    void KeepGeometry();

    TPainterCanvas PreviewCanvas_;
    std::unique_ptr<TSextantScaleMaker> ScaleMaker;
    std::unique_ptr<TSystemPrinter> Printer_;
    double ScreenPixelsPerInch_;
    std::int32_t PixelsPerCm_;
    TFontChooser FontChooser_;
    TExportChooser ExportChooser_;
    TCalibrationChooser CalibrationChooser_;
    std::unique_ptr<TLastingSettings> Lasting_;
    TGeometryChoice Geometry_;
    TPageView PageView_;
    TPagePreview PagePreview_;
    TPageViewInput* PageViewInput_ = nullptr;
    std::exception_ptr PreviewFailure_;
};
