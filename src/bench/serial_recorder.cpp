#include "bench/serial_recorder.h"

#include <cstdio>

namespace crt::bench {

std::string SerialRecorder::text() const {
    std::string text;
    for (const SerialByte& heard_byte : heard) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", heard_byte.byte);
        if (!text.empty()) text += ' ';
        text += hex;
    }
    return text;
}

}  // namespace crt::bench
