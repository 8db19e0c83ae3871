#include "procedures/service.h"

#include "kit/key.h"
#include "kit/popups.h"
#include "procedures/prompts.h"

namespace crt::iic {

void command_dialog(IicStation& station, const DialogText& text, Vcp command, int value, milliseconds pause) {
    Dialog dialog{station, text};
    if (!dialog.confirmed()) return;
    station.link.wait_for_monitor();
    station.link.set_vcp_until_acknowledged(command, value);
    station.clock.delay(pause);
    if (!text.result.text.empty()) dialog.report(true, pause);
}

// The preset flag goes into the EEPROM first, then the microcontroller is told of it.
void adj_start(IicStation& station) {
    constexpr Address kPresetFlag = eeprom(2, 0x8A);
    constexpr Byte kPreset = 0x94;
    constexpr Vcp kPresetNotice{0x38};
    Dialog dialog{station, kAdjustStart};
    if (!dialog.confirmed()) return;
    station.link.wait_for_monitor();
    station.link.send(host_frame(Command::WriteMemory, kPresetFlag, Bytes{kPreset}));
    station.clock.delay(100ms);
    station.link.store(kPresetNotice, kPreset, 50ms);
    station.link.set_vcp_until_acknowledged(Vcp::AdjustStart, 0);
}

void adj_exit(IicStation& station) {
    command_dialog(station, kAdjustExit, Vcp::AdjustExit);
}

void user_clr(IicStation& station) {
    const DialogText text = command_text(33, "<< USER MODE CLEAR >>", " Do you want to Erase user Modes ? ",
                                         "'Y' Key : will Erase user Modes !!");
    command_dialog(station, text, Vcp::Clear, 1);
}

void degauss_adj(IicStation& station, Vcp command) {
    Dialog dialog{station,
                  {
                      .frame = kTallFrame,
                      .title{{30, 10}, "<< DEGAUSSING SERVICE >>"},
                      .question{{25, 13}, " Do you want to DEGAUSS tube ?"},
                      .hints{{{18, 16}, " 'Y' KEY: Your monotor will be degussed !!!"}},
                      .result{{24, 19}, " Your Monitor was degaussed !"},
                  }};
    if (!dialog.confirmed()) return;
    station.link.wait_for_monitor();
    const bool acknowledged = station.link.set_vcp(command, 0);
    station.clock.delay(30ms);
    dialog.report(acknowledged, 500ms);
}

void self_ras(IicStation& station, const SelfRaster& raster) {
    const Dialog dialog{station, raster.text};
    const Key answer = await_one_of(station.keyboard, {Key::Yes, Key::No, Key::Esc});
    if (answer == Key::Esc) return;
    const Byte flag = answer == Key::Yes ? 0 : raster.on_no;
    if (write_checked(station, raster.flag, Bytes{flag})) station.clock.delay(100ms);
}

bool write_checked(IicStation& station, Address address, ByteSpan bytes) {
    station.link.wait_for_monitor();
    const bool acknowledged =
        station.link.send_while_acknowledged(host_frame(Command::WriteMemory, address, bytes));
    if (!acknowledged) notify(station, kTransmissionError);
    station.link.bus.IIC_STOP();
    if (!acknowledged) station.clock.delay(1000ms);
    return acknowledged;
}

void show_progress(IicStation& station, std::string_view text) {
    station.console.print({18, 10}, blinking(kRedOnGrey), text);
}

}  // namespace crt::iic
