/*
 * Sends a frame as one or more separate start-to-stop transfers, so two acknowledged copies add
 * two to the count of heard frames.
 */
#include "iiclink/legacy_link.h"

namespace crt {

void LegacyLink::send(ByteSpan frame, milliseconds pause, int copies) {
    for (int copy = 0; copy < copies; ++copy) {
        if (bus_.START(frame[0])) ++frames_heard_;
        for (const Byte byte : frame.subspan(1)) bus_.send_byte(byte);
        bus_.STOP();
        clock_.delay(pause);
    }
}

}  // namespace crt
