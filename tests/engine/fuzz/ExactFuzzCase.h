// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Reads raw bytes as a made-to-measure drawing: every setting of the description (radius, line
// width, arc span, vernier step, drum, tiling, printer correction, text mode, check ruler),
// the instrument's options and a page, each within what the program lets a user choose or at
// its limits. Lays it out and draws it on a canvas that draws nothing. Returns the engine's
// message when it refused the drawing, empty when it drew. Shared by the libFuzzer target and
// the suite's seeded sample.
QString DrawExactFuzzCase(const std::uint8_t* data, std::size_t size);

// Whether a refusal reads as a sentence for the user: one line, capitalised, with no number
// that is not one (nan, inf).
bool IsClearRefusal(const QString& message);
