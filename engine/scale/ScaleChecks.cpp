// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScaleChecks.h"

#include "engine/page/Drum.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Chooses only the wording AcceptedValues gives a range; InRange compares every kind the same way.
enum class TKind { WholeNumber, Millimetres, Degrees, Factor };

// The range of a numeric setting, within which the drawing is defined.
struct TRange {
    TSetting Setting;
    TKind Kind;
    double Low;
    double High;
};

const QList<TRange>& Ranges() {
    // Each setting appears once. Settings without a row here, such as the vernier step or the drum
    // vernier, are checked by their own tests, and AcceptedValues words those two itself.
    static const QList<TRange> ranges = {
        {TSetting::Divisions, TKind::WholeNumber, 1, 60},
        {TSetting::FontSize, TKind::WholeNumber, 1, 1000},
        {TSetting::Radius, TKind::Millimetres, TExactSettings::MinimumRadiusMm,
         TExactSettings::MaximumRadiusMm},
        {TSetting::LineWidth, TKind::Millimetres, TExactSettings::MinimumLineWidthMm,
         TExactSettings::MaximumLineWidthMm},
        {TSetting::CorrectionX, TKind::Factor, TPrinterCalibration::MinimumFactor,
         TPrinterCalibration::MaximumFactor},
        {TSetting::CorrectionY, TKind::Factor, TPrinterCalibration::MinimumFactor,
         TPrinterCalibration::MaximumFactor},
        {TSetting::ArcSpan, TKind::Degrees, TArcDesign::MinimumArcDeg, TArcDesign::MaximumArcDeg},
        {TSetting::DrumDiameter, TKind::Millimetres, TDrumSettings::MinimumDiameterMm,
         TDrumSettings::MaximumDiameterMm},
        {TSetting::Width, TKind::WholeNumber, 1, 20000},
        {TSetting::Height, TKind::WholeNumber, 1, 20000},
        {TSetting::Margin, TKind::WholeNumber, 0, 100000},
        {TSetting::CentreRadius, TKind::WholeNumber, 0, 100000},
        {TSetting::Dpi, TKind::WholeNumber, 1, 10000},
    };
    return ranges;
}

// A linear search through the table; a setting without a row gives nullopt.
std::optional<TRange> RangeOf(TSetting setting) {
    for (const TRange& range : Ranges())
        if (range.Setting == setting)
            return range;
    return std::nullopt;
}

QString Number(double value) {
    // Up to 12 significant digits with trailing zeros dropped, so 0.1 shows as "0.1" and 60 as
    // "60".
    return QString::number(value, 'g', 12);
}

// The refusals gathered in the order the checks run.
class TChecks {
public:
    // Holds references to the description and the namer, so both must outlive the checker.
    TChecks(const TScaleDescription& description, TDrawnOn drawnOn, const TSettingNamer& name)
        : D(description), On(drawnOn), Name(name) {}

    // Ranges are checked first, then the face name, then either the made-to-measure checks or the
    // classic room checks. Refusals accumulate; only early returns inside a group skip later
    // checks in that group.
    QList<TRefusal> Run() {
        CheckRanges();
        // A face name made only of whitespace counts as empty.
        if (D.Font.Name.trimmed().isEmpty())
            Refuse(TSetting::FontFace,
                   QCoreApplication::translate("ScaleChecks", "%1 needs a face name")
                       .arg(Name(TSetting::FontFace)));
        if (D.MadeToMeasure())
            CheckMadeToMeasure();
        else
            CheckRoomToDraw();
        return Refusals;
    }

private:
    const TScaleDescription& D;
    TDrawnOn On;
    const TSettingNamer& Name;
    // One setting can collect several refusals. For example, the vernier step may be refused both
    // by the drum rule and for a count that does not divide.
    QList<TRefusal> Refusals;

    void Refuse(TSetting setting, const QString& reason) { Refusals.append({setting, reason}); }

    bool InRange(TSetting setting, double value) {
        // Callers pass only settings that have a row in Ranges, so the lookup is dereferenced
        // directly.
        const TRange range = *RangeOf(setting);
        // Both bounds are inclusive. A NaN fails both comparisons and is refused.
        if (value >= range.Low && value <= range.High)
            return true;
        Refuse(setting, ValueRefusal(setting, Number(value), Name));
        return false;
    }

