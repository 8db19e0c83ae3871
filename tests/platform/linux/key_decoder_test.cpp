/*
 * Feeds KeyDecoder the bytes that terminals send and compares the keys it makes of them. The
 * decoder holds back bytes that may begin a longer sequence; patience() says how long, and
 * time_out() settles them. Keys come out of take() in the order typed. The tables cover several
 * kinds of terminal, and the other tests deal with bytes that must be dropped, joined or split.
 */
#include "platform/linux/key_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace crt {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the decoder makes of the bytes, read as the terminal reads them: in chunks, then a quiet moment.
std::vector<KeyWord> keys_of(std::vector<std::string_view> chunks) {
    KeyDecoder decoder;
    std::vector<KeyWord> keys;
    // All chunks are fed before the first time-out, as if they came without a pause, so a sequence
    // cut between two of them is still joined. The time-outs then settle what is left, such as a
    // lone Esc.
    for (const std::string_view chunk : chunks) decoder.feed(chunk);
    while (decoder.patience()) decoder.time_out();
    while (const std::optional<KeyWord> key = decoder.take()) keys.push_back(*key);
    return keys;
}

struct Sequence {
    std::string_view bytes;
    KeyWord key;
};

// Each sequence on its own is one key.
void expect_keys(std::initializer_list<Sequence> sequences) {
    for (const Sequence& sequence : sequences) {
        EXPECT_THAT(keys_of({sequence.bytes}), ElementsAre(sequence.key))
            << ::testing::PrintToString(std::string{sequence.bytes});
    }
}

TEST(KeyDecoder, KnowsXtermKeys) {
    expect_keys({{"\x1B[A", Up},
                 {"\x1B[B", Down},
                 {"\x1B[C", Right},
                 {"\x1B[D", Left},
                 {"\x1B[H", Home},
                 {"\x1B[F", End},
                 {"\x1B[5~", PgUp},
                 {"\x1B[6~", PgDn},
                 {"\x1BOP", F1},
                 {"\x1BOQ", F2},
                 {"\x1BOR", F3},
                 {"\x1BOS", F4},
                 {"\x1B[15~", F5},
                 {"\x1B[17~", F6},
                 {"\x1B[18~", F7},
                 {"\x1B[19~", F8},
                 {"\x1B[20~", F9},
                 {"\x1B[21~", F10}});
}

TEST(KeyDecoder, KnowsXtermKeysInApplicationCursorMode) {
    expect_keys({{"\x1BOA", Up},
                 {"\x1BOB", Down},
                 {"\x1BOC", Right},
                 {"\x1BOD", Left},
                 {"\x1BOH", Home},
                 {"\x1BOF", End}});
}

TEST(KeyDecoder, KnowsLinuxConsoleKeys) {
    // In the F keys the second bracket must not be taken as the end of the sequence, or the letter
    // after it would come through as a typed key.
    expect_keys({{"\x1B[1~", Home},
                 {"\x1B[4~", End},
                 {"\x1B[[A", F1},
                 {"\x1B[[B", F2},
                 {"\x1B[[C", F3},
                 {"\x1B[[D", F4},
                 {"\x1B[[E", F5}});
}

TEST(KeyDecoder, KnowsRxvtKeys) {
    expect_keys({{"\x1B[7~", Home},
                 {"\x1B[8~", End},
                 {"\x1B[11~", F1},
                 {"\x1B[12~", F2},
                 {"\x1B[13~", F3},
                 {"\x1B[14~", F4}});
}

