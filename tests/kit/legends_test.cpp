// The key legends in the strip at the foot of the screen.
#include "kit/legends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crt {
namespace {

// A text and the screen column, counted from 0, where it starts.
struct Piece {
    int column;
    std::string text;
};

// Labels and keys are kept apart because they are drawn in different colours, yellow and light
// green. The order within a list is free, as the pieces are placed by column.
struct Case {
    Legend legend;
    std::vector<Piece> labels;
    std::vector<Piece> keys;
};

// Labels first, then keys, each at its column, as the strip shows them.
std::string strip_of(const Case& legend) {
    // The 76 blanks stand for columns 2 to 77, the inside of the box, hence the 2 taken off each
    // column: a label at 4 goes to index 2.
    std::string row(76, ' ');
    for (const auto* pieces : {&legend.labels, &legend.keys}) {
        // A text replaces as many characters as it has itself, so the row keeps its length. Where
        // two pieces meet, the key wins: in Table the first label is twenty long and ends on
        // column 22, where its key begins, both with a blank.
        for (const Piece& piece : *pieces) row.replace(piece.column - 2, piece.text.size(), piece.text);
    }
    return row;
}

// Reads back the same 76 columns that strip_of() builds, so the strings can be compared whole and
// a stray letter between the pieces is noticed.
std::string row_23(const Console& console) {
    std::string row;
    for (int x = 2; x <= 77; ++x) row += console.cell({x, 23}).glyph;
    return row;
}

TEST(Gethelp, WritesEachLegendOfTheTableAtItsColumns) {
    using enum Legend;
    // None has no pieces: its strip must come out blank, which shows that the clearing does not
    // depend on there being text to write.
    const std::vector<Case> legends{
        {Select,
         {{4, "Select : "}, {40, "Save : "}, {60, "Quit : "}},
         {{13, "<-.-> Key"}, {47, "Enter"}, {67, "Esc"}}},
        {Adjust,
         {{4, "Adjust : "}, {35, "Save : "}, {66, "Quit : "}},
         {{13, "<-.-> Key"}, {42, "Enter"}, {73, "Esc"}}},
        {AdjustAndSelect,
         {{4, "Adjust : "}, {27, "Select : "}, {50, "Save : "}, {67, "Quit : "}},
         {{13, "<-.-> Key"}, {36, "Up & Down"}, {57, "Enter"}, {74, "Esc"}}},
        {Run, {{7, "Run : "}, {53, "Quit : "}}, {{13, "Y  Key "}, {60, "Esc or N key "}}},
        {NextMenu, {{7, "Next Menu : "}, {55, "Quit : "}}, {{19, "Arrow or Space"}, {62, "Esc key "}}},
        {ReadEeprom,
         {{4, "Read EEPROM : "}, {30, "Print or Screen : "}, {62, "Quit : "}},
         {{18, "Y Key"}, {48, "Enter Key"}, {69, "Esc key "}}},
        {PrintOrScreen,
         {{4, "Print : "}, {30, "Screen : "}, {62, "Quit : "}},
         {{12, "F1 Key"}, {39, "F5 Key"}, {69, "Esc key "}}},
        {Table,
         {{3, "Don't save & Exit : "}, {33, "Edit : "}, {54, "Save & Exit : "}},
         {{22, " ESC key"}, {40, "Enter key"}, {68, "F10 key"}}},
        {RetryOrCancel,
         {{4, "Retry : "}, {30, "Cancel : "}, {62, "Quit : "}},
         {{12, "R"}, {40, "C"}, {69, "Esc key "}}},
        {SelectAndAct,
         {{4, "Select : "}, {35, "Action : "}, {60, "Quit : "}},
         {{13, "<-.-> Key"}, {44, "Enter"}, {67, "Esc"}}},
        {MenuBar, {{4, "MENU Move :"}, {56, "MENU Select :"}}, {{17, "Arrow or Space"}, {70, "Enter"}}},
        {PullDown,
         {{4, "MENU Move :"}, {37, "MENU Select :"}, {66, "Quit :"}},
         {{16, "Arrow or Space"}, {51, "Enter"}, {72, "Esc"}}},
        {Exit, {{4, "Exit : "}, {57, "Quit : "}}, {{11, "'Y' key"}, {64, " Esc key"}}},
        {SelectOrCancel, {{4, "Select : "}, {55, "Cancel : "}}, {{13, "Arrow key"}, {64, " ESC key"}}},
        {Cancel, {{55, "Cancel : "}}, {{64, " ESC key"}}},
        {EditOrRun,
         {{4, "Edit : "}, {57, "Exit : "}, {20, "Run : "}},
         {{11, " Enter "}, {64, " Esc "}, {27, " F10 "}}},
        {EditOrSave,
         {{4, "Edit : "}, {57, "Exit : "}, {20, "Save : "}},
         {{11, "Enter "}, {64, " Esc "}, {27, " F10 "}}},
        {EditOrExit, {{4, "Edit : "}, {57, "Exit : "}}, {{11, "'Enter' key"}, {64, " Esc key"}}},
        {EscExits, {{55, " Exit : "}}, {{64, " ESC key"}}},
        {None, {}, {}},
    };
    for (const Case& legend : legends) {
        Console console;
        gethelp(console, Color::Grey, Legend::Table);  // what was there before is cleared
        gethelp(console, Color::Cyan, legend.legend);
        EXPECT_EQ(row_23(console), strip_of(legend)) << static_cast<int>(legend.legend);

        const Attribute yellow_on_cyan{Color::Yellow, Color::Cyan};
        const Attribute light_green_on_cyan{Color::LightGreen, Color::Cyan};
        for (const Piece& label : legend.labels)
            EXPECT_EQ(console.cell({label.column + 1, 23}).attribute, yellow_on_cyan);
        // For R and C, one letter long, the cell looked at is the one behind the letter, so the
        // colour of the key has to reach past its text.
        for (const Piece& key : legend.keys)
            EXPECT_EQ(console.cell({key.column + 1, 23}).attribute, light_green_on_cyan);
        // Both ends of the strip must have the new background, even where no text comes near, so
        // nothing of the grey from the first call may remain there.
        EXPECT_EQ(console.cell({2, 23}).attribute.background, Color::Cyan);
        EXPECT_EQ(console.cell({77, 23}).attribute.background, Color::Cyan);
        EXPECT_EQ(console.cell({1, 23}).glyph, ' ');  // the box's frame is left alone
        EXPECT_EQ(console.cell({1, 23}).attribute, kGreyOnBlack);
    }
}

}  // namespace
}  // namespace crt