    // The values each geometry uses; a made-to-measure setting means nothing to the classic
    // drawing, nor the image's size to a page.
    void CheckRanges() {
        InRange(TSetting::Divisions, D.Scale.DivPerDegree);
        InRange(TSetting::FontSize, D.Font.Size);
        // The dpi is optional; when it is unset there is nothing to check.
        if (D.Dpi)
            InRange(TSetting::Dpi, *D.Dpi);
        if (D.MadeToMeasure()) {
            // An unset radius is left to the drawing and is not range-checked.
            if (D.Exact.RadiusMm)
                InRange(TSetting::Radius, *D.Exact.RadiusMm);
            // The hairline width is let through without the range check.
            if (D.Exact.LineWidthMm != TExactSettings::HairlineWidthMm)
                InRange(TSetting::LineWidth, D.Exact.LineWidthMm);
            InRange(TSetting::CorrectionX, D.Exact.Correction.X);
            InRange(TSetting::CorrectionY, D.Exact.Correction.Y);
            if (D.Exact.Drum) {
                InRange(TSetting::DrumDiameter, D.Exact.Drum->DiameterMm);
                const int divisions = D.Exact.Drum->VernierDivisions;
                // Only 0, 5 or 10 divisions are accepted: whole minutes, or steps of 0.2′ and 0.1′
                // as AcceptedValues words them.
                if (divisions != 0 && divisions != 5 && divisions != 10)
                    Refuse(TSetting::DrumVernier,
                           ValueRefusal(TSetting::DrumVernier, Number(divisions), Name));
            }
        } else if (On == TDrawnOn::Image) {
            InRange(TSetting::Width, D.Image.Width);
            InRange(TSetting::Height, D.Image.Height);
            if (D.Image.Margin)
                InRange(TSetting::Margin, *D.Image.Margin);
            if (D.Image.CentreRadius)
                InRange(TSetting::CentreRadius, *D.Image.CentreRadius);
        }
    }

    // The same 1 to 60 bound as the Divisions row, but without a refusal, so later arithmetic can
    // step aside from a value CheckRanges has already refused.
    bool DivisionsInRange() const {
        return D.Scale.DivPerDegree >= 1 && D.Scale.DivPerDegree <= 60;
    }

    void CheckMadeToMeasure() {
        CheckPieces();
        // The CD keeps its own arc and vernier, so only its conflicts are checked, and the arc and
        // vernier rules below are skipped.
        if (D.Scale.CDSextant) {
            CheckCDLayout();
            return;
        }
        // The drawing itself names an instrument it does not know.
        if (D.Scale.InstrumentType > 2)
            return;
        const TArcDesign& design = D.Exact.Design;
        // With a drum the arc reads whole degrees, so any step other than 60″ conflicts. The
        // checks go on and may refuse the same setting again.
        if (D.Exact.Drum && design.VernierStepSeconds != TArcDesign::MinuteSeconds)
            Refuse(TSetting::VernierStep,
                   QCoreApplication::translate("ScaleChecks",
                                               "%1 does not apply with %2 on: the arc reads whole "
                                               "degrees, the drum the minutes")
                       .arg(Name(TSetting::VernierStep), Name(TSetting::Drum)));
        CheckArcSpan();
        // A step outside the list is refused, and the division checks stop here because the
        // arithmetic below assumes a listed step.
        if (!VernierSteps().contains(design.VernierStepSeconds)) {
            Refuse(TSetting::VernierStep,
                   ValueRefusal(TSetting::VernierStep, Number(design.VernierStepSeconds), Name));
            return;
        }
        // A division count outside 1 to 60 has already been refused; returning here avoids a
        // modulo by zero below.
        if (!DivisionsInRange())
            return;
        const int step = design.VernierStepSeconds;
        const int divisions = D.Scale.DivPerDegree;
        // The vernier needs 3600/step/divisions whole divisions. For example, 10″ with 6 divisions
        // gives 60 and is accepted, while 15″ with 7 gives 240 % 7 ≠ 0 and is refused. The 60″
        // step is exempt here; ScaleWarnings covers its counts that do not divide 60.
        if (step != TArcDesign::MinuteSeconds && (3600 / step) % divisions != 0) {
            Refuse(TSetting::VernierStep,
                   QCoreApplication::translate(
                       "ScaleChecks",
                       "%1 %2 cannot be built with %3 %4: the vernier would need %5 / "
                       "%4 divisions, not a whole number (choose a %3 that divides %5)")
                       .arg(Name(TSetting::VernierStep))
                       .arg(step)
                       .arg(Name(TSetting::Divisions))
                       .arg(divisions)
                       .arg(3600 / step));
            return;
        }
        CheckVernierLength();
    }

