/*
 * Sends the model record's blocks to the monitor's memories, reads them back and shows each byte
 * of the record beside the byte read. write_block leaves the sending and checking of a whole block
 * to write_and_verify, while the 2421 routines go through the DDC EEPROM byte by byte or compare
 * its contents with the record. Both paths draw with a PairList and end in keycheck; the list is a
 * local, so it lives until the key has been pressed.
 */
#include "procedures/transfers.h"

#include "kit/key.h"

#include <algorithm>
#include <numeric>

#include "iiclink/ddc_eeprom.h"
#include "platform/text.h"

namespace crt::iic {
namespace {

// Ten pairs to a line, each a byte of the record and the byte read for it.
class PairList {
public:
    PairList(Console& console, Rect frame, bool labelled)
        : console_(console),
          frame_(frame),
          labelled_(labelled),
          area_(console, {2, frame.top, 77, frame.bottom}) {
        box(console, kBlueOnGrey, frame);
    }

    // The colon is printed without a position and goes on where the hex digits ended, so nothing
    // may be printed between the two.
    void show_expected(ByteSpan bytes) {
        for (int index = 0; index < count_of(bytes); ++index) {
            if (labelled_ && index % kPerLine == 0)
                console_.print_plain(line_of(index), formatted("%03d  :", index));
            console_.print(place_of(index), kWhiteOnBlue, hex(bytes[index]));
            console_.print(kCyanOnBlue, ":");
        }
    }

    // Three columns past a pair's start lie behind its two digits and the colon. A short reply
    // leaves the remaining pairs half filled.
    void show_read(ByteSpan bytes) {
        for (int index = 0; index < count_of(bytes); ++index) {
            console_.print(place_of(index).right(3), kLightMagentaOnBlue, hex(bytes[index]));
        }
    }

private:
    static constexpr int kPerLine = 10;

    Point line_of(int index) const { return frame_.corner().right(2).down(1 + index / kPerLine); }
    // A pair takes six columns: two digits, a colon, two digits and a gap. With labels, index 23
    // stands 2 + 7 + 18 = 27 columns right of the frame's corner and 1 + 2 = 3 rows below it.
    Point place_of(int index) const {
        return line_of(index).right((labelled_ ? 7 : 0) + 6 * (index % kPerLine));
    }

    Console& console_;
    Rect frame_;
    bool labelled_;
    ClearOnExit area_;
};

constexpr bool kLabelled = true;
constexpr Attribute kFinding = blinking(kLightMagentaOnBlue);

void write_block(IicStation& station, Address address, ByteSpan bytes, milliseconds before_reply,
                 const Label& success) {
    station.link.wait_for_monitor();
    PairList list{station.console, {3, 5, 72, 20}, kLabelled};
    // Refers to the list and the block by reference, so it must not be kept beyond this call.
    const auto show_sent = [&](int count) { list.show_expected(bytes.first(count)); };
    const Verification result = write_and_verify(station.link, address, bytes, before_reply, show_sent);
    list.show_read(result.read_back);
    print_verdict(station.console, success, result.differences);
    keycheck(station.keyboard);
}

}  // namespace

void write_edid(IicStation& station, const BlockMap& map) {
    write_block(station, map.edid, station.FDATA.DDC_Data(), map.before_reply, {{61, 19}, kEdidWritten});
}

void write_identification(IicStation& station, const BlockMap& map) {
    write_block(station, map.identification, station.FDATA.identification(), map.before_reply,
                {{25, 14}, kIdentificationWritten});
}

void kx4_edid(IicStation& station) {
    write_edid(station, kKx4Blocks);
}

void kx4_2ab(IicStation& station) {
    write_identification(station, kKx4Blocks);
}

void print_verdict(Console& console, const Label& success, int differences) {
    if (differences == 0) return print(console, success, blinking(kWhiteOnBlue));
    console.print(success.at, kFinding, formatted("Error bytes = %3d", differences));
}

void write_2421(IicStation& station) {
    wake_2421(station.link);
    PairList list{station.console, {3, 7, 72, 21}, kLabelled};
    const ByteSpan edid = station.FDATA.DDC_Data();
    Bytes read_back;
    for (int address = 0; address < count_of(edid); ++address) {
        Write2421(station.link, low_byte(address), edid[address]);
        // The EEPROM needs time to store a byte before the same address can be read back.
        station.clock.delay(10ms);
        read_back.push_back(Read2421(station.link, low_byte(address)));
        // read_back has just grown, so its size is address + 1, the number of bytes written so
        // far.
        list.show_expected(edid.first(read_back.size()));
        list.show_read(read_back);
    }
    // Summed as an int and cut to a byte at the end. A valid 128-byte EDID block sums to a
    // multiple of 256 and shows as 00.
    const Byte sum = low_byte(std::accumulate(read_back.begin(), read_back.end(), 0));
    station.console.print({61, 20}, kFinding, "chksum = " + hex(sum));
    keycheck(station.keyboard);
}

void read_2421(IicStation& station) {
    station.link.bus.IIC_STOP();
    compare_2421(station);
}

void compare_2421(IicStation& station) {
    const ByteSpan edid = station.FDATA.DDC_Data();
    const Bytes found = read_all_2421(station.link, count_of(edid));
    PairList list{station.console, {3, 7, 66, 21}, !kLabelled};
    list.show_expected(edid);
    list.show_read(found);
    // The lengths are compared too, so a short read gives N.G even if the bytes it did bring
    // agree.
    station.console.print({59, 20}, kFinding, std::ranges::equal(found, edid) ? " O.K " : " N.G ");
    keycheck(station.keyboard);
}

void data_clear(Console& console) {
    for (const Point at : {one_based(70, 12), one_based(71, 13), one_based(71, 14)})
        blank(console, {at, 4}, kBlackOnGrey);
}

}  // namespace crt::iic
