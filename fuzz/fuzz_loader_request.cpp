// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the game's request, read as the loader reads it: a request or a refusal,
// never a crash or a leak.

#include "fuzz/fed_socket.h"
#include "picture/loader_protocol.h"
#include "picture/picture_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const kestrova::UniqueFd socket = kestrova::fuzzing::FedSocket(data, size);
    if (!socket.IsOpen()) return 0;
    try {
        const kestrova::LoaderRequest request = kestrova::ReceiveRequest(socket.Get());
        if (request.fileFd >= 0) ::close(request.fileFd);
    } catch (const kestrova::PictureError&) {
    }
    return 0;
}