    // The band, the vernier piece and the cut lines belong to an arc: the CD is its disc.
    void CheckPieces() {
        const TExactSettings& e = D.Exact;
        const QString disc = QCoreApplication::translate(
            "ScaleChecks",
            "%1 does not apply to the CD layout, which is drawn as its disc at its real size");
        // The CD needs the whole-page layout, no vernier piece and no cut lines. Each breach is
        // refused separately, and the arc's piece rules below are skipped.
        if (D.Scale.CDSextant) {
            if (e.Layout != TScaleLayout::WholePage)
                Refuse(TSetting::Layout, disc.arg(Name(TSetting::Layout)));
            if (e.VernierPiece != TVernierPiece::Off)
                Refuse(TSetting::VernierPiece, disc.arg(Name(TSetting::VernierPiece)));
            if (e.CutLines)
                Refuse(TSetting::CutLines, disc.arg(Name(TSetting::CutLines)));
            return;
        }
        // With the vernier piece off there is nothing for it to conflict with.
        if (e.VernierPiece == TVernierPiece::Off)
            return;
        // The drum conflict is reported in place of the missing vernier, never both together.
        if (e.Drum)
            Refuse(TSetting::VernierPiece,
                   QCoreApplication::translate("ScaleChecks",
                                               "%1 does not apply with %2 on: the arc reads "
                                               "whole degrees and has no vernier")
                       .arg(Name(TSetting::VernierPiece), Name(TSetting::Drum)));
        else if (!D.Scale.PaintVernier)
            Refuse(TSetting::VernierPiece,
                   QCoreApplication::translate("ScaleChecks", "%1 needs the vernier: turn %2 on")
                       .arg(Name(TSetting::VernierPiece), Name(TSetting::Vernier)));
    }

    // The CD is drawn at its real size, with its own arc and vernier.
    void CheckCDLayout() {
        // Any radius set here is refused, even one within range, because the disc is drawn at its
        // fixed real size.
        if (D.Exact.RadiusMm)
            Refuse(TSetting::Radius,
                   QCoreApplication::translate(
                       "ScaleChecks",
                       "%1 does not apply to the CD layout: it is drawn at its real size")
                       .arg(Name(TSetting::Radius)));
        const QString ownArc = QCoreApplication::translate(
            "ScaleChecks", "%1 does not apply to the CD layout: it keeps its own arc and vernier");
        // An ArcDeg of 0 keeps the instrument's own arc; it is the only value allowed on the CD.
        if (D.Exact.Design.ArcDeg != 0)
            Refuse(TSetting::ArcSpan, ownArc.arg(Name(TSetting::ArcSpan)));
        if (D.Exact.Design.VernierStepSeconds != TArcDesign::MinuteSeconds)
            Refuse(TSetting::VernierStep, ownArc.arg(Name(TSetting::VernierStep)));
        if (D.Exact.Drum)
            Refuse(TSetting::Drum, ownArc.arg(Name(TSetting::Drum)));
    }

    double ReadingRange() const {
        const double arc = ArcDrawn(D.Scale.InstrumentType, D.Exact.Design);
        // Doubled on a mirror instrument, so a 60° arc reads 0 to 120°.
        return D.Scale.MirrorSextant ? 2 * arc : arc;
    }

