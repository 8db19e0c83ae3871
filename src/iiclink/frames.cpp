/*
 * Builds frames as bus address, source, length, body and checksum. The public functions only
 * assemble a body; sealed puts the rest around it, and the length counts the body alone.
 */
#include "iiclink/frames.h"

#include <functional>
#include <numeric>

namespace crt {
namespace {

constexpr Byte kHostSource = 0x50;
constexpr Byte kSetFeature = 0x03;
constexpr Byte kLegacySource = 0x03;
constexpr int kLengthFlag = 0x80;

Bytes joined(Bytes head, ByteSpan tail) {
    for (const Byte byte : tail) head.push_back(byte);
    return head;
}

// Setting Degauss to 1 has a body of four bytes, so the frame is 6E 50 84 03 00 00 01 and the
// checksum B8.
Bytes sealed(Byte source, int length_flag, ByteSpan body) {
    Bytes frame = joined({kMonitorWrite, source, low_byte(length_flag + count_of(body))}, body);
    frame.push_back(checksum(frame));
    return frame;
}

}  // namespace

// A frame with its checksum appended therefore XORs to zero.
Byte checksum(ByteSpan bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), Byte{0}, std::bit_xor<Byte>{});
}

Bytes host_frame(Vcp code, Byte value) {
    return sealed(kHostSource, kLengthFlag, Bytes{kSetFeature, byte_of(code), 0, value});
}

Bytes host_frame(Command command, Address address, ByteSpan data) {
    return sealed(kHostSource, kLengthFlag,
                  joined({kSetFeature, byte_of(command), address.high, address.low}, data));
}

Bytes legacy_frame(LegacyOpcode opcode, ByteSpan payload) {
    return sealed(kLegacySource, 0, joined({byte_of(opcode)}, payload));
}

Bytes legacy_frame(Address address, ByteSpan data) {
    // Sixteen bytes of data give length 13h: opcode, two address bytes and the data.
    return legacy_frame(LegacyOpcode::WriteMemory, joined({address.high, address.low}, data));
}

// Legacy source but flagged length, so the third byte is 81h.
Bytes legacy_command_frame(Byte command) {
    return sealed(kLegacySource, kLengthFlag, Bytes{command});
}

}  // namespace crt
