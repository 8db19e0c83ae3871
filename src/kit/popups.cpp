#include "kit/popups.h"

#include <cstdlib>

#include "kit/drawing.h"
#include "kit/key.h"
#include "platform/text.h"

namespace crt {
namespace {

class PopUp {
public:
    PopUp(Console& console, Point at, std::string_view text) : under_(console, strip(at, count_of(text))) {
        console.print(at, kWhiteOnRed, text);
    }

private:
    RestoreOnExit under_;
};

// An extended key is the character 0, which ends the text as far as anyone can see.
std::string up_to_zero(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// What a Backspace takes from a full field.
enum class FullField { LosesOne, LosesTwo };

// A red band with a comment and a field of eight characters, of which a ninth replaces the last.
std::optional<std::string> prompt(Pc& pc, Point at, std::string_view comment, std::string text,
                                  bool (*accepts)(char), FullField full = FullField::LosesOne) {
    constexpr int kLongest = 8;
    const PopUp band{pc.console, at, ' ' + std::string{comment} + blanks(16)};
    const Field field{at.right(1 + count_of(comment)), 10};
    for (;;) {
        blank(pc.console, field, kWhiteOnRed);
        pc.console.print(field.at, up_to_zero(text));

        const KeyWord key = pc.keyboard.inkey();
        if (key == KeyWord::Esc) return std::nullopt;
        if (key == KeyWord::Enter) return up_to_zero(text);
        if (key == KeyWord::Backspace && !text.empty()) {
            if (full == FullField::LosesTwo && count_of(text) == kLongest) text.pop_back();
            text.pop_back();
            pc.bell();
            pc.clock.delay(50ms);
        } else if (key != KeyWord::Backspace && accepts(character_of(key))) {
            text = text.substr(0, kLongest - 1) + upper_case(character_of(key));
        }
    }
}

}  // namespace

void message(Pc& pc, Point corner, std::string_view comment, milliseconds time) {
    const PopUp popup{pc.console, corner.right(1).down(1), comment};
    pc.clock.delay(time);
}

void message2(Pc& pc, Point corner, std::string_view comment) {
    const PopUp popup{pc.console, corner.right(1).down(1), comment};
    pc.keyboard.inkey();
}

bool yes_no(Pc& pc, Point at, std::string_view comment) {
    const PopUp popup{pc.console, at, comment};
    return await_one_of(pc.keyboard, {Key::Yes, Key::No, Key::Esc}) == Key::Yes;
}

int user_input(Pc& pc, Point at, int num, std::string_view comment) {
    const std::string digits = prompt(pc, at, comment, std::to_string(num), is_digit).value_or("");
    return low_word(std::strtol(digits.c_str(), nullptr, 10));
}

std::optional<std::string> get_filename(Pc& pc, Point at, std::string_view comment) {
    // The name prompt puts its count back to seven before it looks at a key, so Backspace on eight characters
    // leaves six.
    return prompt(
        pc, at, comment, "", [](char) { return true; }, FullField::LosesTwo);
}

}  // namespace crt