    void CheckArcSpan() {
        const double arc = D.Exact.Design.ArcDeg;
        // An arc of 0 keeps the instrument's arc. An out-of-range span is refused by InRange and
        // not tested further.
        if (arc == 0 || !InRange(TSetting::ArcSpan, arc))
            return;
        const double range = ReadingRange();
        // The 1e-9 tolerance absorbs floating-point residue. For example, 62.5° on a mirror
        // instrument reads 125° and is accepted, while 62.3° reads 124.6° and is refused.
        if (std::abs(range - std::rint(range)) > 1e-9)
            Refuse(TSetting::ArcSpan,
                   QCoreApplication::translate(
                       "ScaleChecks", "%1 %2 reads 0 to %3 degrees: the reading range must be "
                                      "whole degrees (the arc doubles it on a mirror instrument)")
                       .arg(Name(TSetting::ArcSpan), Number(arc), Number(range)));
    }

    // N vernier divisions span N - 1 main divisions; beyond the reading range they run off the
    // arc.
    void CheckVernierLength() {
        // With no vernier drawn, or with a drum on, there is no arc vernier to fit.
        if (!D.Scale.PaintVernier || D.Exact.Drum)
            return;
        const int divisions = D.Scale.DivPerDegree;
        const int step = D.Exact.Design.VernierStepSeconds;
        // For example, a 60″ step with 6 divisions gives 10 vernier divisions spanning 9/6 = 1.5
        // degrees. A 6″ step with 1 division gives 600 divisions spanning 599 degrees, which is
        // refused for any range allowed.
        const int vernierDivisions =
            step == TArcDesign::MinuteSeconds ? 60 / divisions : 3600 / step / divisions;
        const double span = (vernierDivisions - 1) / double(divisions);
        const double range = ReadingRange();
        // A span equal to the reading range still fits.
        if (span <= range)
            return;
        Refuse(TSetting::VernierStep,
               QCoreApplication::translate(
                   "ScaleChecks",
                   "the vernier of %1 %2 with %3 %4 has %5 divisions spanning %6 degrees, longer "
                   "than the %7 degrees the scale reads (choose a larger %1 or %3)")
                   .arg(Name(TSetting::VernierStep))
                   .arg(step)
                   .arg(Name(TSetting::Divisions))
                   .arg(divisions)
                   .arg(vernierDivisions)
                   .arg(Number(span), Number(range)));
    }

    // Margins wider than the area turn the scale upside down, a centre mark taller than the
    // inner area leaves the arc a negative radius, and a CD disc is sized in whole pixels per
    // centimetre: settings like these are refused rather than drawn.
    void CheckRoomToDraw() {
        // This test covers a classic CD whenever a dpi is given, whether it is drawn on an image
        // or on a page.
        if (D.Scale.CDSextant && D.Dpi && PixelsPerCmFromDpi(*D.Dpi) < 1)
            Refuse(TSetting::Dpi, QCoreApplication::translate(
                                      "ScaleChecks", "%1 %2 leaves no room to draw a CD sextant: "
                                                     "it needs at least 2 pixels per inch")
                                      .arg(Name(TSetting::Dpi))
                                      .arg(*D.Dpi));
        // A page needs no image room checks. After any earlier refusal, the geometry below would
        // work from values already rejected.
        if (On == TDrawnOn::Page || !Refusals.isEmpty())
            return;
        const TClassicImage& image = D.Image;
        const int margin = image.MarginInForce();
        const int smaller = std::min(image.Width, image.Height);
        // The margin is widened to 64 bits before doubling, so the product cannot overflow. For
        // example, 800 x 600 with a margin of 300 gives 600 >= 600, refused with the advice "less
        // than 300".
        if (2 * std::int64_t{margin} >= smaller) {
            Refuse(TSetting::Margin,
                   QCoreApplication::translate(
                       "ScaleChecks",
                       "%1 %2 leaves no room to draw on %3 x %4 pixels: it must be less than %5")
                       .arg(Name(TSetting::Margin))
                       .arg(margin)
                       .arg(image.Width)
                       .arg(image.Height)
                       .arg((smaller + 1) / 2));
            return;
        }
        // For example, a height of 600 with a margin of 20 leaves 560 pixels inside.
        const int innerHeight = image.Height - 2 * margin;
        const int centreRadius = image.CentreRadiusInForce();
        // The CD layout has no centre mark to fit, and a centre radius below the inner height
        // leaves the arc a positive radius.
        if (D.Scale.CDSextant || centreRadius < innerHeight)
            return;
        // Names the user's own value when one is set; otherwise the refusal words it as the
        // default in force.
        const QString named =
            image.CentreRadius
                ? QStringLiteral("%1 %2").arg(Name(TSetting::CentreRadius)).arg(centreRadius)
                : QCoreApplication::translate(
                      "ScaleChecks", "The default centre radius, %1 (10% of the smaller side),")
                      .arg(centreRadius);
        Refuse(TSetting::CentreRadius,
               QCoreApplication::translate(
                   "ScaleChecks", "%1 leaves no room for the arc: it must be less than the %2 "
                                  "pixels of height inside the margins (choose a smaller %3 or %4)")
                   .arg(named)
                   .arg(innerHeight)
                   .arg(Name(TSetting::CentreRadius), Name(TSetting::Margin)));
    }
};

} // namespace

