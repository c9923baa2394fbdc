// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided search for settings that crash DrawScale, invoke undefined behaviour or fail
// without a clear message. Built with clang and libFuzzer (see README); not part of the suite,
// which runs a seeded sample of the same kind of settings.

#include "FixedMetricsCanvas.h"
#include "engine/scale/SextantScaleMaker.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct TRawSettings {
    std::int32_t Width, Height, Margin, CenterRadius, PixelsPerCm, DivPerDegree;
    std::uint8_t InstrumentType, Flags;
};

bool IsClearMessage(const char* message) {
    static const QRegularExpression english(QStringLiteral("^[A-Z][A-Za-z0-9 ,.:()-]+$"));
    return english.match(QString::fromUtf8(message)).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TRawSettings raw{};
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    // Keep the loop within what a drawing can reach: the divisions are checked by DrawScale,
    // and beyond a few hundred a pass count says nothing new.
    raw.DivPerDegree %= 128;

    TSextantScaleMaker maker;
    maker.Width = raw.Width;
    maker.Height = raw.Height;
    maker.Margin = raw.Margin;
    maker.CenterRadius = raw.CenterRadius;
    maker.PixelsPerCm = raw.PixelsPerCm;
    maker.DivPerDegree = raw.DivPerDegree;
    maker.InstrumentType = raw.InstrumentType;
    maker.MirrorSextant = (raw.Flags & 1) != 0;
    maker.PaintVernier = (raw.Flags & 2) != 0;
    maker.CDSextant = (raw.Flags & 4) != 0;

    FixedMetricsCanvas canvas;
    maker.Canvas = &canvas;
    try {
        maker.DrawScale();
    } catch (const EScaleError& e) {
        if (!IsClearMessage(e.what()))
            std::abort();
    }
    return 0;
}
