// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a loader's whole side of the conversation: its walls, then its answer.
// The game reads them as it reads a loader taken over by a picture; whatever they hold ends
// in an answer or a refusal, never a crash, a leak or a wait past the deadline.

#include "fuzz/fed_socket.h"
#include "picture/loader_protocol.h"
#include "picture/picture_error.h"

#include <chrono>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const kestrova::UniqueFd socket = kestrova::fuzzing::FedSocket(data, size);
    if (!socket.IsOpen()) return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    try {
        kestrova::ReceiveWalls(socket.Get(), deadline);
        kestrova::ReceiveAnswer(socket.Get(), {64, 64}, deadline);
    } catch (const kestrova::PictureError&) {
    }
    return 0;
}
