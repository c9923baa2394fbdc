// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/SextantScaleMaker.h"

#include "engine/scale/ClassicPlacement.h"
#include "engine/scale/ScalePlan.h"
#include "engine/surfaces/ExactCanvas.h"

#include <cmath>
#include <optional>

namespace {

constexpr long double DegToRad = 0.017453292519943295769L;

} // namespace

double SinDeg(double x) {
    return static_cast<double>(sinl(x * DegToRad));
}

double CosDeg(double x) {
    return static_cast<double>(cosl(x * DegToRad));
}

// The same values as SinDeg and CosDeg, from one reduction of the argument.
void SinCosDeg(double x, double& sin, double& cos) {
    long double sinValue = 0, cosValue = 0;
    sincosl(x * DegToRad, &sinValue, &cosValue);
    sin = static_cast<double>(sinValue);
    cos = static_cast<double>(cosValue);
}

bool IsTrueTypeFont(const TFont& font) {
    return IsTrueTypeFamily(font.Name);
}

void DrawRotatedText(TCanvas& canvas, double angle, double x, double y, const QString& text) {
    canvas.RotatedTextOut(angle, x, y, text);
}

TSextantScaleMaker::TSextantScaleMaker() = default;

TSextantScaleMaker::~TSextantScaleMaker() = default;

void TSextantScaleMaker::SetFont(const TFont& font) {
    if (!IsTrueTypeFont(font))
        throw EScaleError("Use only true type fonts");
    Font = font;
}

void TSextantScaleMaker::DrawScale() {
    DrawScale(TClassicPlacement(*this));
}

void TSextantScaleMaker::DrawScale(const TPlacement& placement) {
    if (Canvas == nullptr)
        throw EScaleError("No drawing surface to draw the scale on");
    // Measures the one text the plan needs the way every exact surface does.
    TExactCanvas metrics;
    std::optional<TScalePlan> plan;
    try {
        plan = TScalePlan::Make(*this, placement, metrics);
    } catch (const EScaleError&) {
        // Refused settings leave the surface as the original program did: font set, nothing
        // drawn.
        Canvas->FontAssign(Font);
        throw;
    }
    plan->Draw(*Canvas, placement);
}
