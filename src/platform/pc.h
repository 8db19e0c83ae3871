#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/io_ports.h"
#include "platform/keyboard.h"

namespace crt {

// Thrown to end the program. It unwinds to main, and every destructor on the way gives back what it holds.
struct ProgramExit {
    int code = 0;
    std::string_view last_words;  // for the standard output, once the terminal is the shell's again
};

// The PC as the programs see it. Drawing only changes the text memory; the operator sees it as soon as the
// program waits, for a key or for the clock.
class Pc {
public:
    static constexpr milliseconds kNoticeTime = 2s;

    explicit Pc(const Hardware& hardware);
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;
    virtual ~Pc() = default;

    // Ends the program unless the screen has 80 columns of text.
    void SetSegment() const;

    // The PC speaker, whatever the tone.
    void bell() { terminal_.bell(); }

    Console console;
    Keyboard keyboard;
    Clock clock;
    IoPorts ports;
    Disk& disk;

private:
    void before_wait();
    void announce(const Notice& notice);

    Terminal& terminal_;
    Timer& timer_;
};

}  // namespace crt
