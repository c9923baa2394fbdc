// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// glibc gives every thread that allocates an arena of its own, each reserving 64 MB of address
// space. Qt's raster engine paints on a pool of one thread a core, so on a machine of many
// cores the reservations alone exceed a memory limit (ulimit -v) that the images themselves
// fit in, and Qt then waits for pool threads that could not start. Called first in main, this
// keeps the arenas to two, which the program's few threads share without contention.
void KeepMemoryArenasFew();

// A program that runs once and ends, as the exporter does: memory it frees stays with it to be
// given out again instead of going back to the system, which glibc does as soon as 128 KiB are
// free at the top of the heap (and for every block of 128 KiB or more, allocated apart). Qt's
// PDF writer, compressing each page, takes and frees some 270 KiB of zlib's and two buffers of
// 16 MiB a page: without this each page faults them in or maps them afresh, a thousand page
// faults and a hundred and seventy calls to the system on 42 pages.
void KeepFreedMemoryForReuse();
