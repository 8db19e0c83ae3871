/*
 * Talks to the monitor's microcontroller directly: it calibrates and reads the magnetic sensor,
 * and writes single EEPROM bytes with a check. Reads go through read_byte, which sends a request,
 * waits and takes a one-byte reply. Both EEPROM writers use write_and_read_back and compare the
 * result with what they sent. Each command first waits for the monitor where it starts a new
 * exchange, except write_EEP, whose caller has to do that beforehand. Calibration ends in the live
 * sensor readings, drawn inside the box that it has put up.
 */
#include "variants/iicalign-b/extensions.h"

#include <array>

#include "kit/dialog.h"
#include "kit/key.h"
#include "platform/text.h"
#include "procedures/service.h"

namespace crt::iicalign_b {
namespace {

using namespace iic;

constexpr Vcp kSensorPoint{0xEE};  // 0: the sensor is at -0.5 G, 1: at +0.5 G
constexpr Address kOsdBrightness = eeprom(2, 0xD4);

// The microcontroller's RAM, as a read request addresses it.
constexpr Address ram(int address) {
    // Adds 0x80 to the high byte, so ram(0x02B6) gives the bytes 0x82 and 0xB6.
    return {low_byte(0x80 + high_byte(address)), low_byte(address)};
}

constexpr Address kSensorStatus = ram(0x02B6);
// One address for each axis, in the order of the rows on the screen.
constexpr std::array kSensorReadings{ram(0x0291), ram(0x0296), ram(0x029B)};

constexpr Rect kFindingBox{20, 11, 57, 19};
constexpr Rect kFindingArea{19, 10, 57, 19};
constexpr Attribute kFinding = blinking(kLightMagentaOnBlue);

// One request, and the byte that the monitor has ready after `before_reply`.
Byte read_byte(IicStation& station, Command request, Address address, milliseconds before_reply) {
    // The pause must lie between request and reply, as the monitor needs time to get the byte
    // ready.
    station.link.send(host_frame(request, address));
    station.clock.delay(before_reply);
    return station.link.single_byte_reply();
}

// Writes the byte and returns what the EEPROM then holds.
Byte write_and_read_back(IicStation& station, Address address, Byte data) {
    station.link.send(host_frame(Command::WriteMemory, address, Bytes{data}));
    // The write gets 50 ms before the read request follows, and the reply another 100 ms.
    station.clock.delay(50ms);
    return read_byte(station, Command::ReadMemory, address, 100ms);
}

// A whole key: the two halves of an arrow or function key are one press.
bool escaped(IicStation& station) {
    return character_of(station.keyboard.inkey()) == byte_of(Key::Esc);
}

void calibrate(IicStation& station, int point) {
    station.link.wait_for_monitor();
    station.link.set_vcp_until_acknowledged(kSensorPoint, point);
    station.clock.delay(100ms);
}

}  // namespace

void adj_start(IicStation& station) {
    command_dialog(station, kAdjustStart, Vcp::AdjustStart);
}

void cal_ems(IicStation& station) {
    constexpr Label kLowPoint{{27, 14}, " X=-0.5G, Y=-0.5G, Z=-0.5G "};
    constexpr Label kHighPoint{{27, 17}, " X= 0.5G, Y= 0.5G, Z= 0.5G "};
    constexpr Attribute kNow = kBlackOnGrey;

    Console& console = station.console;
    station.link.wait_for_monitor();
    // The preset start goes out before the first prompt, so Esc at either prompt does not hold it
    // back.
    station.link.set_vcp_until_acknowledged(Vcp::AdjustStart, 0);

    // Clears the area on every way out, Esc included.
    const ClearOnExit area{console, {16, 8, 63, 20}};
    box(console, kWhiteOnBlue, kCommandFrame.outer);
    console.print({21, 11}, kDialogTitle, "<< Earth Magnetic Sensor calibration >>");
    print(console, kLowPoint, kNow);
    print(console, kHighPoint, kWhiteOnBlue);
    if (escaped(station)) return;
    calibrate(station, 0);

    print(console, kLowPoint, kWhiteOnBlue);
    print(console, kHighPoint, kNow);
    // Esc here leaves the low point already calibrated and the high point not sent.
    if (escaped(station)) return;
    calibrate(station, 1);
    // Runs before the area is cleared, since its readings are printed into this box.
    read_ems(station);
}

void read_ems(IicStation& station) {
    constexpr int kStatusBits = 6;
    Console& console = station.console;
    station.link.wait_for_monitor();
    for (int reading = 0; reading < 3; ++reading) {
        const Byte status = read_byte(station, Command::ReadRam, kSensorStatus, 50ms);
        for (int bit = 0; bit < kStatusBits; ++bit) {
            // Bit 0 stands rightmost, in column 60, and bit 5 in column 55: a status of 0x05 reads
            // 000101.
            console.print_plain({60 - bit, 14}, (status >> bit & 1) != 0 ? "1" : "0");
        }
        station.clock.delay(50ms);
    }
    for (;;) {
        for (int axis = 0; axis < count_of(kSensorReadings); ++axis) {
            // The byte is a signed number: 0xF6 becomes -10.
            const auto field =
                static_cast<signed char>(read_byte(station, Command::ReadRam, kSensorReadings[axis], 50ms));
            // Four places hold even -128, so a short number covers a longer one from the pass
            // before.
            console.print({56, 15 + axis}, kMagentaOnGrey, formatted("% 4d", field));
            station.clock.delay(100ms);
        }
        // Tested only after all three axes, so a key takes effect after up to about 450 ms of
        // pauses.
        if (station.keyboard.key_waiting()) {
            station.keyboard.inkey();
            return;
        }
    }
}

void write_EEP(IicStation& station, Address address, int wr_data) {
    constexpr int kAttempts = 6;
    // Only the low byte is sent and compared: without this cut, a value above 255 could never
    // match what comes back.
    const Byte data = low_byte(wr_data);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Byte read_back = write_and_read_back(station, address, data);
        station.clock.delay(50ms);
        if (read_back == data) return;

        // Lives for one attempt, so the error box is gone before the byte is written again.
        const ClearOnExit area{station.console, kFindingArea};
        box(station.console, kWhiteOnBlue, kFindingBox);
        station.console.print({35, 15}, kFinding, "Error");
        station.keyboard.inkey();
    }
}

void OSD(IicStation& station) {
    Console& console = station.console;
    const Byte brightness = station.FDATA.MANUFAC_Data(0, SFD::kVendor);
    station.link.wait_for_monitor();

    const ClearOnExit area{console, kFindingArea};
    box(console, kWhiteOnBlue, kFindingBox);
    const Byte read_back = write_and_read_back(station, kOsdBrightness, brightness);
    if (read_back == brightness) {
        console.print({23, 15}, blinking(kWhiteOnBlue), "OSD brightness write OK !!");
    } else {
        console.print({23, 15}, kFinding, "Error");
    }
    // Has no position of its own and so continues after either message: the byte sent, then the
    // byte read back.
    console.print(kWhiteOnBlue, formatted(" %02x:%02x", brightness, read_back));
    station.clock.delay(50ms);
    station.keyboard.inkey();
}

}  // namespace crt::iicalign_b
