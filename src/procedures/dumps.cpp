#include "procedures/dumps.h"

#include "kit/key.h"
#include "platform/text.h"

namespace crt::iic {
namespace {

void show(Console& console, const Dump& dump, ByteSpan bytes) {
    constexpr int kBytesOnTheLeft = 256;
    for (int index = 0; index < count_of(bytes); ++index) {
        const int line = index / dump.bytes_per_line;
        const int column = index % dump.bytes_per_line;
        const Point label = index < kBytesOnTheLeft ? Point{3, 6 + line} : Point{40, 6 + line - 16};
        if (column == 0) console.print_plain(label, formatted("%03X:", dump.first_label + index));
        console.print(label.right(4 + dump.columns_per_byte * column), kWhiteOnBlue, hex(bytes[index]));
    }
}

void view(IicStation& station, const Dump& dump) {
    const HexDump screen{station, dump};
    keycheck(station.keyboard);
}

void view_two_pages(IicStation& station, int first) {
    view(station, {.plan{.blocks{eeprom(first, 0), eeprom(first, 0x80), eeprom(first + 1, 0),
                                 eeprom(first + 1, 0x80)}}});
}

}  // namespace

HexDump::HexDump(IicStation& station, const Dump& dump) : area_(station.console, {1, 5, 77, 22}) {
    station.link.wait_for_monitor();
    box(station.console, kBlueOnBrown, {1, 5, 77, 22});
    reply_ =
        read_memory(station.link, dump.plan, [&](ByteSpan so_far) { show(station.console, dump, so_far); });
}

void kx4_eeprom1(IicStation& station) {
    view_two_pages(station, 0);
}

void kx4_eeprom2(IicStation& station) {
    view_two_pages(station, 2);
}

void kx4_ramdata(IicStation& station, const RamAccess& access) {
    const ReadPlan plan{
        .request = access.request,
        .blocks{{0x00, 0x00}, {0x7F, 0x00}},
        .before_reply = access.before_reply,
        .after_reply = access.after_reply,
    };
    view(station, {.plan = plan, .columns_per_byte = 3});
}

}  // namespace crt::iic
