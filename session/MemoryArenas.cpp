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
