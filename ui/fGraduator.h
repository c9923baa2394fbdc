// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/CalibrationPage.h"
#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/PainterCanvas.h"
#include "ui/EditMenu.h"
#include "ui/ExportDialog.h"
#include "ui/HelpMenu.h"
#include "ui/LastingSettings.h"
#include "ui/PagePreview.h"
#include "ui/PageView.h"
#include "ui/ScaleDocument.h"
#include "ui/ViewMenu.h"

#include <QMessageBox>
#include <QPageLayout>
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
class QMenu;
class QMenuBar;
class QPainter;
class QPrintPreviewDialog;
class QPushButton;
class QToolButton;
class TFontDialog;
class TOverlayStatusBar;
class TPageControls;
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
    QAction* ActionNew;
    QAction* ActionOpen;
    QMenu* MenuOpenRecent;
    QAction* ActionSave;
    QAction* ActionSaveAs;
    QAction* ActionPrint;
    QAction* ActionPrintPreview;
    QAction* ActionExport;
    QAction* ActionQuit;
    QAction* ActionClassic;
    QAction* ActionMadeToMeasure;
    QAction* ActionRadius;
    QAction* ActionLineWidth;
    QAction* ActionArcSpan;
    QAction* ActionMadeToMeasureSettings;
    QAction* ActionCheckRuler;
    QAction* ActionCalibrate;
    QAction* ActionFont;
    THelpActions HelpActions;
    // Undo and redo of every change to the scale.
    TEditActions EditActions;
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
    // Made the first time the font is chosen: it reads every family's faces.
    TFontDialog* FontDialog1 = nullptr;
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
    // Under the panel, notes that need no answer: settings that could not be saved, the keys
    // an opened file had that are no settings, what an export noted (headed by its file, and
    // shown until the scale changes).
    QLabel* LNotice;
    // Over the preview, made to measure: the zoom and the pages of a tiled scale.
    TPageControls* PageControls;
    // Over the foot of the preview while it says what a print or an export did.
    TOverlayStatusBar* StatusBar;

    // The scale the window edits: the panel's controls and the menus change it; the preview,
    // Print and Export… draw it.
    const TScaleDescription& Scale() const { return Document_.Scale(); }
    // Takes a scale whole, as an edit (one step to undo, named nameOfSeveral when it changes
    // several settings): the controls show it and the preview draws it. A font that is not
    // TrueType is refused (EScaleError) and nothing changes.
    void SetScale(const TScaleDescription& scale, const QString& nameOfSeveral = QString());
    const TScaleDocument& Document() const { return Document_; }
    // The classic drawing's options of the scale.
    TScaleOptions Options() const { return Scale().Scale; }
    const TSextantScaleMaker& Maker() const { return *ScaleMaker; }
    // The printer "Print scale" prints on, as chosen in the printer dialogs.
    TSystemPrinter& Printer() { return ThePrinter(); }
    // Of the screen, read once when the window was made.
    std::int32_t PixelsPerCm() const { return PixelsPerCm_; }

    void SetFontChooser(TFontChooser chooser);
    TFontDialog& FontDialog();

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
    // Asks where a PDF printer writes the calibration page, starting from a suggested file;
    // empty when cancelled.
    using TCalibrationFileChooser = std::function<QString(const QString& suggested)>;
    void SetCalibrationFileChooser(TCalibrationFileChooser chooser);
    // How the made-to-measure preview shows the page, and what it showed last.
    const TPageView& PageView() const { return PageView_; }
    const TPagePreview& PagePreview() const { return PagePreview_; }
    // The printer's page in the print orientation the panel chooses, in millimetres.
    TPagePreview::TSubject PreviewSubject() const;

    // File, New: the start values, once the changes are saved or let go.
    void NewClick();
    // File, Open…: a scale file, once the changes are saved or let go. A file that cannot be
    // read is refused (EScaleFileError, naming the file and why) and nothing changes.
    void OpenClick();
    void OpenFile(const QString& path);
    // File, Save: to the scale's file, or as Save As… asks for one; false when nothing was
    // saved (the file dialog was cancelled). Throws EOutputError.
    bool SaveClick();
    bool SaveAsClick();
    // Whether the changes may go: none, or the user saved them or let them go.
    bool MayLoseChanges();
    // Asks for a scale file to open or to save to, starting in a folder or at a file; empty
    // when cancelled.
    using TFileChooser = std::function<QString(const QString& start)>;
    void SetOpenFileChooser(TFileChooser chooser);
    void SetSaveFileChooser(TFileChooser chooser);
    // Asks what to do with the unsaved changes of the named scale: Save, Discard or Cancel.
    using TChangesChooser = std::function<QMessageBox::StandardButton(const QString& name)>;
    void SetChangesChooser(TChangesChooser chooser);
    // Scale, Made-to-measure settings…: every setting of the made-to-measure drawing.
    void MadeToMeasureSettingsClick();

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
    // Where and how the Export dialog opens.
    TExportChoice ExportStart();
    // What Export… writes for a choice, from the controls, the scale font and the printer's page.
    TExportOptions ExportOptionsFor(const TExportChoice& choice) const;
    void BPrinterSetupClick();
    void BPrinterClick();
    void RadiusClick();
    void LineWidthClick();
    void ArcSpanClick();

