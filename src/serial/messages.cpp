/*
 * Turns items, commands and values into repeated, paced bytes on the port, with the counts and
 * pauses taken from the chassis's framing. Each sender here ends in send_copies. Commands open the
 * link first where the chassis has one, and closing it is left to the caller.
 */
#include "serial/messages.h"

#include <utility>

namespace crt {
namespace {

void send_link_command(SerialStation& station, LinkCommand command) {
    const std::optional<LinkCommands>& link = station.framing().link;
    if (!link) return;
    station.clock.delay(link->before);
    send_copies(station, byte_of(command), link->repeat);
    station.clock.delay(link->after);
}

}  // namespace

void send_copies(SerialStation& station, Byte byte, const Repeat& repeat) {
    for (int copy = 0; copy < repeat.copies; ++copy) {
        station.clock.delay(repeat.pause);
        station.com.outchar(byte);
    }
}

void mntdataout(SerialStation& station) {
    const AdjustmentFrame& frame = station.framing().adjustment;
    const int item = station.items.adjno;
    const int value = station.items.adjdat.at(item);
    const Byte command = station.mntadjport(item);
    // For 0 to 127 the exclusive-or equals 127 - value: 100 goes out as 27. Without an inverted
    // item the comparison is false and the value goes out unchanged.
    const Byte sent = low_byte(item == station.framing().inverted_item ? value ^ 0x7F : value);

    send_copies(station, command, {.copies = 1, .pause = frame.first});
    // The first copy has gone out with its own pause, so a count of 1 sends nothing here.
    send_copies(station, command, {.copies = frame.copies - 1, .pause = frame.between});
    send_copies(station, sent, {.copies = 1, .pause = frame.before_value});
    send_copies(station, sent, {.copies = frame.copies - 1, .pause = frame.between});
    station.clock.delay(frame.after);
}

void data_save_n(SerialStation& station) {
    if (const std::optional<Byte> save = station.framing().save) single_cmd(station, *save);
}

void single_cmd(SerialStation& station, Byte command) {
    rs232_on_n(station);
    send_copies(station, command, station.framing().command);
}

void cmd_value(SerialStation& station, Byte command, int value) {
    const Framing& framing = station.framing();
    single_cmd(station, command);
    station.clock.delay(framing.value_gap);
    send_copies(station, low_byte(value), framing.command);
    station.clock.delay(framing.value_gap);
    // The save passes through single_cmd, so a linked chassis gets the open command a second time.
    data_save_n(station);
}

void rs232_on_n(SerialStation& station) {
    send_link_command(station, LinkCommand::Open);
}

void rs232_off_n(SerialStation& station) {
    send_link_command(station, LinkCommand::Close);
}

void send_value(SerialStation& station, int item, int value) {
    int& adjno = station.items.adjno;
    // mntdataout reads the item number from the table, so it is swapped for the call; the new
    // value stays in adjdat.
    const int current = std::exchange(adjno, item);
    station.items.adjdat.at(item) = value;
    mntdataout(station);
    adjno = current;
}

}  // namespace crt