// Some terminals keep the plain F10 for themselves, so a modifier is forgotten.
TEST(KeyDecoder, TakesAModifiedKeyAsThePlainOne) {
    // In xterm's form the modifier is the number after the semicolon: 21;5~ is 21~ with 5 for
    // Ctrl. rxvt changes the last character instead, to a small letter, ^ or $. Shift-Tab, sent as
    // ESC [ Z, also comes out as the plain key.
    expect_keys({{"\x1B[1;5A", Up},
                 {"\x1B[1;2D", Left},
                 {"\x1B[1;3H", Home},
                 {"\x1B[5;5~", PgUp},
                 {"\x1B[1;2P", F1},
                 {"\x1BO2S", F4},
                 {"\x1B[21;2~", F10},
                 {"\x1B[21;5~", F10},
                 {"\x1B[a", Up},
                 {"\x1BOb", Down},
                 {"\x1B[6^", PgDn},
                 {"\x1B[7$", Home},
                 {"\x1B[21^", F10},
                 {"\x1B[Z", Tab}});
}

TEST(KeyDecoder, KnowsSingleBytes) {
    // Both codes that terminals send for Backspace are known, and a line feed right behind a
    // return does not make a second Enter.
    expect_keys({{"\x7F", Backspace},
                 {"\b", Backspace},
                 {"\r", Enter},
                 {"\r\n", Enter},
                 {"\t", Tab},
                 {" ", Space},
                 {"y", printing_key('y')}});
}

TEST(KeyDecoder, DropsUnknownSequencesWhole) {
    // Delete, F12, bracketed paste, a modified letter no table knows, a terminal's answers.
    EXPECT_THAT(keys_of({"\x1B[3~", "\x1B[24~", "\x1B[200~", "\x1B[1;5Y", "\x1B[?1;2c",
                         "\x1B]11;rgb:0000/0000/0000\a", "\x1BP1$r0m\x1B\\"}),
                IsEmpty());
}

TEST(KeyDecoder, DropsNonAsciiWhole) {
    // C3 and 89 are one character split between two chunks: the second byte must be dropped with
    // the first, while the y behind it is a key.
    EXPECT_THAT(keys_of({"a\xC3\xA9", "\xE2\x82\xAC", "\xC3", "\x89y"}),
                ElementsAre(printing_key('a'), printing_key('y')));
}

TEST(KeyDecoder, DropsASequenceThatNeverEnds) {
    // The time-out discards the unfinished sequence; neither an Esc nor its digits may come
    // through as keys.
    EXPECT_THAT(keys_of({"\x1B[1;5"}), IsEmpty());
}

TEST(KeyDecoder, PutsTogetherASequenceThatArrivesInPieces) {
    EXPECT_THAT(keys_of({"\x1B", "[1;", "5", "C"}), ElementsAre(Right));
}

TEST(KeyDecoder, KnowsALoneEscWithinFiftyMilliseconds) {
    using namespace std::chrono_literals;
    KeyDecoder decoder;
    decoder.feed("\x1B");
    // No key yet, as the byte may still begin a sequence; the time-out decides it.
    EXPECT_EQ(decoder.take(), std::nullopt);
    ASSERT_TRUE(decoder.patience());
    EXPECT_LE(*decoder.patience(), 50ms);
    decoder.time_out();
    EXPECT_EQ(decoder.take(), Esc);
    EXPECT_EQ(decoder.patience(), std::nullopt);
}

TEST(KeyDecoder, TakesEscBeforeAnOrdinaryKeyAsTwoKeys) {
    // A y, another Esc or a return does not continue a sequence, so the first Esc is settled as a
    // key of its own.
    EXPECT_THAT(keys_of({"\x1By"}), ElementsAre(Esc, printing_key('y')));
    EXPECT_THAT(keys_of({"\x1B\x1B"}), ElementsAre(Esc, Esc));
    EXPECT_THAT(keys_of({"\x1B", "\r"}), ElementsAre(Esc, Enter));
}

TEST(KeyDecoder, KeepsTypeAheadInOrder) {
    // The 5 behind ESC [ A is a typed digit, because the A has already ended the sequence.
    EXPECT_THAT(
        keys_of({"y\x1B[A5\x1B[6~", "\x1BOPn\x7F\r"}),
        ElementsAre(printing_key('y'), Up, printing_key('5'), PgDn, F1, printing_key('n'), Backspace, Enter));
}

}  // namespace
}  // namespace crt
