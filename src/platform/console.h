#pragma once

#include <string_view>

#include "platform/text_memory.h"

namespace crt {

// Draws into the text memory. Every byte is a picture, never a control code; what falls off the screen is
// clipped, and nothing scrolls.
class Console {
public:
    const TextMemory& screen() const { return screen_; }

    // The colours of the last text printed.
    Attribute attribute() const { return attribute_; }

    void GotoXY(Point at) { screen_.cursor = at; }

    // The cursor's first and last scan line. It is hidden when it would end before it starts.
    void SizeCursor(int start, int end) { screen_.cursor_visible = start <= end; }

    // Each leaves the cursor behind the text.
    void print(Point at, Attribute attribute, std::string_view text);
    void print(Point at, std::string_view text) { print(at, attribute_, text); }
    void print(Attribute attribute, std::string_view text) { print(screen_.cursor, attribute, text); }

    // As the standard output prints: the cells keep the colours they have.
    void print_plain(Point at, std::string_view text);

    void clear(Rect area, Attribute attribute);
    void Cls() { clear(kWholeScreen, kGreyOnBlack); }

    Cell cell(Point at) const { return at.on_screen() ? screen_[at] : Cell{}; }
    void put(Point at, Cell cell);

private:
    TextMemory screen_;
    Attribute attribute_;
};

}  // namespace crt
