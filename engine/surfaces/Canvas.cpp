// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/Canvas.h"

// Each TLayer enumerator has its own case, so the final return is reached only by a value outside
// the enumeration, such as one cast from an integer, which is then filed under the catch-all
// "drawing". These strings are the group or layer names a layered file writes, so changing one
// renames that part in every later file.
const char* LayerId(TLayer layer) {
    switch (layer) {
    case TLayer::Background:
        return "background";
    case TLayer::Centre:
        return "centre";
    case TLayer::Radials:
        return "radials";
    case TLayer::Arc:
        return "arc";
    case TLayer::TicksMinor:
        return "ticks-minor";
    case TLayer::TicksDegree:
        return "ticks-degree";
    case TLayer::TicksFive:
        return "ticks-5";
    case TLayer::TicksTen:
        return "ticks-10";
    case TLayer::Labels:
        return "labels";
    case TLayer::VernierTicks:
        return "vernier-ticks";
    case TLayer::VernierLabels:
        return "vernier-labels";
    case TLayer::Disc:
        return "disc";
    case TLayer::Caption:
        return "caption";
    case TLayer::CheckRuler:
        return "check-ruler";
    case TLayer::DrumTicks:
        return "drum-ticks";
    case TLayer::DrumLabels:
        return "drum-labels";
    case TLayer::DrumVernier:
        return "drum-vernier";
    }
    return "drawing";
}
