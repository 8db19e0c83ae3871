/*
 * Joins the screen, keyboard, clock, ports and disk into one machine. The keyboard and the clock
 * both get before_wait as their hook, which delivers interrupts, shows waiting notices and then
 * puts the text memory on the terminal.
 */
#include "platform/pc.h"

#include <algorithm>

namespace crt {

Pc::Pc(const Hardware& hardware)
    : keyboard(hardware.terminal, [this] { before_wait(); }),
      clock(hardware.timer, [this] { before_wait(); }),
      ports(hardware.connectors),
      disk(hardware.disk),
      terminal_(hardware.terminal),
      timer_(hardware.timer) {}

void Pc::SetSegment() const {
    constexpr std::array kModesOf80Columns{2, Terminal::kColorText80, 7};
    if (std::ranges::count(kModesOf80Columns, terminal_.VideoMode()) == 0) {
        throw ProgramExit{.code = 1, .last_words = "\n\tVideo must be in 80 column text mode.\n"};
    }
}

void Pc::before_wait() {
    ports.deliver_interrupts();
    while (const std::optional<Notice> notice = ports.take_notice()) announce(*notice);
    // Comes last, so that it includes what the interrupts drew and replaces the overlay of a
    // notice.
    terminal_.show(console.screen());
}

// The notice lies over a copy of the screen, so the program's own picture never knows of it.
void Pc::announce(const Notice& notice) {
    Console overlay = console;
    // Two lines of notice give a band from row 9 to row 12, with the text on rows 10 and 11.
    const Rect band{2, 9, kColumns - 3, 10 + count_of(notice)};
    overlay.clear(band, kWhiteOnRed);
    for (int line = 0; line < count_of(notice); ++line) {
        overlay.print(band.corner().right(1).down(1 + line), kWhiteOnRed, notice[line]);
    }
    // The member clock would call before_wait from within before_wait; this one just shows the
    // overlay.
    Clock{timer_, [&] { terminal_.show(overlay.screen()); }}.delay(kNoticeTime);
}

}  // namespace crt
