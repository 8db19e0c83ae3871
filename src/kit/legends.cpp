/*
 * Rewrites the one-row key legend: a Legend value becomes a list of label and key texts with their
 * columns, the row is cleared, and the pairs are printed in two colours. Nothing is kept between
 * calls, so the new legend replaces the old one completely. The columns are written out for each
 * legend, so a longer text may need its neighbours moved too.
 */
#include "kit/legends.h"

#include <string_view>
#include <vector>

namespace crt {
namespace {

// One row, from column 2 to 77. Text outside these columns would not be wiped by the next call.
constexpr Rect kStrip{2, 23, 77, 23};

struct Hint {
    // Both columns count from the left edge of the screen, not from the start of the strip.
    int label_column;
    std::string_view label;
    // The defaults let an entry give a label alone, as SettingPort does.
    int key_column = 0;
    std::string_view key;
};

std::vector<Hint> hints_of(Legend legend) {
    // The key follows its label directly: "Adjust : " has nine characters, so the key column is 4
    // + 9 = 13.
    constexpr Hint kAdjust{4, "Adjust : ", 13, "<-.-> Key"};
    constexpr Hint kSelect{4, "Select : ", 13, "<-.-> Key"};
    constexpr Hint kSetting{4, "Setting : ", 13, "<-.-> Key"};
    constexpr Hint kSelectRow{27, "Select : ", 36, "Up & Down"};
    constexpr Hint kSave{50, "Save : ", 57, "Enter"};
    constexpr Hint kQuit{67, "Quit : ", 74, "Esc"};
    constexpr Hint kQuitKey{62, "Quit : ", 69, "Esc key "};
    constexpr Hint kCancel{55, "Cancel : ", 64, " ESC key"};

    using enum Legend;
    // There is no default case, which lets a compiler warn when a Legend is added without its
    // hints.
    switch (legend) {
        case None: break;
        case MenuBar: return {{4, "MENU Move :", 17, "Arrow or Space"}, {56, "MENU Select :", 70, "Enter"}};
        case PullDown:
            return {{4, "MENU Move :", 16, "Arrow or Space"},
                    {37, "MENU Select :", 51, "Enter"},
                    {66, "Quit :", 72, "Esc"}};
        case Adjust: return {kAdjust, {35, "Save : ", 42, "Enter"}, {66, "Quit : ", 73, "Esc"}};
        // The shared hints fit side by side here: they take columns 4 to 21, 27 to 44, 50 to 61
        // and 67 to 76.
        case AdjustAndSelect: return {kAdjust, kSelectRow, kSave, kQuit};
        case AdjustWithoutSave: return {kAdjust, kSelectRow, {58, "Quit : ", 65, "Enter or ESC"}};
        case Select: return {kSelect, {40, "Save : ", 47, "Enter"}, {60, "Quit : ", 67, "Esc"}};
        case SelectAndAct: return {kSelect, {35, "Action : ", 44, "Enter"}, {60, "Quit : ", 67, "Esc"}};
        case SelectOrCancel: return {{4, "Select : ", 13, "Arrow key"}, kCancel};
        case Run: return {{7, "Run : ", 13, "Y  Key "}, {53, "Quit : ", 60, "Esc or N key "}};
        case NextMenu: return {{7, "Next Menu : ", 19, "Arrow or Space"}, {55, "Quit : ", 62, "Esc key "}};
        case Cancel: return {kCancel};
        case Exit: return {{4, "Exit : ", 11, "'Y' key"}, {57, "Quit : ", 64, " Esc key"}};
        case EscExits: return {{55, " Exit : ", 64, " ESC key"}};
        case ReadTime: return {{55, "Exit : ", 62, " ESC key"}};
        case WriteTime:
            return {{3, "Exit : ", 9, " ESC key"},
                    {30, "Edit : ", 37, "Enter key"},
                    {56, "Write Time : ", 69, "F10 key"}};
        case Table:
            return {{3, "Don't save & Exit : ", 22, " ESC key"},
                    {33, "Edit : ", 40, "Enter key"},
                    {54, "Save & Exit : ", 68, "F10 key"}};
        case Setting: return {kSetting, kSave, kQuit};
        case SettingPortOrRate: return {kSetting, {25, "COM or BAUD :", 37, "Up & Down"}, kSave, kQuit};
        case ReadEeprom:
            return {
                {4, "Read EEPROM : ", 18, "Y Key"}, {30, "Print or Screen : ", 48, "Enter Key"}, kQuitKey};
        case PrintOrScreen: return {{4, "Print : ", 12, "F1 Key"}, {30, "Screen : ", 39, "F5 Key"}, kQuitKey};
        case RetryOrCancel: return {{4, "Retry : ", 12, "R"}, {30, "Cancel : ", 40, "C"}, kQuitKey};
        case EditOrRun:
            return {{4, "Edit : ", 11, " Enter "}, {20, "Run : ", 27, " F10 "}, {57, "Exit : ", 64, " Esc "}};
        case EditOrSave:
            return {{4, "Edit : ", 11, "Enter "}, {20, "Save : ", 27, " F10 "}, {57, "Exit : ", 64, " Esc "}};
        case EditOrExit: return {{4, "Edit : ", 11, "'Enter' key"}, {57, "Exit : ", 64, " Esc key"}};
        case ModeSelect: return {{4, "Mode Select : ", 18, "Arrow(Up/Down)"}, kQuitKey};
        case SettingPort: return {kSetting, {25, "COM or BAUD :"}, kSave, kQuit};
    }
    // None ends up here, so the strip is cleared and stays without text.
    return {};
}

}  // namespace

void gethelp(Console& console, Color background, Legend legend) {
    const Attribute labels{Color::Yellow, background};
    const Attribute keys{Color::LightGreen, background};
    console.clear(kStrip, keys);
    for (const Hint& hint : hints_of(legend)) {
        // The label goes first because a key may start on the label's last column: in WriteTime
        // "Exit : " fills columns 3 to 9 and its key starts at 9.
        console.print({hint.label_column, kStrip.top}, labels, hint.label);
        console.print({hint.key_column, kStrip.top}, keys, hint.key);
    }
}

}  // namespace crt
