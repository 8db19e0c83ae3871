// The one table editor: the key loop of every screen that has a green cursor cell.
#pragma once

#include <string_view>

#include "kit/drawing.h"
#include "platform/pc.h"

namespace crt {

enum class TableAction { Nothing, Edit, Store, StoreAndLeave, Leave };

inline constexpr std::string_view kDiscardQuestion = " Don't save and Exit ? : ( Y / N )  ";
inline constexpr std::string_view kExitQuestion = " Do you want to Exit ? : ( Y / N )  ";

struct KeyRules {
    TableAction enter = TableAction::Edit;
    TableAction f10 = TableAction::StoreAndLeave;
    TableAction tab = TableAction::Nothing;
    bool arrows = true;
    std::string_view question = kDiscardQuestion;  // asked on Esc; without one Esc leaves at once
};

inline constexpr KeyRules kEditable{};
inline constexpr KeyRules kStoreOnF10{.enter = TableAction::Nothing};
inline constexpr KeyRules kStoreOnEnterToo{.enter = TableAction::Store};
inline constexpr KeyRules kViewOnly{
    .enter = TableAction::Nothing,
    .f10 = TableAction::Leave,
    .arrows = false,
    .question = kExitQuestion,
};

// How a hexadecimal cell is printed again after an edit.
struct Echo {
    const char* format = "%02X";
    bool beeps = false;
};

inline constexpr Echo kBeep{.beeps = true};
inline constexpr Echo kLowerCase{.format = "%02x"};

// Lets the operator type over two hexadecimal digits, and leaves what the byte then holds in white on blue.
void edit_byte(Pc& pc, Point at, Byte& byte, Echo echo = {});

inline constexpr Point kQuestionPlace = one_based(15, 20);

class TableEditor {
public:
    TableEditor(const TableEditor&) = delete;
    TableEditor& operator=(const TableEditor&) = delete;
    virtual ~TableEditor() = default;

    // Follows the keys until one of them leaves.
    void run();

protected:
    struct Window {
        Rect covered;  // is put back when the editor goes
        Point question = kQuestionPlace;
        Color resting = Color::Blue;  // behind a cell that the cursor has left
    };

    // An arrow key: one of the two is -1 or +1.
    struct Step {
        int right = 0;
        int down = 0;
    };

    TableEditor(Pc& pc, const Window& window, const KeyRules& rules)
        : pc_(pc), window_(window), rules_(rules), under_(pc.console, window.covered) {}

    virtual Field cursor_cell() = 0;
    virtual void move(Step step) = 0;
    virtual void edit() = 0;
    virtual void store() = 0;

    Pc& pc_;

private:
    TableAction follow(KeyWord key);
    TableAction arrow(Step step);
    bool may_leave();

    Window window_;
    KeyRules rules_;
    RestoreOnExit under_;
};

}  // namespace crt
