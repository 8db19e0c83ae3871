// The frames that the monitor's microcontroller understands, as bytes. Nothing here touches the bus.
#pragma once

#include "platform/bytes.h"

namespace crt {

inline constexpr Byte kMonitorWrite = 0x6E;
inline constexpr Byte kMonitorRead = 0x6F;

// The settings that most chassis share. An adjustment item's own code comes from the model record.
enum class Vcp : Byte {
    Degauss = 0x00,
    AdjustStart = 0xE0,
    AdjustExit = 0xE2,
    Clear = 0xE4,          // 0: the whole EEPROM; 1: the user modes
    StoreGeometry = 0xEA,  // of the current mode
    StoreColor = 0xEB,     // with the colour number
    StoreSettings = 0xEC,
};

// The sub-commands of a host frame. Each is followed by an address of two bytes.
enum class Command : Byte {
    ReadRam = 0xE6,
    ReadMemory = 0xE7,
    WriteMemory = 0xE8,
    ClearElapsedTime = 0xE9,
    WriteSyncRegister = 0xEF,
};

enum class LegacyOpcode : Byte {
    ClearEeprom = 0x3C,
    Read = 0x4E,
    Exit = 0x5A,
    Start = 0xA6,
    WriteMemory = 0xB1,
};

// A place behind the microcontroller, high byte first: an EEPROM page or a chip, and an offset in it; or on
// some chassis a plain 16-bit address.
struct Address {
    Byte high = 0;
    Byte low = 0;

    // Within the page: nothing carries into the high byte.
    constexpr Address plus(int offset) const { return {high, low_byte(low + offset)}; }
};

// The four pages of the monitor's 24C08.
constexpr Address eeprom(int page, Byte offset) {
    return {low_byte(0xA8 + 2 * page), offset};
}

// The XOR of all bytes.
Byte checksum(ByteSpan bytes);

// Each is the whole frame, from the bus address to the checksum.
Bytes host_frame(Vcp code, Byte value);
Bytes host_frame(Command command, Address address, ByteSpan data = {});
Bytes legacy_frame(LegacyOpcode opcode, ByteSpan payload = {});
Bytes legacy_frame(Address address, ByteSpan data);  // a memory write
Bytes legacy_command_frame(Byte command);

}  // namespace crt