protected:
    void closeEvent(QCloseEvent* event) override;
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
    // The line under the panel as the scale stands: why the check ruler asked for has no room,
    // and, once a print asked for it, what the chosen printer's dots do to the readings.
    void ShowLinesUnderPanel();
    std::optional<QString> CheckRulerWarning();
    std::optional<QString> LegibilityWarning();
    void PaintPage(QPainter& painter);
    std::optional<TFont> ChooseFontWithDialog(const TFont& current);
    // What Print scale and the print preview print, on either printer; the pages printed.
    int PrintOn(TPrinter& printer);
    // Says in the status bar what a command did.
    void ShowDone(const QString& message);
    // "1 page", "6 pages".
    static QString PageCount(int pages);
    // The exporter's notes as sentences, one a line.
    static QString Sentences(const QStringList& notes);
    std::optional<TPrinterCalibration> AskForCalibration(const TCalibrationPage& page);
    QString AskForCalibrationFile(const QString& suggested);
    // Nothing when the user gave no file for a PDF printer's page.
    std::optional<TCalibrationPage> PrintCalibrationPageOnPrinter();
    void OpenLastingSettings();
    void CreateFileMenu(QMenu* file);
    void ConnectFileCommands();
    void ShowRecentFiles();
    void OpenRecentFile(const QString& path);
    // The controls and the menus as the scale holds it, without raising their handlers.
    void ShowScale();
    void ShowTitle();
    // A scale put in place of the previous one, by an edit or by undo and redo.
    void ShowChangedScale(const TScaleDescription& previous);
    // One change of the scale from a control or a menu, one step to undo.
    template <class TChange> void Edit(TChange change, const QString& nameOfSeveral = QString());
    // The page controls follow the zoom and the page the preview shows.
    void ShowPageControls();
    // Names and describes every control of the panel for screen readers and tooltips.
    void DescribeControls();
    // The smallest window that shows every control of the panel.
    void HoldMinimumSize();
    void SaveTo(const QString& path);
    void ShowNotice(const QString& text);
    // Every control of the panel, as one change of the scale.
    void TakePanel();
    void RGPrintOrientationClick();
    // The orientation the panel's radio group shows, and showing one there.
    QPageLayout::Orientation PanelOrientation() const;
    void ShowOrientation(QPageLayout::Orientation orientation);
    // Throws EScaleError with the first reason the made-to-measure drawing refuses the scale.
    static void RefuseWhatCannotBeDrawn(const TScaleDescription& scale);
    QString AskForFile(bool save, const QString& start);
    QMessageBox::StandardButton AskAboutChanges(const QString& name);
    // The printer's page as the scale chooses it: its paper and orientation, the printer's
    // margins.
    QPageLayout PrintedPageLayout() const;
    void TurnPrinterAsTheScale();
    void FollowPrinterPage();

    TPainterCanvas PreviewCanvas_;
    std::unique_ptr<TSextantScaleMaker> ScaleMaker;
    // Made at its first use, not at the window's start: a QPrinter loads the print support and
    // asks the print server for the default printer, which a classic scale never needs to be
    // shown, only to be printed (the made-to-measure preview asks for it at once).
    mutable std::unique_ptr<TSystemPrinter> Printer_;
    TSystemPrinter& ThePrinter() const;
    double ScreenPixelsPerInch_;
    std::int32_t PixelsPerCm_;
    TFontChooser FontChooser_;
    TExportChooser ExportChooser_;
    // Whether the legibility line was asked for by a print, and so follows the scale.
    bool LegibilityAsked_ = false;
    TCalibrationChooser CalibrationChooser_;
    TCalibrationFileChooser CalibrationFileChooser_;
    std::unique_ptr<TLastingSettings> Lasting_;
    TScaleDocument Document_;
    TFileChooser OpenFileChooser_;
    TFileChooser SaveFileChooser_;
    TChangesChooser ChangesChooser_;
    TPageView PageView_;
    TPagePreview PagePreview_;
    TPageViewInput* PageViewInput_ = nullptr;
    std::exception_ptr PreviewFailure_;
    // The scale the notes under the panel are about, when they are an export's.
    std::optional<TScaleDescription> ExportNotesOf_;
};

template <class TChange> void TFormGraduator::Edit(TChange change, const QString& nameOfSeveral) {
    TScaleDescription scale = Scale();
    change(scale);
    Document_.Change(scale, nameOfSeveral);
    ShowTitle();
}
