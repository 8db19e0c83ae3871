/*
 * Runs a menu bar and its pull-downs as two key loops that pass control to each other through
 * shared state. The bar's frame has to be made first; Mpulldown then yields a bar item, pulldown
 * opens a frame, and RestoreVideo puts back what that frame covered. When Left or Right leaves a
 * pull-down, the remembered bar item moves and subcall is set, so the next Mpulldown answers at
 * once with the neighbour. Esc clears subcall, and the bar is then drawn again and waits for a
 * key.
 */
#include "kit/menus.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace crt {
namespace {

constexpr Attribute kItem = kWhiteOnBlue;
constexpr Attribute kBarHighlight = blinking(kWhiteOnGreen);
constexpr Attribute kItemHighlight = blinking(kWhiteOnMagenta);
constexpr Attribute kItemChosen = kWhiteOnMagenta;

// Where a character stands in a string, counted from 1; 0 when it is not there.
int exist(std::string_view text, char character) {
    const std::size_t index = text.find(character);
    return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}

std::optional<int> hot_key(const menu_frame& menu, KeyWord key) {
    // The key is lowered before the search, so menu.keys has to be in lower case. With two items
    // and the keys "fsx", 'S' stands at 2 and gives item 1, while 'x' stands at 3 and gives
    // nothing.
    const int position = exist(menu.keys, lower_case(character_of(key)));
    if (position == 0 || position > count_of(menu.menus)) return std::nullopt;
    return position - 1;
}

std::string fading(const TitleBar::Shades& shades) {
    return std::string(shades.dark, kDarkShade) + std::string(shades.medium, kMediumShade) +
           std::string(shades.light, kLightShade);
}

}  // namespace

void print_work_name(Console& console, std::string_view name, int width) {
    // Aligns the name to the right: 4 characters in a width of 10 get 6 blanks and stand at
    // columns 51 to 54. A name longer than the width is not cut.
    console.print({45, 0}, kMagentaOnGrey, blanks(std::max(width - count_of(name), 0)) + std::string{name});
}

void Menus::MakeMenu(std::vector<std::string_view> menus, std::string_view keys, Point corner, bool border) {
    int longest = 0;
    for (const std::string_view text : menus) longest = std::max(longest, count_of(text));
    // The area includes the ring for the border. Three items, the longest of 8 characters, at
    // corner (5, 4) give columns 5 to 14 and rows 4 to 8. It is worked out before menus is moved
    // from.
    const Rect area{corner.x, corner.y, corner.x + longest + 1, corner.y + count_of(menus) + 1};
    frame_.push_back({.menus = std::move(menus), .keys = keys, .area = area, .border = border});
}

int Menus::Mpulldown() {
    if (!subcall) {
        MDrawBorder();
        MDisplayMenu();
    }
    return MGetResponse();
}

void Menus::MDrawBorder() {
    Console& console = station_.console;
    const TitleBar& title = station_.look.title_bar;
    const std::string right = fading(title.right);
    console.print({0, 0}, kBlueOnGrey, fading(title.left));
    console.print(kMagentaOnGrey, title.caption);
    // The shades run from dark to light, so the right end is reversed to finish dark at its outer
    // edge.
    console.print(kBlueOnGrey, std::string{right.rbegin(), right.rend()});
    print_work_name(console, station_.title_name(), title.name_width);

    box(console, kWhiteOnBlue, {0, 1, 78, 3});
    box(console, kLightCyanOnBlue, {0, 22, 78, 24});
    station_.gethelp(Legend::MenuBar);
}

void Menus::MDisplayMenu() {
    for (int item = 0; item < count_of(frame_.at(0).menus); ++item) print_bar_item(item, kItem);
}

int Menus::MGetResponse() {
    arrow_choice = 0;
    for (;;) {
        print_bar_item(Marrow_choice, kBarHighlight);
        // A pending subcall stands in for the Enter key, which returns the remembered item below.
        const KeyWord key = subcall ? KeyWord::Enter : station_.keyboard.inkey();
        print_bar_item(Marrow_choice, kItem);

        if (const std::optional<int> item = hot_key(frame_.at(0), key)) return *item;
        if (key == KeyWord::Enter) return Marrow_choice;
        if (key == KeyWord::Left) move_along_bar(-1);
        if (key == KeyWord::Right || key == KeyWord::Space) move_along_bar(+1);
    }
}

std::optional<int> Menus::pulldown(int no) {
    menu_frame& menu = frame_.at(no);
    // Saves only once while the frame is open; a repeated call would otherwise take the menu's own
    // cells for the background.
    if (!menu.under) SaveVideo(menu);
    if (menu.border) DrawBorder(menu);
    DisplayMenu(menu);
    return GetResponse(menu);
}

void Menus::SaveVideo(menu_frame& menu) {
    Console& console = station_.console;
    menu.under = save(console, menu.area);
    // Wipes the characters but keeps the colours. A frame without a border gets no other clearing.
    menu.area.for_each([&](Point at) { console.put(at, {' ', console.cell(at).attribute}); });
}

void Menus::RestoreVideo(int no) {
    // The exchange empties under, so a second call does nothing and the next pulldown saves
    // afresh.
    if (const auto under = std::exchange(frame_.at(no).under, std::nullopt))
        restore(station_.console, *under);
}

void Menus::DrawBorder(const menu_frame& menu) {
    station_.gethelp(Legend::PullDown);
    box(station_.console, kItem, menu.area);
}

void Menus::DisplayMenu(const menu_frame& menu) {
    for (int item = 0; item < count_of(menu.menus); ++item)
        print_item(menu, item, station_.console.attribute());
}

std::optional<int> Menus::GetResponse(const menu_frame& menu) {
    for (;;) {
        print_item(menu, arrow_choice, kItemHighlight);
        const KeyWord key = station_.keyboard.inkey();
        print_item(menu, arrow_choice, kItem);

        if (const std::optional<int> item = hot_key(menu, key)) return item;
        switch (key) {
            // The item has just been put back to its normal colour, so it is painted once more to
            // leave the choice marked.
            case KeyWord::Enter: print_item(menu, arrow_choice, kItemChosen); return arrow_choice;
            case KeyWord::Esc: subcall = false; return std::nullopt;
            case KeyWord::Up: arrow_choice = wrapped(arrow_choice - 1, count_of(menu.menus)); break;
            case KeyWord::Down:
            case KeyWord::Space: arrow_choice = wrapped(arrow_choice + 1, count_of(menu.menus)); break;
            case KeyWord::Left:
            case KeyWord::Right:
                move_along_bar(key == KeyWord::Left ? -1 : +1);
                subcall = true;
                return std::nullopt;
            default: break;
        }
    }
}

void Menus::print_bar_item(int item, Attribute attribute) {
    station_.console.print({spacing_.first_column + spacing_.pitch * item, 2}, attribute,
                           frame_.at(0).menus.at(item));
}

void Menus::print_item(const menu_frame& menu, int item, Attribute attribute) {
    // Items stand one cell inside the area even without a border, since MakeMenu leaves room for
    // the ring either way.
    station_.console.print(menu.area.corner().right(1).down(1 + item), attribute, menu.menus.at(item));
}

void Menus::move_along_bar(int step) {
    Marrow_choice = wrapped(Marrow_choice + step, count_of(frame_.at(0).menus));
}

}  // namespace crt
