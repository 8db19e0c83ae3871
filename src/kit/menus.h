// The title bar, the menu bar and its pull-downs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kit/drawing.h"
#include "kit/station.h"

namespace crt {

// Where the menu bar's items stand.
struct BarSpacing {
    int first_column = 2;
    int pitch = 13;
};

struct menu_frame {
    std::vector<std::string_view> menus;

    // The n-th character chooses the n-th item. The strings do not always spell the items, and characters
    // beyond the last item choose nothing.
    std::string_view keys;
    Rect area;
    bool border = true;
    std::optional<SavedCells> under;  // while the frame is active
};

class Menus {
public:
    Menus(Station& station, BarSpacing spacing) : station_(station), spacing_(spacing) {}

    // The first frame made is the menu bar; frame n is the pull-down of bar item n - 1.
    void MakeMenu(std::vector<std::string_view> menus, std::string_view keys, Point corner,
                  bool border = true);

    // The bar item chosen.
    int Mpulldown();

    // The item chosen, or nothing when the pull-down is left: with Esc, or for the one beside it.
    std::optional<int> pulldown(int no);

    void RestoreVideo(int no);

private:
    void MDrawBorder();
    void MDisplayMenu();
    int MGetResponse();
    void SaveVideo(menu_frame& menu);
    void DrawBorder(const menu_frame& menu);
    void DisplayMenu(const menu_frame& menu);
    std::optional<int> GetResponse(const menu_frame& menu);

    void print_bar_item(int item, Attribute attribute);
    void print_item(const menu_frame& menu, int item, Attribute attribute);
    void move_along_bar(int step);

    Station& station_;
    BarSpacing spacing_;
    std::vector<menu_frame> frame_;
    int Marrow_choice = 0;  // the remembered bar item; a hot key does not change it
    int arrow_choice = 0;   // the highlighted item of the open pull-down
    bool subcall = false;   // the bar is to open the remembered item's pull-down without waiting for a key
};

// Prints the work name into the title bar's gap.
void print_work_name(Console& console, std::string_view name, int width);

}  // namespace crt
