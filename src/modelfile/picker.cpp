/*
 * Shows a framed, shadowed list of file names and returns the one the operator picks. The window
 * is painted before the disk is searched, and an empty result ends the matter there. Otherwise a
 * loop repaints the visible names, marks the current one and waits for a key, until Enter or Esc
 * ends it.
 */
#include "modelfile/picker.h"

#include <algorithm>
#include <vector>

#include "kit/drawing.h"

namespace crt {
namespace {

constexpr int kListRows = 6;
constexpr int kNameWidth = 12;

// Paints the window downwards from name `first`.
void home_dn(Console& console, Point list, const std::vector<std::string>& names, int first) {
    // A list shorter than the window leaves the remaining rows as the frame was painted.
    for (int row = 0; row < kListRows && first + row < count_of(names); ++row) {
        blank(console, {list.down(row).right(-1), kNameWidth + 2}, kWhiteOnGreen);
        console.print(list.down(row), names[first + row]);
    }
}

// Needs at least one name: the index is wrapped by the count, and Enter reads names[current].
std::optional<std::string> select(Pc& pc, Point list, const std::vector<std::string>& names) {
    int current = 0;
    int first = 0;
    for (;;) {
        // Scrolls just far enough to keep the current name in the window. With first at 0 and
        // current at 7, the lower bound is 2, so names 2 to 7 show. Since first starts at 0, it
        // never becomes negative.
        first = std::clamp(first, current - (kListRows - 1), current);
        home_dn(pc.console, list, names, first);
        // Comes after home_dn, which repaints each visible row and so removes the previous mark.
        change_attr(pc.console, {list.down(current - first), kNameWidth}, Color::Red);

        switch (pc.keyboard.inkey()) {
            case KeyWord::Esc: return std::nullopt;
            case KeyWord::Enter: return names[current];
            case KeyWord::Up: current = wrapped(current - 1, count_of(names)); break;
            case KeyWord::Down: current = wrapped(current + 1, count_of(names)); break;
            case KeyWord::Home: current = 0; break;
            case KeyWord::End: current = count_of(names) - 1; break;
            default: break;
        }
    }
}

}  // namespace

std::optional<std::string> file_view(Pc& pc, Point corner, std::string_view extension) {
    // From the corner down: border, title, dividing line, six names, border. The names start at
    // row 3 and the lower border is at row 9.
    const Rect frame{corner.x, corner.y, corner.x + 15, corner.y + kListRows + 3};
    const Rect shadow{frame.left + 1, frame.top + 1, frame.right + 1, frame.bottom + 1};
    const RestoreOnExit under{pc.console, {frame.left, frame.top, shadow.right, shadow.bottom}};
    // The shadow goes first, so that the frame covers all of it but the right and lower edges.
    pc.console.clear(shadow, kGreyOnBlack);
    pc.console.clear(frame, kYellowOnBlue);
    pc.console.print(corner.right(2).down(1), kYellowOnBlue, " File View ");
    Text_Box(pc.console, kYellowOnBlue, frame);
    Text_Hline(pc.console, kYellowOnBlue, corner.down(2), frame.width() - 2);

    const std::vector<std::string> names = pc.disk.search(extension);
    return names.empty() ? std::nullopt : select(pc, corner.right(2).down(3), names);
}

}  // namespace crt
