// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScaleDescription.h"

#include "engine/scale/Rounding.h"

#include <algorithm>

// As set, or 5 % of the smaller side before Round: the default 551 by 429 image gives 429 × 0.05 =
// 21.45. The centre radius below takes 10 % the same way, 42.9 for that image.
int TClassicImage::MarginInForce() const {
    return Margin.value_or(Round(std::min(Width, Height) * 0.05L));
}

int TClassicImage::CentreRadiusInForce() const {
    return CentreRadius.value_or(Round(std::min(Width, Height) * 0.1L));
}

// Compares every field of the description; a field left out here would make two descriptions that
// differ only in it compare equal.
bool TScaleDescription::operator==(const TScaleDescription& other) const {
    return Scale == other.Scale && Font == other.Font && Geometry == other.Geometry &&
           Exact == other.Exact && Paper == other.Paper && Orientation == other.Orientation &&
           Image == other.Image && Dpi == other.Dpi;
}

bool operator==(const TScaleOptions& a, const TScaleOptions& b) {
    return a.InstrumentType == b.InstrumentType && a.MirrorSextant == b.MirrorSextant &&
           a.PaintVernier == b.PaintVernier && a.DivPerDegree == b.DivPerDegree &&
           a.CDSextant == b.CDSextant && a.CheckRuler == b.CheckRuler;
}

bool operator==(const TArcDesign& a, const TArcDesign& b) {
    return a.ArcDeg == b.ArcDeg && a.VernierStepSeconds == b.VernierStepSeconds &&
           a.WholeDegreesOnly == b.WholeDegreesOnly;
}

// Reached through std::optional's comparison in TExactSettings: two absent drums are equal, an
// absent and a present one never are.
bool operator==(const TDrumSettings& a, const TDrumSettings& b) {
    return a.DiameterMm == b.DiameterMm && a.VernierDivisions == b.VernierDivisions;
}

bool operator==(const TPrinterCalibration& a, const TPrinterCalibration& b) {
    return a.X == b.X && a.Y == b.Y;
}

// Also compares CheckRulerNote and DrumMayTakeItsOwnPage, which the scale file's keys do not
// write.
bool operator==(const TExactSettings& a, const TExactSettings& b) {
    return a.RadiusMm == b.RadiusMm && a.LineWidthMm == b.LineWidthMm && a.TextMode == b.TextMode &&
           a.CheckRuler == b.CheckRuler && a.CheckRulerNote == b.CheckRulerNote &&
           a.Correction == b.Correction && a.Tile == b.Tile && a.Design == b.Design &&
           a.Drum == b.Drum && a.DrumMayTakeItsOwnPage == b.DrumMayTakeItsOwnPage;
}

bool operator==(const TClassicImage& a, const TClassicImage& b) {
    return a.Width == b.Width && a.Height == b.Height && a.Margin == b.Margin &&
           a.CentreRadius == b.CentreRadius;
}
