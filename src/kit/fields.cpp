/*
 * Edits values directly in screen cells: one shared key loop moves a caret and hands characters to
 * callbacks, which decide what to accept and how to draw it. Iedit and Aedit keep a string beside
 * the screen and cut it at the caret when the edit ends. The other two editors keep no text of
 * their own: they blank what lies right of the caret, read the field back from the screen and
 * print it again as a number.
 */
#include "kit/fields.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/text.h"

namespace crt {
namespace {

// The cursor in a field, shown for as long as the edit lasts.
class Caret {
public:
    Caret(Pc& pc, Field field) : pc_(pc), field_(field) { cursor_on(pc_.console); }
    Caret(const Caret&) = delete;
    Caret& operator=(const Caret&) = delete;
    ~Caret() { cursor_off(pc_.console); }

    // Left and Right move the caret. `type` gets each character that there is room for, and says whether it
    // took it; `erase` is told of a Backspace. Returns whether the edit ended with Enter.
    bool edit(const std::function<bool(char)>& type, const std::function<void()>& erase = {}) {
        for (;;) {
            pc_.console.GotoXY(at());
            switch (const KeyWord key = pc_.keyboard.inkey()) {
                case KeyWord::Enter: return true;
                case KeyWord::Esc: return false;
                case KeyWord::Left: position_ = std::max(position_ - 1, 0); break;
                // Right stops on the last cell, but typing there moves the position on to
                // field_.width, where further characters are refused until the caret moves back.
                case KeyWord::Right: position_ += position_ < field_.width - 1 ? 1 : 0; break;
                case KeyWord::Backspace:
                    // The caret steps back first, so that erase works on the cell it has moved to.
                    // Without an erase callback the key does nothing.
                    if (position_ > 0 && erase) {
                        --position_;
                        erase();
                    }
                    break;
                default:
                    // The position advances only after type has run, so a callback that asks for
                    // at() gets the cell of the character itself.
                    if (position_ < field_.width && character_of(key) != '\0' && type(character_of(key))) {
                        ++position_;
                    }
            }
        }
    }

    int position() const { return position_; }
    Point at() const { return field_.at.right(position_); }

private:
    Pc& pc_;
    Field field_;
    int position_ = 0;
};

void put_at(std::string& text, int position, char c) {
    // Right can carry the caret past the end of the text, so the gap is filled with blanks: '7' at
    // position 3 of "5" gives "5  7".
    if (count_of(text) <= position) text.resize(position + 1, ' ');
    text[position] = c;
}

std::string text_of(const Console& console, Field field) {
    std::string text;
    strip(field.at, field.width).for_each([&](Point at) { text += console.cell(at).glyph; });
    return text;
}

int decimal_value(const std::string& text) {
    // strtol skips leading blanks and stops at the first character that does not fit, so it reads
    // "12 7" as 12 and a blank field as 0.
    return low_word(std::strtol(text.c_str(), nullptr, 10));
}

bool type_over(Pc& pc, Field field, Attribute attribute, std::string_view accepted) {
    Caret caret{pc, field};
    const bool entered = caret.edit([&](char c) {
        if (accepted.find(c) == std::string_view::npos) return false;
        pc.console.put(caret.at(), {c, attribute});
        return true;
    });
    // Old characters right of the caret would otherwise be read back as part of the number.
    blank(pc.console, {caret.at(), field.width - caret.position()}, attribute);
    return entered;
}

void ire_wr(Console& console, Field field) {
    console.print(field.at, formatted("%*d", field.width, read_scrn(console, field)));
}

void fre_wr(Console& console, Field field) {
    const double value = fread_scrn(console, field);
    // A value above 999.99 is shown as 0. The text is cut to the field: 12.5 gives " 12.50", of
    // which a field of five keeps " 12.5".
    console.print(field.at, formatted("%6.2f", value > 999.99 ? 0.0 : value).substr(0, field.width));
}

}  // namespace

bool Iedit(Pc& pc, Field field, int& value, Radix radix) {
    // Hexadecimal shows the low 16 bits, so -1 appears as FFFF.
    std::string text = radix == Radix::Decimal ? std::to_string(value) : formatted("%X", value & 0xFFFF);
    if (count_of(text) <= field.width) {
        pc.console.print(field.at, kWhiteOnRed, blanks(field.width - count_of(text)) + text);
    }
    text = text.substr(0, field.width);

    Caret caret{pc, field};
    const auto put = [&](char c) {
        put_at(text, caret.position(), c);
        pc.console.print(field.at, kWhiteOnRed, text);
    };
    const auto type = [&](char c) {
        const bool accepted = char_check(c) || c == ' ' || c == '-';
        if (accepted) put(upper_case(c));
        return accepted;
    };
    const auto erase = [&] {
        if (caret.position() < count_of(text)) text.erase(caret.position(), 1);
        put(' ');
    };
    if (!caret.edit(type, erase)) return false;

    text = text.substr(0, caret.position());
    if (radix == Radix::Decimal) {
        value = decimal_value(text);
    } else if (text.find('-') == std::string::npos) {
        value = hexadecimal_value(text);
    }
    return true;
}

bool Aedit(Pc& pc, Field field, std::string& text) {
    std::string typed = text;
    Caret caret{pc, field};
    const auto type = [&](char c) {
        put_at(typed, caret.position(), c);
        pc.console.put(caret.at(), {c, kWhiteOnRed});
        return true;
    };
    const bool entered = caret.edit(type, [] { /* Backspace only moves left */ });
    // The caret alone sets the length: after one Right on "ABC", both Enter and Esc leave "A",
    // while Enter at position 0 empties the text.
    if (entered || caret.position() > 0) text = typed.substr(0, caret.position());
    return entered;
}

bool iedittext(Pc& pc, Field field, Attribute attribute) {
    const bool entered = type_over(pc, field, attribute, "0123456789-");
    ire_wr(pc.console, field);
    return entered;
}

bool fedittext(Pc& pc, Field field, Attribute attribute) {
    const bool entered = type_over(pc, field, attribute, "0123456789-.");
    fre_wr(pc.console, field);
    return entered;
}

int read_scrn(const Console& console, Field field) {
    return decimal_value(text_of(console, field));
}

double fread_scrn(const Console& console, Field field) {
    return std::strtod(text_of(console, field).c_str(), nullptr);
}

}  // namespace crt
