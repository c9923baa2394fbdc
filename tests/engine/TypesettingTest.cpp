// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingExtent.h"
#include "ExactScale.h"
#include "ScaleSetup.h"
#include "SextantScaleMaker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The exported PDF's pages: the paper with Qt's 10-point margins.
TPageFrame PdfPage(double width, double height) {
    const double margin = 25.4 * 10 / 72;
    return {QSizeF(width, height), QRectF(margin, margin, width - 2 * margin, height - 2 * margin)};
}
const TPageFrame A4 = PdfPage(210, 297);
const TPageFrame Letter = PdfPage(215.9, 279.4);
const TPageFrame A3 = PdfPage(297, 420);

struct TCase {
    std::string Name;
    TScaleOptions Options;
    TExactSettings Settings;
    TPageFrame Page = A4;

    friend std::ostream& operator<<(std::ostream& out, const TCase& c) { return out << c.Name; }
};

TScaleOptions Instrument(TInstrumentType type, bool mirror = true, int divisions = 3,
                         bool cd = false) {
    TScaleOptions options;
    options.InstrumentType = type;
    options.MirrorSextant = mirror;
    options.DivPerDegree = divisions;
    options.CDSextant = cd;
    return options;
}

TExactSettings At(std::optional<double> radius) {
    TExactSettings settings;
    settings.RadiusMm = radius;
    return settings;
}

TExactSettings Designed(std::optional<double> radius, double arcDeg, int stepSeconds) {
    TExactSettings settings = At(radius);
    settings.Design.ArcDeg = arcDeg;
    settings.Design.VernierStepSeconds = stepSeconds;
    return settings;
}

TExactSettings WithDrum(std::optional<double> radius, double diameter, int vernier) {
    TExactSettings settings = At(radius);
    settings.Drum = TDrumSettings{diameter, vernier};
    settings.DrumMayTakeItsOwnPage = true;
    return settings;
}

TExactSettings Corrected(std::optional<double> radius, double x, double y) {
    TExactSettings settings = At(radius);
    settings.Correction = {x, y};
    return settings;
}

TExactSettings InMode(TTextMode mode, double lineWidth) {
    TExactSettings settings;
    settings.TextMode = mode;
    settings.LineWidthMm = lineWidth;
    return settings;
}

const TInstrumentType Sextant = 0, Quadrant = 1, Octant = 2;

const TCase Cases[] = {
    {"fitted sextant", Instrument(Sextant), {}},
    {"fitted quadrant, 4 divisions", Instrument(Quadrant, true, 4), {}},
    {"fitted octant, 2 divisions", Instrument(Octant, true, 2), {}},
    {"fitted plain sextant, 1 division", Instrument(Sextant, false, 1), {}},
    {"plain quadrant, 6 divisions", Instrument(Quadrant, false, 6), {}},
    {"quadrant at 95.5 mm", Instrument(Quadrant), At(95.5)},
    {"sextant at 45 mm", Instrument(Sextant), At(45)},
    {"octant at 60 mm, 4 divisions", Instrument(Octant, true, 4), At(60)},
    {"CD, 1 division", Instrument(Sextant, true, 1, true), {}},
    {"CD, 2 divisions", Instrument(Sextant, true, 2, true), {}},
    {"CD, 3 divisions", Instrument(Sextant, true, 3, true), {}},
    {"CD, 4 divisions", Instrument(Sextant, true, 4, true), {}},
    {"arc of 10 degrees at 300 mm", Instrument(Sextant), Designed(300, 10, 60)},
    {"arc of 72 degrees", Instrument(Sextant), Designed({}, 72, 60)},
    {"plain arc of 150 degrees", Instrument(Sextant, false), Designed({}, 150, 60)},
    {"arc of 180 degrees", Instrument(Sextant), Designed({}, 180, 60)},
    {"plain arc of 180 degrees", Instrument(Sextant, false, 2), Designed({}, 180, 60)},
    {"30-second vernier", Instrument(Sextant, true, 2), Designed({}, 0, 30)},
    {"20-second vernier", Instrument(Sextant, true, 3), Designed({}, 0, 20)},
    {"15-second vernier at 120 mm", Instrument(Quadrant, true, 4), Designed(120, 0, 15)},
    {"10-second vernier", Instrument(Sextant, true, 6), Designed({}, 0, 10)},
    {"6-second vernier", Instrument(Sextant, true, 6), Designed({}, 0, 6)},
    {"20-second vernier at 150 mm", Instrument(Octant, true, 3), Designed(150, 0, 20)},
    {"drum", Instrument(Sextant), WithDrum({}, 40, 0)},
    {"drum with its 0.2' vernier", Instrument(Sextant), WithDrum(150, 40, 5)},
    {"drum with its 0.1' vernier", Instrument(Quadrant), WithDrum({}, 60, 10)},
    {"drum on a page of its own", Instrument(Sextant), WithDrum(190, 120, 10)},
    {"quadrant at 400 mm", Instrument(Quadrant), At(400)},
    {"octant at 400 mm", Instrument(Octant), At(400)},
    {"octant at 700 mm", Instrument(Octant), At(700)},
    {"sextant at 400 mm on Letter", Instrument(Sextant), At(400), Letter},
    {"sextant at 300 mm on A3", Instrument(Sextant), At(300), A3},
    {"quadrant at 500 mm on A3", Instrument(Quadrant, true, 4), At(500), A3},
    {"corrected sextant", Instrument(Sextant), Corrected({}, 1.004, 0.998)},
    {"corrected octant at 400 mm", Instrument(Octant), Corrected(400, 0.95, 1.05)},
    {"outlined labels", Instrument(Sextant), InMode(TTextMode::Outline, 0.1)},
    {"engraved labels, 0.3 mm lines", Instrument(Quadrant), InMode(TTextMode::Stroke, 0.3)},
};

class Typesetting : public ::testing::TestWithParam<TCase> {};

// No label's glyphs come within a tenth of its size of any other ink, and no register mark,
// page label, caption or check-ruler label within 1 mm of the ink of another part: read from
// the very drawing every page prints.
TEST_P(Typesetting, NothingTouchesAnything) {
    const TCase& c = GetParam();
    TSextantScaleMaker maker;
    ApplyScaleOptions(maker, c.Options);
    const TExactScale scale(maker, c.Settings, c.Page);
    for (const QString& clash : scale.Clashes())
        ADD_FAILURE() << clash.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Settings, Typesetting, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                             std::string name;
                             for (const char c : info.param.Name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
