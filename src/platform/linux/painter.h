#pragma once

#include <optional>
#include <string>

#include "platform/text_memory.h"

namespace crt {

// Knows what the terminal shows, and works out the escape sequences that make it show something else.
class Painter {
public:
    // Forgets what the terminal shows. Cells beyond this size are left out from now on.
    void start_over(int columns, int rows);

    std::string changes_to(const TextMemory& screen);

private:
    void move_to(Point at, std::string& out);
    void set_colors(Attribute attribute, std::string& out);

    Rect visible_ = kWholeScreen;
    std::optional<TextMemory> shown_;
    std::optional<Point> cursor_;
    std::optional<Attribute> colors_;
    bool cursor_visible_ = false;
};

}  // namespace crt
