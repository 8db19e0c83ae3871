/*
 * Sends the two data files of the current work down the serial line once the operator has
 * confirmed: the EDID block, then the identification text. edid_write_rs derives both file names
 * and asks, send_files reads and sends, and the two block senders announce their block and then
 * pace it byte by byte. Nothing comes back on the line, so fixed pauses, not replies, time the
 * sending. The text goes out only after an EDID block.
 */
#include "serial/download.h"

#include <algorithm>

#include "kit/dialog.h"
#include "kit/key.h"
#include "kit/work_file.h"
#include "serial/messages.h"

namespace crt {
namespace {

constexpr int kEdidSize = 128;
constexpr int kRecordSize = 16;
constexpr char kEndOfText = '$';

enum class Follows : Byte { EdidBlock = 0xFA, IdentText = 0xFB };

constexpr Repeat kHeader{.copies = 2, .pause = 10ms};
constexpr Repeat kDataByte{.copies = 2, .pause = 5ms};
constexpr milliseconds kAfterDataByte = 10ms;
constexpr milliseconds kShown = 1000ms;

constexpr Point kResultLine{23, 19};
constexpr Point kProgressLine{20, 17};

constexpr DialogText kDownload{
    .title{{31, 11}, "<< EDID DATA OUT >>"},
    .question{{25, 14}, "Do you want to OUT EDID DATAs ? "},
    .hints{{kProgressLine, "'Y' Key : EDID DATA will be transferred"}},
};

// The colour that the key legend leaves set.
constexpr Attribute kNoEdidFile = kLightGreenOnBlue;

// Waits 100 + 2 x 10 + 50 = 170 ms in all, which sets the command byte apart from what went before
// and from the data.
void announce(SerialStation& station, Follows what) {
    station.clock.delay(100ms);
    send_copies(station, byte_of(what), kHeader);
    station.clock.delay(50ms);
}

// The pauses come to 5 + 5 + 10 = 20 ms a byte, so 128 bytes take about 2.7 s with the 20 ms after
// each line of 16.
void send_data_byte(SerialStation& station, Byte byte) {
    send_copies(station, byte, kDataByte);
    station.clock.delay(kAfterDataByte);
}

void edid_block_msg(SerialStation& station, const Bytes& edid) {
    announce(station, Follows::EdidBlock);
    station.console.print(kProgressLine, kWhiteOnBlue, "   Now EDID DATAs are transferring !!   ");
    for (int line = 0; line < kEdidSize / 16; ++line) {
        for (int column = 0; column < 16; ++column) send_data_byte(station, edid.at(16 * line + column));
        station.clock.delay(20ms);
    }
}

// In records of 16 characters; a line feed fills the record begun with blanks, and each blank is marked.
void ddc2ab_text_msg(SerialStation& station, std::string_view text) {
    announce(station, Follows::IdentText);
    station.console.print(kProgressLine, kWhiteOnBlue, "   Now ACCBUS DATA are transferring !!    ");
    int i = 0;  // the position in the record
    int j = 0;  // the record
    // Only a line feed fills a record: text that ends, or meets the end mark, within one leaves it
    // short.
    for (std::size_t next = 0; next < text.size();) {
        const char c = text[next++];
        if (c == '\n') {
            // A line feed at the start of a record sends nothing, so an empty line, or the line
            // feed after exactly 16 characters, adds no record of blanks.
            if (i != 0) {
                // After "ABC" i is 3, so positions 3 to 15 send 13 blanks and mark columns 12 to
                // 24.
                for (int position = i; position < kRecordSize; ++position) {
                    send_data_byte(station, ' ');
                    station.console.print({9 + position, 5 + j}, kWhiteOnBlue, "0");
                }
                i = 0;
                ++j;
            }
        } else {
            send_copies(station, static_cast<Byte>(c), kDataByte);
            if (++i == kRecordSize) {
                i = 0;
                ++j;
            }
            // The second pause brings a character to 30 ms, against 20 ms for a filling blank.
            station.clock.delay(kAfterDataByte);
            station.clock.delay(kAfterDataByte);
        }
        // The first character goes out even when it is the end mark.
        if (next < text.size() && text[next] == kEndOfText) break;
    }
}

// The EDID file is read and checked whole before a byte goes out: a bad one sends nothing at all.
void send_files(SerialStation& station, Dialog& dialog, const std::string& fname1,
                const std::string& fname2) {
    const std::optional<std::string> edid_text = station.disk.read_text(fname1);
    const std::optional<Bytes> edid = edid_text ? read_edid_numbers(*edid_text) : std::nullopt;
    if (!edid) {
        print(station.console, {kResultLine, "Cannot open file EDID Data File !!!"}, kNoEdidFile);
        return station.clock.delay(kShown);
    }
    edid_block_msg(station, *edid);
    dialog.report({kResultLine, "All EDID DATAs were transferred !!"}, !station.com.dead(), kShown);

    // The EDID block is already out here, so a missing text file does not undo it.
    const std::optional<std::string> ident = station.disk.read_text(fname2);
    if (!ident) {
        print(station.console, {kResultLine, "Cannot open file [ ACCBUS.DAT ] !!!"}, kYellowOnBlue);
        return station.clock.delay(kShown);
    }
    ddc2ab_text_msg(station, *ident);
    dialog.report({kResultLine, "All ACCBUS DATA were transferred !!"}, !station.com.dead(), kShown);
}

// The digits of a hexadecimal number as the C library reads one, with or without "0x" before them.
std::optional<std::string_view> hexadecimal_digits(std::string_view word) {
    // "0x1F" becomes "1F", while a bare "0x" is too short to lose its prefix.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) word.remove_prefix(2);
    // all_of holds for an empty range, so an empty word needs its own test.
    if (word.empty() || !std::ranges::all_of(word, char_check)) return std::nullopt;
    return word;
}

}  // namespace

std::optional<Bytes> read_edid_numbers(std::string_view text) {
    Bytes edid;
    // Stops at the 128th number and ignores what follows; one bad word before that discards the
    // numbers already read.
    while (count_of(edid) < kEdidSize) {
        const std::optional<std::string_view> digits = hexadecimal_digits(take_word(text));
        if (!digits) return std::nullopt;
        edid.push_back(low_byte(hexadecimal_value(*digits)));
    }
    return edid;
}

std::string edid_file_of(std::string_view workname) {
    return stem_of(workname) + ".edd";
}

std::string ident_file_of(std::string_view workname) {
    return stem_of(workname) + ".2ab";
}

void edid_write_rs(SerialStation& station) {
    const std::string fname1 = edid_file_of(station.workname);
    const std::string fname2 = ident_file_of(station.workname);
    Dialog dialog{station, kDownload};
    station.gethelp(Legend::Run);
    if (dialog.confirmed()) send_files(station, dialog, fname1, fname2);
    station.clock.delay(2000ms);
}

}  // namespace crt
