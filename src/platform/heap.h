// SPDX-License-Identifier: MIT
#pragma once
// How the process asks the C library for memory.

#include <cstddef>

namespace vx {

/// Every block of kOwnMappingBytes or more gets a mapping of its own, from the
/// start of the process to its end. The C library otherwise raises that limit to
/// the size of the largest mapped block freed so far; after the first picture is
/// freed, later pictures (an 800 x 600 one is 1.9 MB) then come from the heap,
/// which hands memory back to the system only from its top, so pictures freed
/// while a game is closed and reopened stay with the process. Call it first in
/// main, before anything is allocated in bulk.
void GiveEveryPictureItsOwnMapping();
inline constexpr int kOwnMappingBytes = 128 * 1024;

/// Brings every page of a block just allocated into the process in one call. A
/// block of its own mapping otherwise takes a page fault on the first write to
/// each of its pages, which costs several times more on a virtual machine (an
/// 800 x 600 picture has 469 pages). Where the system cannot, nothing is done
/// and the pages come in as they are written.
void BringInPages(void* data, size_t bytes);

}  // namespace vx
