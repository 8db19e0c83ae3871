/*
 * Turns keys into cursor moves, edits and stores on a screen that a derived class supplies. run
 * waits for a key, follow translates it through the key rules into an action, and the derived
 * class's edit and store carry that out. Arrows are handled inside follow by move, so they come
 * back as Nothing.
 */
#include "screens/table_editor.h"

#include "kit/fields.h"
#include "kit/popups.h"
#include "platform/text.h"

namespace crt {

using enum TableAction;

void edit_byte(Pc& pc, Point at, Byte& byte, Echo echo) {
    const Field field{at, 2};
    change_attr(pc.console, field, Color::Red);
    int value = byte;
    Iedit(pc, field, value, Radix::Hexadecimal);
    // Iedit works on an int, of which the low 8 bits are kept.
    byte = low_byte(value);
    pc.console.print(at, kWhiteOnBlue, formatted(echo.format, byte));
    if (echo.beeps) pc.bell();
}

void TableEditor::run() {
    for (;;) {
        change_attr(pc_.console, cursor_cell(), Color::Green);
        const KeyWord key = pc_.keyboard.inkey();
        // Done before the key is followed, while cursor_cell still names the cell that was made
        // green.
        change_attr(pc_.console, cursor_cell(), window_.resting);

        const TableAction action = follow(key);
        if (action == Edit) edit();
        // Storing comes before the test for leaving, so StoreAndLeave does both.
        if (action == Store || action == StoreAndLeave) store();
        if (action == Leave || action == StoreAndLeave) return;
    }
}

TableAction TableEditor::follow(KeyWord key) {
    switch (key) {
        case KeyWord::Left: return arrow({.right = -1});
        case KeyWord::Right: return arrow({.right = +1});
        case KeyWord::Up: return arrow({.down = -1});
        case KeyWord::Down: return arrow({.down = +1});
        case KeyWord::Enter: return rules_.enter;
        case KeyWord::F10: return rules_.f10;
        case KeyWord::Tab: return rules_.tab;
        case KeyWord::Esc: return may_leave() ? Leave : Nothing;
        default: return Nothing;
    }
}

TableAction TableEditor::arrow(Step step) {
    if (rules_.arrows) move(step);
    return Nothing;
}

bool TableEditor::may_leave() {
    return rules_.question.empty() || yes_no(pc_, window_.question, rules_.question);
}

}  // namespace crt
