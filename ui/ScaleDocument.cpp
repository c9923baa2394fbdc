// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScaleDocument.h"

#include "engine/scale/ScaleChecks.h"
#include "engine/scale/ScaleWords.h"
#include "print/ScaleFileOutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoCommand>

#include <functional>
#include <utility>

// One step of the undo stack: the whole scale before and after, so that undo gives back
// exactly what was there.
class TScaleChange : public QUndoCommand {
public:
    TScaleChange(TScaleDocument& document, const TScaleDescription& before,
                 const TScaleDescription& after, const QString& name)
        : QUndoCommand(name), Document_(document), Before_(before), After_(after) {}

    void undo() override { Document_.Restore(Before_); }
    // The first redo is the push itself: the document holds the new scale already, and the
    // window that made the change shows it already.
    void redo() override {
        if (std::exchange(Pushed_, true))
            Document_.Restore(After_);
    }

private:
    TScaleDocument& Document_;
    TScaleDescription Before_;
    TScaleDescription After_;
    bool Pushed_ = false;
};

TScaleDocument::TScaleDocument(QObject* parent) : QObject(parent) {}

QString TScaleDocument::DisplayName() const {
    return FilePath_.isEmpty() ? QCoreApplication::translate("ScaleDocument", "Untitled")
                               : QFileInfo(FilePath_).fileName();
}

void TScaleDocument::Change(const TScaleDescription& scale, const QString& nameOfSeveral) {
    if (scale == Scale_)
        return;
    const TScaleDescription before = Scale_;
    Scale_ = scale;
    Undo_.push(new TScaleChange(*this, before, scale, ChangeName(before, scale, nameOfSeveral)));
}

void TScaleDocument::Restore(const TScaleDescription& scale) {
    const TScaleDescription previous = std::exchange(Scale_, scale);
    emit Restored(previous);
}

void TScaleDocument::New() {
    Take(TScaleDescription(), QString());
}

TScaleFileContents TScaleDocument::Read(const QString& path) {
    TScaleFileContents contents = ReadScaleFile(path);
    // The window prints on pages and draws on its own box: the image's settings are the
    // exporter's.
    const QList<TRefusal> refusals = ScaleRefusals(contents.Description, TDrawnOn::Page);
    if (!refusals.isEmpty())
        throw EScaleFileError(QCoreApplication::translate(
                                  "ScaleDocument", "%1 holds a scale that cannot be drawn: %2")
                                  .arg(path, refusals.first().Reason));
    // The panel offers the three instruments; the drawing would refuse any other at every paint.
    const TInstrumentType instrument = contents.Description.Scale.InstrumentType;
    if (instrument > 2)
        throw EScaleFileError(
            QCoreApplication::translate(
                "ScaleDocument",
                "%1 holds a scale that cannot be drawn: the instrument %2 is none of %3")
                .arg(path, QString::number(instrument), Alternatives(InstrumentWords())));
    return contents;
}

QStringList TScaleDocument::Open(const QString& path) {
    const TScaleFileContents contents = Read(path);
    Take(contents.Description, path);
    return contents.Warnings;
}

void TScaleDocument::Take(const TScaleDescription& scale, const QString& path) {
    Scale_ = scale;
    Saved_ = scale;
    FilePath_ = path;
    // Another scale altogether: the steps of the last one would undo into it.
    Undo_.clear();
}

void TScaleDocument::SaveAs(const QString& path) {
    WriteScaleFile(Scale_, path);
    Saved_ = Scale_;
    FilePath_ = path;
    Undo_.setClean();
}

