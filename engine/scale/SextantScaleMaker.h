// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/Placement.h"
#include "engine/surfaces/Canvas.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// 0 sextant, 1 quadrant, 2 octant; any other value is refused by DrawScale.
using TInstrumentType = std::uint8_t;

// The failure the drawing and the font rule raise: one fixed English message.
class EScaleError : public std::runtime_error {
public:
    explicit EScaleError(const std::string& message) : std::runtime_error(message) {}
};

// Draws the graduated arc of a sextant, quadrant or octant, or the CD sextant layout, with its
// vernier and credit caption, on a TCanvas. Callers fill the public settings from the target
// device and the user's options just before each DrawScale.
class TSextantScaleMaker {
public:
    bool MirrorSextant = true;
    std::int32_t Height = 400;
    std::int32_t Width = 300;
    TCanvas* Canvas = nullptr; // not owned
    TInstrumentType InstrumentType = 0;
    std::int32_t CenterRadius = 30;
    std::int32_t Margin = 0;
    TFont Font; // "Arial" 6 points
    bool PaintVernier = true;
    std::int32_t DivPerDegree = 2;
    bool CDSextant = false;
    std::int32_t PixelsPerCm = 118;

    TSextantScaleMaker();
    ~TSextantScaleMaker();
    TSextantScaleMaker(const TSextantScaleMaker&) = delete;
    TSextantScaleMaker& operator=(const TSextantScaleMaker&) = delete;

    std::int32_t GetPixelsPerCm() const { return PixelsPerCm; }
    void SetCDSextant(bool value) { CDSextant = value; }
    // Takes every attribute of the font; refuses a face without TrueType outlines.
    void SetFont(const TFont& font);
    // Draws the whole scale on Canvas from the current settings, on the classic pixel grid of
    // Width, Height, Margin, CenterRadius and PixelsPerCm; throws EScaleError.
    void DrawScale();
    // The same drawing placed by another placement (the exact plane in millimetres).
    void DrawScale(const TPlacement& placement);
};

double SinDeg(double x);
double CosDeg(double x);
void SinCosDeg(double x, double& sin, double& cos);
bool IsTrueTypeFont(const TFont& font);
void DrawRotatedText(TCanvas& canvas, double angle, double x, double y, const QString& text);
// Half the arc of a preset instrument in degrees; throws EScaleError for any other.
double InstrumentHalfArc(TInstrumentType type);
// The arc a made-to-measure design draws on a preset instrument, in degrees: the design's own
// span, or the instrument's arc where it has none. Throws EScaleError for any other instrument.
double ArcDrawn(TInstrumentType type, const TArcDesign& design);