QString SettingWords(TSetting setting) {
    // Each setting has a fixed, translatable phrase; a value outside the switch falls through to
    // an empty string.
    switch (setting) {
    case TSetting::Instrument:
        return QCoreApplication::translate("ScaleChecks", "instrument");
    case TSetting::Mirror:
        return QCoreApplication::translate("ScaleChecks", "mirror");
    case TSetting::Vernier:
        return QCoreApplication::translate("ScaleChecks", "vernier");
    case TSetting::Divisions:
        return QCoreApplication::translate("ScaleChecks", "divisions per degree");
    case TSetting::CDLayout:
        return QCoreApplication::translate("ScaleChecks", "CD layout");
    case TSetting::FontFace:
        return QCoreApplication::translate("ScaleChecks", "font");
    case TSetting::FontSize:
        return QCoreApplication::translate("ScaleChecks", "font size");
    case TSetting::Geometry:
        return QCoreApplication::translate("ScaleChecks", "geometry");
    case TSetting::Radius:
        return QCoreApplication::translate("ScaleChecks", "radius (mm)");
    case TSetting::LineWidth:
        return QCoreApplication::translate("ScaleChecks", "line width (mm)");
    case TSetting::TextMode:
        return QCoreApplication::translate("ScaleChecks", "text");
    case TSetting::CheckRuler:
        return QCoreApplication::translate("ScaleChecks", "check ruler");
    case TSetting::Tile:
        return QCoreApplication::translate("ScaleChecks", "tiling");
    case TSetting::CorrectionX:
        return QCoreApplication::translate("ScaleChecks", "printer correction across");
    case TSetting::CorrectionY:
        return QCoreApplication::translate("ScaleChecks", "printer correction down");
    case TSetting::ArcSpan:
        return QCoreApplication::translate("ScaleChecks", "arc span (degrees)");
    case TSetting::VernierStep:
        return QCoreApplication::translate("ScaleChecks", "vernier step (seconds)");
    case TSetting::Drum:
        return QCoreApplication::translate("ScaleChecks", "drum");
    case TSetting::DrumDiameter:
        return QCoreApplication::translate("ScaleChecks", "drum diameter (mm)");
    case TSetting::DrumVernier:
        return QCoreApplication::translate("ScaleChecks", "drum vernier");
    case TSetting::Layout:
        return QCoreApplication::translate("ScaleChecks", "layout");
    case TSetting::VernierPiece:
        return QCoreApplication::translate("ScaleChecks", "vernier piece");
    case TSetting::CutLines:
        return QCoreApplication::translate("ScaleChecks", "cut lines");
    case TSetting::Reversed:
        return QCoreApplication::translate("ScaleChecks", "reversed page");
    case TSetting::Negative:
        return QCoreApplication::translate("ScaleChecks", "negative page");
    case TSetting::Paper:
        return QCoreApplication::translate("ScaleChecks", "paper");
    case TSetting::Orientation:
        return QCoreApplication::translate("ScaleChecks", "orientation");
    case TSetting::Width:
        return QCoreApplication::translate("ScaleChecks", "image width");
    case TSetting::Height:
        return QCoreApplication::translate("ScaleChecks", "image height");
    case TSetting::Margin:
        return QCoreApplication::translate("ScaleChecks", "margin");
    case TSetting::CentreRadius:
        return QCoreApplication::translate("ScaleChecks", "centre radius");
    case TSetting::Dpi:
        return QCoreApplication::translate("ScaleChecks", "resolution (dpi)");
    }
    return {};
}