namespace {

QString Number(double value, int decimals = 2) {
    // "0.1", "160", "0.25": no trailing zeros.
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// A setting as the Edit menu names its changes: whether two scales differ in it, and the name
// of the change to the second one.
struct TNamedSetting {
    std::function<bool(const TScaleDescription&, const TScaleDescription&)> Differs;
    std::function<QString(const TScaleDescription&)> Name;
};

template <typename TField> auto DiffersIn(TField field) {
    return [field](const TScaleDescription& a, const TScaleDescription& b) {
        return !(field(a) == field(b));
    };
}

} // namespace

// In the order a user thinks of them, so that a change of several is named after its cause (the
// CD sextant before the divisions it brings).
QString TScaleDocument::ChangeName(const TScaleDescription& before, const TScaleDescription& after,
                                   const QString& nameOfSeveral) {
    const auto onOff = [](bool on, const QString& setting) {
        return on ? tr("%1 on").arg(setting) : tr("%1 off").arg(setting);
    };
    const TNamedSetting settings[] = {
        {DiffersIn([](const TScaleDescription& s) { return s.Geometry; }),
         [](const TScaleDescription& s) {
             return s.MadeToMeasure() ? tr("Made to measure") : tr("Classic drawing");
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Scale.InstrumentType; }),
         [](const TScaleDescription& s) {
             const QString names[] = {tr("Sextant"), tr("Quadrant"), tr("Octant")};
             const TInstrumentType type = s.Scale.InstrumentType;
             return tr("Instrument %1").arg(type < 3 ? names[type] : QString::number(type));
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Scale.MirrorSextant; }),
         [=](const TScaleDescription& s) {
             return onOff(s.Scale.MirrorSextant, tr("Mirror sextant"));
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Scale.CDSextant; }),
         [=](const TScaleDescription& s) { return onOff(s.Scale.CDSextant, tr("CD sextant")); }},
        {DiffersIn([](const TScaleDescription& s) { return s.Scale.PaintVernier; }),
         [=](const TScaleDescription& s) { return onOff(s.Scale.PaintVernier, tr("Vernier")); }},
        {DiffersIn([](const TScaleDescription& s) { return s.Scale.DivPerDegree; }),
         [](const TScaleDescription& s) {
             return s.Scale.DivPerDegree == 1
                        ? tr("1 division per degree")
                        : tr("%1 divisions per degree").arg(s.Scale.DivPerDegree);
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Font; }),
         [](const TScaleDescription& s) {
             return tr("Font %1 %2 pt").arg(s.Font.Name).arg(s.Font.Size);
         }},
        // One check box sets both; the one of the geometry shown is the one seen.
        {DiffersIn([](const TScaleDescription& s) {
             return std::make_pair(s.Scale.CheckRuler, s.Exact.CheckRuler);
         }),
         [=](const TScaleDescription& s) {
             return onOff(s.MadeToMeasure() ? s.Exact.CheckRuler : s.Scale.CheckRuler,
                          tr("Check ruler"));
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.RadiusMm; }),
         [](const TScaleDescription& s) {
             return s.Exact.RadiusMm ? tr("Radius %1 mm").arg(Number(*s.Exact.RadiusMm, 1))
                                     : tr("Radius to fit the page");
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.LineWidthMm; }),
         [](const TScaleDescription& s) {
             return s.Exact.LineWidthMm == TExactSettings::HairlineWidthMm
                        ? tr("Hairline")
                        : tr("Line width %1 mm").arg(Number(s.Exact.LineWidthMm, 3));
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.Design.ArcDeg; }),
         [](const TScaleDescription& s) {
             return s.Exact.Design.ArcDeg > 0
                        ? tr("Arc span %1\u00b0").arg(Number(s.Exact.Design.ArcDeg, 1))
                        : tr("Arc span of the instrument");
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.Design.VernierStepSeconds; }),
         [](const TScaleDescription& s) {
             return tr("Vernier step %1\u2033").arg(s.Exact.Design.VernierStepSeconds);
         }},
        {DiffersIn([](const TScaleDescription& s) {
             return std::make_pair(s.Exact.Drum.has_value(), s.Exact.Design.WholeDegreesOnly);
         }),
         [=](const TScaleDescription& s) {
             return onOff(s.Exact.Drum.has_value(), tr("Micrometer drum"));
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.Drum; }),
         [](const TScaleDescription& s) {
             const TDrumSettings drum = s.Exact.Drum.value_or(TDrumSettings());
             return tr("Drum %1 mm").arg(Number(drum.DiameterMm, 1));
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.TextMode; }),
         [](const TScaleDescription& s) {
             switch (s.Exact.TextMode) {
             case TTextMode::Outline:
                 return tr("Labels as glyph outlines");
             case TTextMode::Stroke:
                 return tr("Labels in single strokes");
             default:
                 return tr("Labels as text");
             }
         }},
        {DiffersIn([](const TScaleDescription& s) { return s.Exact.Tile; }),
         [=](const TScaleDescription& s) { return onOff(s.Exact.Tile, tr("Tiling")); }},
        {DiffersIn([](const TScaleDescription& s) { return s.Paper; }),
         [](const TScaleDescription& s) { return tr("Paper %1").arg(QPageSize::name(s.Paper)); }},
        {DiffersIn([](const TScaleDescription& s) { return s.Orientation; }),
         [](const TScaleDescription& s) {
             return s.Orientation == QPageLayout::Landscape ? tr("Landscape") : tr("Portrait");
         }},
    };
    QString first;
    int changed = 0;
    for (const TNamedSetting& setting : settings)
        if (setting.Differs(before, after) && changed++ == 0)
            first = setting.Name(after);
    if (changed == 0)
        // What the window's menus do not reach (a file's own settings): still a change.
        return tr("Change of the scale");
    return changed > 1 && !nameOfSeveral.isEmpty() ? nameOfSeveral : first;
}
