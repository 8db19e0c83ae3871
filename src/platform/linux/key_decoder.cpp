/*
 * Cuts the terminal's byte stream into tokens, each a key or something to drop, and queues the
 * keys for take(). feed() decodes as far as the bytes allow and leaves an unfinished sequence in
 * pending_. The caller then waits for patience() and, if nothing more arrives, calls time_out(),
 * which settles what is left without waiting for more.
 */
#include "platform/linux/key_decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace crt {
namespace {

using enum KeyWord;

constexpr char kEscape = '\x1B';
constexpr std::size_t kNowhere = std::string_view::npos;

// Each sequence without its Esc and without modifiers.
constexpr auto kSequences = std::to_array<std::pair<std::string_view, KeyWord>>({
    {"[A", Up},    {"[B", Down}, {"[C", Right}, {"[D", Left}, {"[H", Home},  {"[F", End},
    {"[a", Up},    {"[b", Down}, {"[c", Right}, {"[d", Left}, {"[Z", Tab},   {"[P", F1},
    {"[Q", F2},    {"[R", F3},   {"[S", F4},    {"[[A", F1},  {"[[B", F2},   {"[[C", F3},
    {"[[D", F4},   {"[[E", F5},  {"[1~", Home}, {"[4~", End}, {"[5~", PgUp}, {"[6~", PgDn},
    {"[7~", Home}, {"[8~", End}, {"[11~", F1},  {"[12~", F2}, {"[13~", F3},  {"[14~", F4},
    {"[15~", F5},  {"[17~", F6}, {"[18~", F7},  {"[19~", F8}, {"[20~", F9},  {"[21~", F10},
});

// How many bytes to remove from the front, at least 1, and the key they stand for, if there is
// one.
struct Token {
    std::size_t length;
    std::optional<KeyWord> key;
};

std::optional<KeyWord> look_up(std::string_view sequence) {
    for (const auto& [known, key] : kSequences) {
        if (known == sequence) return key;
    }
    return std::nullopt;
}

std::optional<KeyWord> plain_key(char c) {
    switch (c) {
        case kEscape: return Esc;
        case '\r':
        case '\n': return Enter;  // a line feed is Enter typed ahead, before the terminal was ours
        case '\t': return Tab;
        case '\b':
        case '\x7F': return Backspace;
        case '\0': return std::nullopt;
        // Compared as a Byte, since a char above 0x7F may be negative and would pass the test.
        default: return static_cast<Byte>(c) < 0x80 ? std::optional{printing_key(c)} : std::nullopt;
    }
}

// xterm adds a modifier as a further number; rxvt puts '$', '^' or '@' in the place of '~'.
std::optional<KeyWord> key_of(char introducer, std::string_view numbers, char last) {
    const std::string first{numbers.substr(0, numbers.find(';'))};
    // Only the first number counts: Esc [ 15 ; 5 ~ is looked up as [15~, which is F5, and Esc [ 5
    // ^ as [5~, which is PgUp.
    if (std::string_view{"~$^@"}.find(last) != kNowhere) return look_up('[' + first + '~');
    // Before a letter, only a missing number or 1 is a key, as in Esc [ 1 ; 5 A for Up. A cursor
    // report such as Esc [ 24 ; 80 R must not pass for F3.
    if (introducer == '[' && !first.empty() && first != "1") return std::nullopt;
    // Esc O ends up here too and shares the table's '[' entries, so Esc O P is F1.
    return look_up(std::string{'[', last});
}

// Esc [ or Esc O, numbers, a last character.
std::optional<Token> control_sequence(std::string_view text) {
    // Checked first, because the second '[' would otherwise end the sequence below and leave its
    // letter behind as a key.
    if (text.substr(1).starts_with("[[")) {
        return text.size() < 4 ? std::nullopt : std::optional{Token{4, look_up(text.substr(1, 3))}};
    }
    for (std::size_t i = 2; i < text.size(); ++i) {
        const std::string_view numbers = text.substr(2, i - 2);
        // A control character cannot belong to the sequence, so it is left for the next token.
        // Right after the introducer it shows that Esc and '[' or 'O' were keys of their own;
        // later on, the broken sequence is dropped.
        if (is_control(text[i])) return i == 2 ? Token{1, Esc} : Token{i, std::nullopt};
        // A '$' ends Esc [ 5 $, but not a reply such as Esc [ ? 1 ; 2 $ y, where the 'y' does.
        if (text[i] >= '@' || (text[i] == '$' && std::ranges::all_of(numbers, is_digit))) {
            return Token{i + 1, key_of(text[1], numbers, text[i])};
        }
    }
    return std::nullopt;
}

// A terminal's answer, which runs up to BEL or Esc backslash.
std::optional<Token> control_string(std::string_view text) {
    const auto* end = std::find_if(text.begin() + 2, text.end(), is_control);
    const std::string_view rest{end, text.end()};
    // A lone Esc at the end may be the first half of Esc backslash.
    if (rest.empty() || rest == "\x1B") return std::nullopt;
    const std::size_t body = text.size() - rest.size();
    if (rest.starts_with('\a')) return Token{body + 1, std::nullopt};
    if (rest.starts_with("\x1B\\")) return Token{body + 2, std::nullopt};
    return Token{1, Esc};
}

bool begins_control_sequence(std::string_view text) {
    return text.size() > 1 && (text[1] == '[' || text[1] == 'O');
}

// Nothing while the text is only the beginning of a sequence.
std::optional<Token> first_token(std::string_view text) {
    if (text[0] != kEscape) return Token{1, plain_key(text[0])};
    if (text.size() == 1) return std::nullopt;
    if (begins_control_sequence(text)) return control_sequence(text);
    if (std::string_view{"]P_^"}.find(text[1]) != kNowhere) return control_string(text);
    // Only the Esc is taken, so Esc followed by 'a' gives two keys.
    return Token{1, Esc};
}

Token unfinished(std::string_view text) {
    // Esc [ 1 is dropped whole, or its digit would be read as a key. Esc [ by itself gives Esc,
    // and then '[' on the next round.
    return begins_control_sequence(text) && text.size() > 2 ? Token{text.size(), std::nullopt}
                                                            : Token{1, Esc};
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
    for (const char c : bytes) {
        // Some terminals send CR LF for Enter, and a second Enter would store.
        if (c != '\n' || !after_return_) pending_ += c;
        // Kept between calls, so a CR that ends one read still swallows the LF that begins the
        // next.
        after_return_ = c == '\r';
    }
    decode(true);
}

std::optional<std::chrono::milliseconds> KeyDecoder::patience() const {
    using namespace std::chrono_literals;
    if (pending_.empty()) return std::nullopt;
    // A single byte left pending is always Esc, most likely the key itself, so it gets the shorter
    // wait.
    return pending_.size() == 1 ? 30ms : 250ms;
}

void KeyDecoder::time_out() {
    decode(false);
}

std::optional<KeyWord> KeyDecoder::take() {
    if (keys_.empty()) return std::nullopt;
    const KeyWord key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyDecoder::decode(bool more_may_come) {
    while (!pending_.empty()) {
        const std::optional<Token> whole = first_token(pending_);
        // With more_may_come false this never returns early, and pending_ is emptied.
        if (!whole && more_may_come) return;
        const Token token = whole.value_or(unfinished(pending_));
        if (token.key) keys_.push_back(*token.key);
        pending_.erase(0, token.length);
    }
}

}  // namespace crt