QList<TRefusal> ScaleRefusals(const TScaleDescription& description, TDrawnOn drawnOn,
                              const TSettingNamer& name) {
    // The checker lives only for this call, so its references never outlive the arguments.
    return TChecks(description, drawnOn, name).Run();
}

QStringList ScaleWarnings(const TScaleDescription& description, const TSettingNamer& name) {
    const TScaleOptions& scale = description.Scale;
    const int divisions = scale.DivPerDegree;
    // Only a one-minute vernier is judged here: always for the classic drawing, and for
    // made-to-measure only with a 60″ step and no drum.
    const bool minuteVernier =
        !description.MadeToMeasure() ||
        (description.Exact.Design.VernierStepSeconds == TArcDesign::MinuteSeconds &&
         !description.Exact.Drum);
    // Division counts outside 1 to 60 are refused elsewhere, and counts that divide 60 read to
    // exactly one minute, so neither gets a warning.
    if (!scale.PaintVernier || divisions < 1 || divisions > 60 || 60 % divisions == 0 ||
        !minuteVernier)
        return {};
    // N = 60/divisions in integer division, so the vernier reads 60/(D·N) minutes. For example, D
    // = 7 gives N = 8 and 60/56 ≈ 1.07′.
    const double minutes = 60.0 / (divisions * (60 / divisions));
    return {QCoreApplication::translate(
                "ScaleChecks",
                "%1 %2 does not divide 60: the vernier reads to %3 minutes, not to one minute")
                .arg(name(TSetting::Divisions))
                .arg(divisions)
                .arg(minutes, 0, 'f', 2)};
}

QString AcceptedValues(TSetting setting) {
    // These two settings come from fixed lists rather than ranges, so their wording is given
    // outright.
    if (setting == TSetting::VernierStep)
        return QCoreApplication::translate("ScaleChecks", "60, 30, 20, 15, 10 or 6 seconds of arc");
    if (setting == TSetting::DrumVernier)
        return QCoreApplication::translate("ScaleChecks", "0.2 or 0.1 (minutes)");
    const std::optional<TRange> range = RangeOf(setting);
    // A setting without a range row gets an empty description.
    if (!range)
        return {};
    const QString bounds = QCoreApplication::translate("ScaleChecks", "from %1 to %2")
                               .arg(Number(range->Low), Number(range->High));
    // The kind chooses the phrase; for example, Divisions reads "a whole number from 1 to 60".
    switch (range->Kind) {
    case TKind::WholeNumber:
        return QCoreApplication::translate("ScaleChecks", "a whole number %1").arg(bounds);
    case TKind::Millimetres:
        return QCoreApplication::translate("ScaleChecks", "a length in millimetres %1").arg(bounds);
    case TKind::Degrees:
        return QCoreApplication::translate("ScaleChecks", "an arc in degrees %1").arg(bounds);
    case TKind::Factor:
        return QCoreApplication::translate("ScaleChecks",
                                           "a factor %1 (the true length over the measured one)")
            .arg(bounds);
    }
    return {};
}

QString ValueRefusal(TSetting setting, const QString& shownValue, const TSettingNamer& name) {
    // Builds "name accepts allowed, not shown". The shown value arrives as text, so each caller
    // chooses its format.
    QString reason = QCoreApplication::translate("ScaleChecks", "%1 accepts %2, not %3")
                         .arg(name(setting), AcceptedValues(setting), shownValue);
    // A factor this far from 1 is the viewer's or the driver's fit to the page, not the feed's.
    if (setting == TSetting::CorrectionX || setting == TSetting::CorrectionY)
        reason += QCoreApplication::translate(
            "ScaleChecks", ": the page was probably scaled to fit: print at 100 %");
    return reason;
}

const QList<int>& VernierSteps() {
    // CheckMadeToMeasure accepts exactly these steps. Each divides 3600, giving 60, 120, 180, 240,
    // 360 or 600 steps per degree.
    static const QList<int> steps = {60, 30, 20, 15, 10, 6};
    return steps;
}
