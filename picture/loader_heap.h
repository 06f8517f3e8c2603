// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loader's heap, touched while it waits, so that a picture's buffers do not each cost the
// kernel a fault and a page cleared while the player waits.

namespace kestrova {

void PrepareLoaderHeap();

}  // namespace kestrova
