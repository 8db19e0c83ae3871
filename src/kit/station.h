#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/bars.h"
#include "kit/legends.h"
#include "platform/pc.h"

namespace crt {

// The top row: shades fading in, a caption with a gap for the work name, shades fading out.
struct TitleBar {
    struct Shades {
        int dark;
        int medium;
        int light;
    };

    Shades left;
    std::string_view caption;
    Shades right;
    int name_width = 0;  // the name is right-aligned in so many columns
};

struct Look {
    TitleBar title_bar;
    Color legend_background;
    BarStyle bars;
};

// The adjustment items' working values, and where each bar screen was left.
struct ItemTable {
    static constexpr int kItems = 40;
    static constexpr int kBarGroups = 12;

    std::array<int, kItems> adjdat{};          // the working value of each item
    int adjno = 0;                             // the item being adjusted
    int barno = 0;                             // the bar group of the screen that is open
    std::array<int, kBarGroups> adjport{};     // each group's selected row
    std::array<int, kBarGroups> adjportold{};  // the row that was selected before the last Up or Down
    std::array<int, kBarGroups> adjportmax{};  // its last row
};

// A PC set up for one chassis, as far as the kit has to know it. Each family adds its link and its files.
class Station : public Pc {
public:
    Station(const Hardware& hardware, const Look& look_of_chassis) : Pc(hardware), look(look_of_chassis) {}

    virtual std::string_view adjtitle(int item) const = 0;
    virtual int adjdatmax(int item) = 0;

    // What the title bar shows, asked at each redraw.
    virtual std::string title_name() = 0;

    void gethelp(Legend legend) { crt::gethelp(console, look.legend_background, legend); }

    const Look look;
    ItemTable items;
};

}  // namespace crt
