/*
 * Writes record blocks to the EEPROM, reads them back and prints a verdict for each. Both entry
 * points end in write_identification_and_wait, and its key wait keeps the verdicts on the screen
 * until ClearOnExit wipes the area.
 */
#include "variants/iicalign-jl/kx4_writer.h"

#include "kit/key.h"
#include "procedures/transfers.h"

namespace crt::iicalign_jl {
namespace {

constexpr Rect kArea{2, 5, 77, 20};
constexpr Label kEdidLine{{25, 13}, iic::kEdidWritten};
constexpr Label kIdentificationLine{{25, 14}, iic::kIdentificationWritten};

// This microcontroller has a reply ready sooner than the others.
constexpr milliseconds kBeforeReply = 50ms;

void write_verified(IicStation& station, Address address, ByteSpan bytes, const Label& success) {
    // Comes before each block, so the second write does not start until the link's wait for the
    // monitor is over.
    station.link.wait_for_monitor();
    const Verification result = write_and_verify(station.link, address, bytes, kBeforeReply);
    iic::print_verdict(station.console, success, result.differences);
}

void write_identification_and_wait(IicStation& station) {
    write_verified(station, iic::kKx4Blocks.identification, station.FDATA.identification(),
                   kIdentificationLine);
    keycheck(station.keyboard);
}

}  // namespace

void kx4_edid(IicStation& station) {
    const ClearOnExit area{station.console, kArea};
    const Field writing_line{{25, 14}, 30};
    station.console.print(writing_line.at, blinking(kWhiteOnBlue), "Now 2AB DATAS are writing !!");
    write_verified(station, iic::kKx4Blocks.edid, station.FDATA.DDC_Data(), kEdidLine);
    // The identification verdict goes to this same row 14, so the blinking line must be gone
    // first. The EDID verdict on row 13 stays.
    blank(station.console, writing_line, kWhiteOnGrey);
    station.clock.delay(100ms);
    write_identification_and_wait(station);
}

void kx4_2ab(IicStation& station) {
    const ClearOnExit area{station.console, kArea};
    write_identification_and_wait(station);
}

}  // namespace crt::iicalign_jl
