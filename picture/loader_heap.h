// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loader's heap, touched while it waits, so that a picture's buffers do not each cost the
// kernel a fault and a page cleared while the player waits.

#include <cstdint>

namespace kestrova {

void PrepareLoaderHeap();

// Before a picture that takes `decodedBytes` is decoded.
void TouchHeapAhead(int64_t decodedBytes);

}  // namespace kestrova
