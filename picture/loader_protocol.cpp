// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_protocol.h"

#include "foundation/text_helpers.h"
#include "picture/picture_error.h"
#include "picture/picture_limits.h"
#include "picture/socket_io.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace kestrova {
namespace {

// The receiver checks each message's first word against its magic, so a stream that is out of
// step, or a head from the wrong message, is refused as garbled.
constexpr uint32_t kRequestMagic = 0x4B505251;  // "KPRQ"
constexpr uint32_t kAnswerMagic = 0x4B50414E;   // "KPAN"
constexpr uint32_t kWallsMagic = 0x4B50574C;    // "KPWL"
// SendRequest cuts the suffix to this many bytes, and ReceiveRequest refuses a head that claims
// more, so the loader never allocates for a longer one.
constexpr uint32_t kMaxSuffixBytes = 16;
constexpr uint32_t kMaxReasonBytes = 1024;

// The head travels as the raw bytes of this struct, so both ends must share its layout.
struct RequestHead {
    uint32_t magic = kRequestMagic;
    uint32_t hasFile = 0;
    uint32_t boxWidth = 0;
    uint32_t boxHeight = 0;
    uint32_t suffixBytes = 0;
    uint32_t unused = 0;
    uint64_t dataBytes = 0;
};

struct WallsMessage {
    uint32_t magic = kWallsMagic;
    uint32_t standing = 0;
    uint32_t unoffered = 0;
};

struct AnswerHead {
    uint32_t magic = kAnswerMagic;
    uint32_t refusal = 0;  // 0 for a picture, else 1 + the kind of refusal
    uint32_t reasonBytes = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t format = 0;
    uint32_t peakKilobytes = 0;
};

// Every inconsistency in what the loader says becomes a LoaderFailed refusal.
[[noreturn]] void Garbled() { throw PictureError(Refusal::LoaderFailed, "the picture loader answered nonsense"); }

// Accepts 0 through kRefusalKinds. A refused answer stores 1 + kind, so ReceiveAnswer's `refusal -
// 1` yields a kind below kRefusalKinds.
bool IsRefusal(uint32_t refusal) { return refusal <= static_cast<uint32_t>(kRefusalKinds); }

// A loader that has answered writes nothing more: its end of the socket closes at once.
void ExpectEnd(int socket, Deadline deadline)
{
    char extra = 0;
    // A return of 0 means the loader shut its writing end. A byte read means it said more than its
    // answer.
    if (ReadSome(socket, &extra, 1, deadline) != 0) Garbled();
}

// The head, and with its first byte the descriptor of the file, if one was sent.
void SendHead(int socket, const RequestHead& head, int fd)
{
    // iovec takes a non-const pointer; sendmsg only reads the head.
    iovec part{const_cast<RequestHead*>(&head), sizeof head};
    // The buffer is aligned for cmsghdr and sized for exactly one descriptor in an SCM_RIGHTS
    // message.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // With no descriptor, msg_control stays null and no control data is sent.
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* rights = CMSG_FIRSTHDR(&message);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        rights->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    ssize_t sent;
    // MSG_NOSIGNAL turns a closed peer into an error rather than SIGPIPE.
    do sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent <= 0) throw PictureError(Refusal::LoaderFailed, kPeerStopped);
    // sendmsg may send only part of the head. The descriptor has already gone with the first byte,
    // so the rest is written plainly.
    const auto rest = sizeof head - static_cast<std::size_t>(sent);
    WriteExactly(socket, reinterpret_cast<const char*>(&head) + sent, rest);
}

RequestHead ReceiveHead(int socket, int& fd)
{
    RequestHead head;
    iovec part{&head, sizeof head};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    // MSG_CMSG_CLOEXEC marks the received descriptor close-on-exec.
    do got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    // A return of 0 means the game closed the socket before asking.
    if (got <= 0) throw PictureError(Refusal::LoaderFailed, "no request");
    // fd stays -1 unless a rights message arrived; ReceiveRequest compares this with hasFile.
    fd = -1;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) std::memcpy(&fd, CMSG_DATA(c), sizeof fd);
    ReadExactly(socket, reinterpret_cast<char*>(&head) + got, sizeof head - static_cast<std::size_t>(got));
    return head;
}

// Callers bound `size` first, because the whole buffer is allocated before a byte is read.
QByteArray ReadBytes(int socket, std::size_t size, Deadline deadline = kNoDeadline)
{
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    ReadExactly(socket, bytes.data(), size, deadline);
    return bytes;
}

// A display picture's rows lie end to end, four bytes a pixel: its formats need no padding.
std::size_t DisplayBytes(const AnswerHead& head) { return std::size_t{head.width} * head.height * 4; }

// Both formats are 32 bits a pixel, which DisplayBytes' four bytes a pixel relies on.
bool IsDisplayFormat(uint32_t format) { return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied; }

}  // namespace

void SendWalls(int socket, const WallReport& walls)
{
    const WallsMessage message{kWallsMagic, walls.standing, walls.unoffered};
    WriteExactly(socket, &message, sizeof message);
}

WallReport ReceiveWalls(int socket, Deadline deadline)
{
    WallsMessage message;
    ReadExactly(socket, &message, sizeof message, deadline);
    // Bits outside kEveryWall are refused, and so is a wall reported as both standing and
    // unoffered: standing 0b011 with unoffered 0b001 is garbled.
    const bool known = ((message.standing | message.unoffered) & ~kEveryWall) == 0;
    if (message.magic != kWallsMagic || !known || (message.standing & message.unoffered) != 0) Garbled();
    return {message.standing, message.unoffered};
}

