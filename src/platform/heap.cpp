// SPDX-License-Identifier: MIT
#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vx {

void GiveEveryPictureItsOwnMapping()
{
    // Setting the limit also stops the library moving it. Where it refuses, the
    // default stays: only memory, never behaviour, is at stake.
    (void)mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

void BringInPages(void* data, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    // Smaller blocks come from the heap, whose pages are mostly in already.
    if (!data || bytes < size_t{kOwnMappingBytes})
        return;
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (page == 0 || (page & (page - 1)) != 0)
        return;
    // Only the whole pages inside the block: the pages at its ends may be shared
    // with other blocks, and their faults are two at most.
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + bytes) & ~(page - 1);
    if (end > first)
        (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace vx
