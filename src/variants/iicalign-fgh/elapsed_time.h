// The monitor's elapsed-time counter: hours (high byte, low byte), minutes and seconds, in four bytes of the
// EEPROM page that the microcontroller reaches as device AEh.
#pragma once

#include <span>

#include "screens/iic_station.h"
#include "screens/table_editor.h"

namespace crt::iicalign_fgh {

// Where a chassis keeps the counter, and how the program knows it.
struct Counter {
    Byte offset;        // of the hours' high byte in the page
    Address read_from;  // the reply starts here,
    int read_size;      // and is so long
    Echo echo;          // how the write editor prints an edited cell again

    // Its copy for this run: the last value read, written or cleared.
    std::span<Byte> (*copy)(IicStation& station);
};

// Some chassis keep the copy in the model record, and save it with the next store.
inline const Counter kCounterInRecord{
    .offset = 0x70,
    .read_from = {0xAE, 0x70},
    .read_size = 4,
    .echo{.format = "%2x"},
    .copy = [](IicStation& station) { return station.FDATA.Elapsed_Time(); },
};

// Others read it among the first 128 bytes of the page, and keep no copy in the record.
inline const Counter kCounterInBlock{
    .offset = 0x5B,
    .read_from = {0xAE, 0x00},
    .read_size = 128,
    .copy = [](IicStation& station) { return std::span<Byte>{station.elapsed_time}; },
};

// Each waits for the monitor before the bus is used.
void clr_elapsedtime(IicStation& station, const Counter& counter);
void read_elpased(IicStation& station, const Counter& counter);
void write_elapsed(IicStation& station, const Counter& counter);

}  // namespace crt::iicalign_fgh
