// The one hex dump, and the microcontroller's memories that most chassis show with it.
#pragma once

#include "iiclink/blocks.h"
#include "kit/drawing.h"
#include "screens/iic_station.h"

namespace crt::iic {

struct Dump {
    ReadPlan plan;
    int bytes_per_line = 16;
    int columns_per_byte = 2;
    int first_label = 0;  // the number shown for the first byte
};

// The first 256 bytes fill the left half of the box, and the rest the right half.
class HexDump {
public:
    // Waits for the monitor, then reads and shows.
    HexDump(IicStation& station, const Dump& dump);

    const Reply& reply() const { return reply_; }

private:
    ClearOnExit area_;
    Reply reply_;
};

// Pages 0 and 1 of the EEPROM, and pages 2 and 3, until a key is pressed.
void kx4_eeprom1(IicStation& station);
void kx4_eeprom2(IicStation& station);

struct RamAccess {
    Command request = Command::ReadRam;
    milliseconds before_reply = 100ms;
    milliseconds after_reply = 0ms;
};
void kx4_ramdata(IicStation& station, const RamAccess& access);

}  // namespace crt::iic
