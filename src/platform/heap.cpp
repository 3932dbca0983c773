// SPDX-License-Identifier: MIT
#include "platform/heap.h"

#include <malloc.h>

namespace vx {

void GiveEveryPictureItsOwnMapping()
{
    // Setting the limit also stops the library moving it. Where it refuses, the
    // default stays: only memory, never behaviour, is at stake.
    (void)mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

}  // namespace vx
