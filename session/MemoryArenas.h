// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// glibc gives every thread that allocates an arena of its own, each reserving 64 MB of address
// space. Qt's raster engine paints on a pool of one thread a core, so on a machine of many
// cores the reservations alone exceed a memory limit (ulimit -v) that the images themselves
// fit in, and Qt then waits for pool threads that could not start. Called first in main, this
// keeps the arenas to two, which the program's few threads share without contention.
void KeepMemoryArenasFew();
