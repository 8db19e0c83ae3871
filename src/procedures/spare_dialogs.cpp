#include "procedures/spare_dialogs.h"

#include <array>

#include "kit/bar_screen.h"
#include "procedures/service.h"

namespace crt::iic {
namespace {

constexpr Vcp kTvMode{0x66};

struct Setting {
    Vcp code;
    int value;
};

struct Option {
    Label label;
    Setting on_cancel;
    Setting on_ok;
    bool ok = false;
};

// Leaves the cursor behind the option's choice.
void draw(Console& console, const Option& option) {
    const Label cancel{option.label.at.right(13), "<CANCEL>"};
    const Label ok{option.label.at.right(23), "<OK>"};
    print(console, option.label, kWhiteOnBlue);
    print(console, option.ok ? cancel : ok, kWhiteOnBlue);
    print(console, option.ok ? ok : cancel, blinking(kLightCyanOnBlue));
}

// The keys of this dialog go through the bar screens' routine, and so also act on the item adjusted last.
Key read_key_as_a_bar_would(IicStation& station) {
    const ItemTable& items = station.items;
    const int row = items.adjno < kGeometryItems ? items.adjno : items.adjport.at(items.barno);
    return data2keycheck(station, {.item = items.adjno, .row = bar_row(row)});
}

}  // namespace

void save_color(IicStation& station) {
    constexpr int kCompensatedHSize = 4;
    const Dialog dialog{
        station,
        {
            .frame{.outer = kTallFrame.outer, .inner{22, 12, 58, 14}, .cleared = kTallFrame.cleared},
            .title{{27, 10}, "<< SAVE COLOR & LUMINANCE >>"},
            .question{{23, 13}, " SAVE: Color -> SYS -> Comp. Hsize"},
            .hints{
                {{25, 15}, "< Data is **   ** saved yet >"},
                {{26, 16}, "'Y'   KEY: SAVE each Data"},
                {{26, 17}, "'ESC' KEY: Stop and Exit"},
            },
        }};
    station.console.print({37, 15}, kDialogTitle, "NOT");
    if (await_one_of(station.keyboard, {Key::Yes, Key::Esc}) == Key::Esc) {
        station.console.print({25, 18}, kDialogTitle, "Color & SYS data is NOT Saved");
        station.clock.delay(765ms);
        return;
    }
    station.link.wait_for_monitor();
    station.link.store(Vcp::StoreColor, 1, 150ms);
    station.link.store(Vcp::StoreSettings, 0, 150ms);
    station.link.store(Vcp::StoreSettings, kCompensatedHSize, 250ms);
}

void TV_mode(IicStation& station) {
    const Dialog dialog{station,
                        {
                            .frame = kTallFrame,
                            .title{{28, 10}, "<< TV MODE TRANSITION >>"},
                            .question{{25, 13}, " Do you want to set TV mode? "},
                            .hints{{{26, 16}, " YES: <ENTER>   NO: <ESC> "}},
                        }};
    Key key = mkeycheck(station.keyboard);
    for (; !ends_input(key); key = mkeycheck(station.keyboard)) station.clock.delay(500ms);
    station.link.wait_for_monitor();
    station.link.set_vcp(kTvMode, key == Key::Enter ? 1 : 0);
}

// Leaves the whole screen cleared, in the colours last used.
void wr_mode(IicStation& station) {
    {
        const Dialog dialog{station,
                            command_text(33, "<< Write MODE >>", " Do you want to Start Write_MODE ? ",
                                         "'Y' Key : You can start!!")};
        if (mkeycheck(station.keyboard) == Key::Yes) {
            show_progress(station, "7 Modes being written now !!");
            station.link.wait_for_monitor();
            station.link.send(host_frame(Command::WriteMemory, eeprom(0, 0x6C), Bytes(6, 0x01)));
            station.clock.delay(300ms);
        }
        station.link.send(
            host_frame(Command::WriteMemory, eeprom(3, 0x7B), Bytes{0x0A}));  // whatever the answer
    }
    station.console.clear(kWholeScreen, station.console.attribute());
}

void auto_keyfunc(IicStation& station) {
    constexpr Vcp kFullScanOn{0xE1};
    constexpr Vcp kFullScanOff{0x04};
    constexpr Vcp kModeInfo{0xE3};
    std::array options{
        Option{.label{one_based(25, 13), "FULL SCAN :"}, .on_cancel{kFullScanOff, 0}, .on_ok{kFullScanOn, 1}},
        Option{.label{one_based(25, 15), "MODE INFO :"}, .on_cancel{kModeInfo, 0}, .on_ok{kModeInfo, 1}},
    };

    const ClearOnExit area{station.console, one_based(21, 10, 56, 17)};
    box(station.console, kWhiteOnBlue, {21, 10, 55, 16});
    station.console.print(one_based(29, 17), kWhiteOnBlue, " SELECT: [<-] or [->] ");
    for (int row = 0;;) {
        Option& option = options.at(row);
        draw(station.console, options.at(1 - row));
        draw(station.console, option);

        const Key key = read_key_as_a_bar_would(station);
        if (ends_input(key)) return;
        if (key == Key::Up || key == Key::Down) row = 1 - row;
        if (key == Key::Left || key == Key::Right) {
            option.ok = key == Key::Right;
            const auto [code, value] = option.ok ? option.on_ok : option.on_cancel;
            station.link.set_vcp(code, value);
        }
    }
}

}  // namespace crt::iic
