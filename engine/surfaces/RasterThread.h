// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs a painting on an image from a thread of Qt's global pool and waits for it; what it
// throws is thrown here. Qt's raster engine hands long runs of antialiased spans to that pool
// and waits for each, which for a page of thin lines costs far more than it gains (an A4 page
// at 600 dpi: 73 ms against 20 ms on one thread); it paints on one thread when called from
// the pool. Called from the pool already, it paints in place.
void PaintOnOneRasterThread(const std::function<void()>& paint);
