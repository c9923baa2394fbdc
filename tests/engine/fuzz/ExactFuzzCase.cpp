// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactFuzzCase.h"

#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/surfaces/NullCanvas.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// Hands out the bytes one setting at a time; past their end every setting reads as zero.
class TByteReader {
public:
    // The reader keeps only the pointer, so the bytes must outlive it.
    TByteReader(const std::uint8_t* data, std::size_t size) : Data_(data), Size_(size) {}

    // At_ stops advancing at the end, so every read past the last byte returns 0 without touching
    // memory.
    std::uint8_t Byte() { return At_ < Size_ ? Data_[At_++] : 0; }
    bool Flag() { return (Byte() & 1) != 0; }
    // count must be positive. The result lies in 0..count-1 but is slightly uneven when 256 is not
    // a multiple of count; with 3, for example, 0 gets one byte value more.
    int Choice(int count) { return Byte() % count; }
    // Either end of the range, or a value between them from two bytes.
    double Within(double low, double high) {
        // Choices 2 and 3 both fall through to the two-byte value. After the end, Choice returns
        // 0, so an exhausted reader always yields low.
        switch (Choice(4)) {
        case 0:
            return low;
        case 1:
            return high;
        default:
            break;
        }
        // fine spans 0 to 65535, so the result covers the closed range and 65535 gives high
        // exactly.
        const int fine = Byte() << 8 | Byte();
        return low + (high - low) * fine / 65535.0;
    }

private:
    const std::uint8_t* Data_;
    std::size_t Size_;
    std::size_t At_ = 0;
};

// Fields consume bytes in this fixed order, so a saved input replays the same settings only while
// the order stays.
TScaleOptions ReadScaleOptions(TByteReader& bytes) {
    TScaleOptions options;
    options.InstrumentType = TInstrumentType(bytes.Choice(3));
    options.MirrorSextant = bytes.Flag();
    options.PaintVernier = bytes.Flag();
    // Each of the twelve divisions divides 60.
    options.DivPerDegree = std::array{1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60}[bytes.Choice(12)];
    options.CDSextant = bytes.Flag();
    return options;
}

TArcDesign ReadDesign(TByteReader& bytes) {
    TArcDesign design;
    // Without the flag, ArcDeg keeps its default and no range bytes are read.
    if (bytes.Flag())
        design.ArcDeg = bytes.Within(TArcDesign::MinimumArcDeg, TArcDesign::MaximumArcDeg);
    design.VernierStepSeconds = std::array{60, 30, 20, 15, 10, 6}[bytes.Choice(6)];
    design.WholeDegreesOnly = bytes.Flag();
    return design;
}

TExactSettings ReadExactSettings(TByteReader& bytes) {
    TExactSettings settings;
    if (bytes.Flag())
        settings.RadiusMm =
            bytes.Within(TExactSettings::MinimumRadiusMm, TExactSettings::MaximumRadiusMm);
    // The flag is read first. Only when it is clear are the range bytes consumed for a width.
    settings.LineWidthMm = bytes.Flag() ? TExactSettings::HairlineWidthMm
                                        : bytes.Within(TExactSettings::MinimumLineWidthMm,
                                                       TExactSettings::MaximumLineWidthMm);
    settings.TextMode = TTextMode(bytes.Choice(3));
    settings.CheckRuler = bytes.Flag();
    // The note is set only when its flag is set; otherwise it keeps its default.
    if (bytes.Flag())
        settings.CheckRulerNote = QStringLiteral("corrected for this printer");
    settings.Correction.X =
        bytes.Within(TPrinterCalibration::MinimumFactor, TPrinterCalibration::MaximumFactor);
    settings.Correction.Y =
        bytes.Within(TPrinterCalibration::MinimumFactor, TPrinterCalibration::MaximumFactor);
    settings.Tile = bytes.Flag();
    settings.Design = ReadDesign(bytes);
    // The drum's bytes are read only when its flag is set, so later fields shift by that many
    // bytes.
    if (bytes.Flag()) {
        TDrumSettings drum;
        drum.DiameterMm =
            bytes.Within(TDrumSettings::MinimumDiameterMm, TDrumSettings::MaximumDiameterMm);
        drum.VernierDivisions = std::array{0, 5, 10}[bytes.Choice(3)];
        settings.Drum = drum;
    }
    // This flag is read even when there is no drum.
    settings.DrumMayTakeItsOwnPage = bytes.Flag();
    return settings;
}

// A paper from A6 to A0 or Letter, either way round, with margins of up to 20 mm.
TPageFrame ReadPage(TByteReader& bytes) {
    const std::array<QSizeF, 6> papers = {QSizeF(105, 148),  QSizeF(148, 210),
                                          QSizeF(210, 297),  QSizeF(297, 420),
                                          QSizeF(841, 1189), QSizeF(215.9, 279.4)};
    // The index comes from Choice, so it always lies within the six papers.
    QSizeF paper = papers[std::size_t(bytes.Choice(int(papers.size())))];
    if (bytes.Flag())
        paper.transpose();
    // The margin comes off all four sides; for example, 105 by 148 mm with 20 mm leaves 65 by 108
    // mm.
    const double margin = bytes.Within(0, 20);
    return {paper, QRectF(QPointF(0, 0), paper).adjusted(margin, margin, -margin, -margin)};
}

} // namespace

// Returns an empty string when everything draws, or the EScaleError message when the scale
// refuses. Other exceptions pass out to the caller. Because the scale is built inside the try, a
// refusal from the constructor is caught as well.
QString DrawExactFuzzCase(const std::uint8_t* data, std::size_t size) {
    TByteReader bytes(data, size);
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, ReadScaleOptions(bytes));
    const TExactSettings settings = ReadExactSettings(bytes);
    const TPageFrame page = ReadPage(bytes);
    try {
        const TExactScale scale(maker, settings, page);
        TNullCanvas canvas;
        scale.Draw(canvas);
        // At most the first two rows and two columns of tiles are drawn, which bounds the work for
        // a large tiling.
        for (int row = 0; row < std::min(scale.Tiles().Rows(), 2); ++row)
            for (int column = 0; column < std::min(scale.Tiles().Columns(), 2); ++column)
                scale.DrawTile(canvas, row, column);
        if (scale.DrumOnItsOwnPage())
            scale.DrawDrumPage(canvas);
    } catch (const EScaleError& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

// A message is accepted only if it is one line that starts with a capital letter, is at least two
// characters long, and has no whole word nan or inf in any case. An empty string does not match.
bool IsClearRefusal(const QString& message) {
    static const QRegularExpression sentence(QStringLiteral("^[A-Z][^\\n]+$"));
    static const QRegularExpression unnumber(QStringLiteral("\\b(nan|inf)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    return sentence.match(message).hasMatch() && !unnumber.match(message).hasMatch();
}