void SendRequest(int socket, const LoaderRequest& request, Deadline deadline)
{
    const QByteArray suffix = request.suffix.toUtf8().left(kMaxSuffixBytes);
    RequestHead head;
    // The flag lets the loader check that a descriptor arrived exactly when one was promised.
    head.hasFile = request.fileFd >= 0 ? 1 : 0;
    head.boxWidth = static_cast<uint32_t>(request.displayBox.width());
    head.boxHeight = static_cast<uint32_t>(request.displayBox.height());
    head.suffixBytes = static_cast<uint32_t>(suffix.size());
    head.dataBytes = static_cast<uint64_t>(request.bytes.size());
    // The head is sent without the deadline; only the suffix and the picture's bytes are bound by
    // it.
    SendHead(socket, head, request.fileFd);
    WriteExactly(socket, suffix.constData(), static_cast<std::size_t>(suffix.size()), deadline);
    WriteExactly(socket, request.bytes.constData(), static_cast<std::size_t>(request.bytes.size()), deadline);
}

LoaderRequest ReceiveRequest(int socket)
{
    int fd = -1;
    const RequestHead head = ReceiveHead(socket, fd);
    // Every size is checked before ReadBytes allocates, so a request costs at most
    // kMaxPictureFileBytes plus the suffix.
    if (head.magic != kRequestMagic || head.suffixBytes > kMaxSuffixBytes || head.boxWidth > kMaxDisplaySide ||
        head.boxHeight > kMaxDisplaySide || head.dataBytes > static_cast<uint64_t>(kMaxPictureFileBytes) ||
        (head.hasFile != 0) != (fd >= 0))
        throw PictureError(Refusal::LoaderFailed, "a garbled request");
    LoaderRequest request;
    request.fileFd = fd;
    request.displayBox = QSize(static_cast<int>(head.boxWidth), static_cast<int>(head.boxHeight));
    request.suffix = QString::fromUtf8(ReadBytes(socket, head.suffixBytes));
    request.bytes = ReadBytes(socket, head.dataBytes);
    return request;
}

void SendAnswer(int socket, const LoaderAnswer& answer)
{
    const QByteArray reason = answer.reason.toUtf8().left(kMaxReasonBytes);
    AnswerHead head;
    // A refusal of kind k goes out as 1 + k; 0 is kept for a picture.
    head.refusal = answer.refused ? 1 + static_cast<uint32_t>(answer.kind) : 0;
    head.reasonBytes = static_cast<uint32_t>(reason.size());
    head.peakKilobytes = answer.peakKilobytes;
    // Width, height and format stay 0 for a refusal or when no display picture was made, which
    // ReceiveAnswer requires.
    if (!answer.refused && !answer.display.isNull()) {
        head.width = static_cast<uint32_t>(answer.display.width());
        head.height = static_cast<uint32_t>(answer.display.height());
        head.format = static_cast<uint32_t>(answer.display.format());
    }
    // One write: the game is woken once, not once a row.
    QByteArray message(reinterpret_cast<const char*>(&head), sizeof head);
    message += reason;
    if (!answer.refused) {
        // The whole colour array goes out raw; ReceiveAnswer reads back the same count of bytes.
        message.append(reinterpret_cast<const char*>(answer.canvas.colours.data()), sizeof answer.canvas.colours);
        if (head.height > 0) message.append(reinterpret_cast<const char*>(answer.display.constBits()), DisplayBytes(head));
    }
    WriteExactly(socket, message.constData(), static_cast<std::size_t>(message.size()));
    ::shutdown(socket, SHUT_WR);
}

LoaderAnswer ReceiveAnswer(int socket, QSize displayBox, Deadline deadline)
{
    AnswerHead head;
    ReadExactly(socket, &head, sizeof head, deadline);
    // The reason's length is bounded before it is read.
    if (head.magic != kAnswerMagic || head.reasonBytes > kMaxReasonBytes || !IsRefusal(head.refusal)) Garbled();
    LoaderAnswer answer;
    answer.refused = head.refusal != 0;
    answer.peakKilobytes = head.peakKilobytes;
    answer.reason = EscapedControls(QString::fromUtf8(ReadBytes(socket, head.reasonBytes, deadline)));
    if (answer.refused) {
        answer.kind = static_cast<Refusal>(head.refusal - 1);
        // A refusal must carry no picture.
        if ((head.width | head.height | head.format) != 0) Garbled();
        ExpectEnd(socket, deadline);
        return answer;
    }
    // The picture may not exceed the box the game asked for, which bounds the QImage allocated
    // below.
    const bool fits =
        head.width <= static_cast<uint32_t>(displayBox.width()) && head.height <= static_cast<uint32_t>(displayBox.height());
    const bool shown = head.width > 0 && head.height > 0;
    // A picture must come back exactly when the box is not empty. A 0 x 0 box with a 0 x 0 answer
    // passes; an 800 x 600 box with a 0 x 0 answer is garbled.
    if (!fits || (shown && !IsDisplayFormat(head.format)) || (shown != !displayBox.isEmpty())) Garbled();
    ReadExactly(socket, answer.canvas.colours.data(), sizeof answer.canvas.colours, deadline);
    for (uint32_t colour : answer.canvas.colours)
        if (colour > 0xFFFFFFu) Garbled();
    if (shown) {
        answer.display =
            QImage(static_cast<int>(head.width), static_cast<int>(head.height), static_cast<QImage::Format>(head.format));
        // DisplayBytes widens to size_t before multiplying, so 40000 x 40000 x 4 cannot wrap in 32
        // bits.
        ReadExactly(socket, answer.display.bits(), DisplayBytes(head), deadline);
    }
    ExpectEnd(socket, deadline);
    return answer;
}

}  // namespace kestrova
