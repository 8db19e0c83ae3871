#pragma once

#include "iiclink/frames.h"
#include "iiclink/legacy_bus.h"

namespace crt {

// Legacy frames to the monitor's microcontroller. Every frame goes out whole, whatever the monitor says.
class LegacyLink {
public:
    LegacyLink(Lines& lines, Clock& clock) : bus_(lines), clock_(clock) {}

    // So many copies of the frame, each followed by the pause.
    void send(ByteSpan frame, milliseconds pause = 0ms, int copies = 1);

    void start_com() { send(legacy_frame(LegacyOpcode::Start), 10ms); }
    void exit_com() { send(legacy_frame(LegacyOpcode::Exit), 10ms); }
    void Send_Command(Byte command) { send(legacy_command_frame(command)); }

    // A mode's six geometry values, twice.
    void SaveMode(Address address, ByteSpan geometry, milliseconds pause) {
        send(legacy_frame(address, geometry), pause, 2);
    }

    // How many frames have had their address acknowledged so far.
    long frames_heard() const { return frames_heard_; }

private:
    LegacyBus bus_;
    Clock& clock_;
    long frames_heard_ = 0;
};

}  // namespace crt
