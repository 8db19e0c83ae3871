// The six-bar geometry screen that most serial chassis have, each under a title of its own.
#pragma once

#include "serial/screens.h"

namespace crt::comalign_bh {

inline BarPanel six_bar_panel(std::string_view title, int title_column = 43) {
    return bar_panel(0, bars_of({0, 1, 2, 3, 4, 5}), {32, 5, 76, 20}, title_column, title);
}

}  // namespace crt::comalign_bh
