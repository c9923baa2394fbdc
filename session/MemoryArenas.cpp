// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/MemoryArenas.h"

// Any C library header tells whether this is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepMemoryArenasFew() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // The most glibc allows: Qt's PDF writer takes two blocks of 16 MiB for each page it
    // compresses.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}
