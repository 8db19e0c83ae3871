// The routines of the first chassis that no menu reaches, each called on its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "procedures/dumps.h"
#include "procedures/erasing.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"
#include "procedures/spare_dialogs.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "screens/model_tables.h"

namespace crt::iic {
namespace {

using bench::Bench;
using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The routine runs on a station of the first chassis, with the sample model loaded, from go() on.
struct OnStation : Bench {
    explicit OnStation(std::function<void(IicStation&)> routine)
        : Bench{"iicalign-a"}, routine_(std::move(routine)) {
        with_sample_model();
    }

    Bench& go() { return call(routine_); }

    nanoseconds gap(int from, int to) const {
        const std::vector<bench::IicFrame> sent = monitor.sent();
        return sent.at(to).start - sent.at(from).start;
    }

    std::function<void(IicStation&)> routine_;
};

TEST(WrMode, WritesTheModesOnYAndTheSecondFrameWhateverTheAnswer) {
    OnStation yes{wr_mode};
    yes.go().press('y');
    EXPECT_TRUE(yes.terminal.showed("7 Modes being written now !!"));
    EXPECT_THAT(yes.frames(),
                ElementsAre("6E 50 8A 03 E8 A8 6C 01 01 01 01 01 01 9B", "6E 50 85 03 E8 AE 7B 0A 8F"));
    EXPECT_GE(yes.gap(0, 1), 300ms);

    OnStation no{wr_mode};
    no.go().press('n');
    EXPECT_THAT(no.frames(), ElementsAre("6E 50 85 03 E8 AE 7B 0A 8F"));

    // The whole screen is left in the colours of the last text, the progress line's.
    for (const Point at : {Point{0, 0}, Point{30, 12}, Point{79, 24}}) {
        EXPECT_EQ(yes.cell(at).glyph, ' ');
        EXPECT_EQ(yes.cell(at).attribute, blinking(kRedOnGrey)) << at.x << "," << at.y;
    }
}

TEST(TvMode, EnterSwitchesOnEscOffAndOtherKeysWait) {
    OnStation on{TV_mode};
    on.go();
    const nanoseconds before_x = on.timer.now();
    on.press('x', Enter);
    EXPECT_THAT(on.frames(), ElementsAre("6E 50 84 03 66 00 01 DE"));
    EXPECT_GE(on.monitor.sent().at(0).start - before_x, 500ms);

    OnStation off{TV_mode};
    off.go().press(Esc);
    EXPECT_THAT(off.frames(), ElementsAre("6E 50 84 03 66 00 00 DF"));
}

TEST(AutoKeyfunc, SendsTheChoiceOfEachRow) {
    OnStation on{auto_keyfunc};
    on.go().press(Right, Left, Down, Right, Esc);
    EXPECT_THAT(on.frames(),
                ElementsAre("6E 50 84 03 E1 00 01 59", "6E 50 84 03 04 00 00 BD", "6E 50 84 03 E3 00 01 5B"));
}

TEST(SaveColor, StoresColourSettingsAndHorizontalSizeOnY) {
    OnStation yes{save_color};
    yes.go().press('y');
    EXPECT_THAT(yes.frames(),
                ElementsAre("6E 50 84 03 EB 00 01 53", "6E 50 84 03 EC 00 00 55", "6E 50 84 03 EC 00 04 51"));
    EXPECT_GE(yes.gap(0, 1), 150ms);
    EXPECT_GE(yes.gap(1, 2), 150ms);

    OnStation esc{save_color};
    const nanoseconds before = esc.timer.now();
    esc.go().press(Esc);
    EXPECT_THAT(esc.frames(), IsEmpty());
    EXPECT_TRUE(esc.terminal.showed("Color & SYS data is NOT Saved"));
    EXPECT_GE(esc.timer.now() - before, 765ms);
}

TEST(UserClr, ErasesTheUserModes) {
    OnStation on{user_clr};
    on.go().press('Y');
    EXPECT_THAT(on.frames(), ElementsAre("6E 50 84 03 E4 00 01 5C"));
}

TEST(InitEep, FillsTheChosenPagesWithFf) {
    OnStation third{[](IicStation& station) { init_eep(station, kInitializePages); }};
    third.go().press('3');
    const std::vector<std::string> frames = third.frames();
    ASSERT_THAT(frames, SizeIs(16));
    EXPECT_EQ(frames.front(), "6E 50 94 03 E8 AC 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF ED");
    EXPECT_EQ(frames.back(), "6E 50 94 03 E8 AC F0 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 1D");
    EXPECT_EQ(third.monitor.mcu.memories[0xAC][0x42], 0xFF);

    OnStation all{[](IicStation& station) { init_eep(station, kInitializePages); }};
    all.go().press('a');
    EXPECT_THAT(all.frames(), SizeIs(64));

    OnStation none{[](IicStation& station) { init_eep(station, kInitializePages); }};
    none.go().press('x');
    EXPECT_THAT(none.frames(), IsEmpty());
}

// Only the first mode has to be a working one.
TEST(FosDef, SendsTheModesFromTheOneAskedForUpToFourteen) {
    OnStation from_eight{[](IicStation& station) {
        fos_def(station, kModePrompt);
        EXPECT_EQ(station.mode_no, 15);
    }};
    from_eight.go().press(Backspace, '8', Enter);
    ASSERT_THAT(from_eight.frames(), SizeIs(7));
    EXPECT_EQ(from_eight.frames()[0], "6E 50 8E 03 E8 A8 90 30 0B 3C 00 40 40 40 40 40 40 64");
    EXPECT_TRUE(from_eight.terminal.showed(" Data transmission OK! "));
}

TEST(FosDef, FromModeOneAndFromBeyondFourteen) {
    OnStation one{[](IicStation& station) {
        station.mode_no = 14;
        fos_def(station, kModePrompt);
    }};
    one.edit_model([](SFD& record) { record.MData(13).Work() = 1; });
    one.go().press(Enter);
    EXPECT_THAT(one.frames(), SizeIs(1));

    OnStation beyond{[](IicStation& station) {
        station.mode_no = 15;
        fos_def(station, kModePrompt);
        EXPECT_EQ(station.mode_no, 15);
    }};
    beyond.edit_model([](SFD& record) { record.MData(14).Work() = 1; });
    beyond.go().press(Enter);
    EXPECT_THAT(beyond.frames(), IsEmpty());
}

TEST(FosDef, RoundsTheVerticalFrequencyAndSumsTheGeometryToAByte) {
    struct Case {
        float hertz;
        Byte sent;
    };
    for (const Case& rounding : {Case{59.94F, 60}, Case{60.48F, 60}, Case{60.50F, 61}, Case{60.49F, 61}}) {
        OnStation on{[](IicStation& station) {
            station.mode_no = 3;
            fos_def(station, kModePrompt);
        }};
        on.edit_model([&](SFD& record) {
            record.MData(2).set_Frequency(Mode_Save::kVertical, rounding.hertz);
            record.Cal_Mnt(0, 0).set(250);
            record.Cal_Mnt(2, 0).set(10);
        });
        on.go().press(Enter);
        ASSERT_THAT(on.frames(), SizeIs(12));
        const bench::IicFrame frame = on.monitor.sent().front();
        EXPECT_EQ(frame.bytes.at(9), rounding.sent) << rounding.hertz;
        EXPECT_EQ(frame.bytes.at(11), 4);
    }
}

TEST(FosDef, TakesAnyBitPatternAsAFrequency) {
    OnStation on{[](IicStation& station) {
        station.mode_no = 1;
        fos_def(station, kModePrompt);
    }};
    on.edit_model([](SFD& record) {
        for (int i = 2; i < 10; ++i) record.MData(0).address_byte(i) = 0xFF;  // two NaNs
    });
    on.go().press(Enter);
    ASSERT_THAT(on.frames(), SizeIs(14));
    EXPECT_EQ(on.frames()[0], "6E 50 8E 03 E8 A8 20 00 00 00 00 40 40 40 40 40 40 D3");
}

TEST(FosDef, StopsAtARefusedByte) {
    OnStation on{[](IicStation& station) { fos_def(station, kModePrompt); }};
    on.monitor.refuses = [](const bench::IicFrame& frame, int index) {
        return index == 8 && frame.bytes[6] == 0x30;
    };
    on.go().press(Enter);
    EXPECT_THAT(on.frames(), ElementsAre(StartsWith("6E 50 8E 03 E8 A8 20"), "6E 50 8E 03 E8 A8 30 25 1B"));
    EXPECT_TRUE(on.terminal.showed(" Data transmission ERROR! Please check your system!"));
}

TEST(Kx4TwoAb, WritesTheIdentificationVendorFirstAndReadsItBack) {
    OnStation on{kx4_2ab};
    on.go();
    const std::vector<std::string> frames = on.frames();
    ASSERT_THAT(frames, SizeIs(3));
    EXPECT_EQ(frames[0], "6E 50 94 03 E8 AC F0 42 45 4E 43 48 20 20 20 43 52 54 2D 31 37 20 20 11");
    EXPECT_EQ(frames[1], "6E 50 84 03 E7 AC F0 02");
    EXPECT_TRUE(on.find("Manufacture ID Write OK !!"));
}

TEST(Kx4TwoAb, CountsTheBytesThatCameBackOtherwise) {
    OnStation on{kx4_2ab};
    on.monitor.mcu.ignores_writes = true;
    for (int i = 0; i < 16; ++i) on.monitor.mcu.memories[0xAC][0xF0 + i] = "BENCH   CRT-17  "[i];
    for (const int differing : {1, 6, 9}) on.monitor.mcu.memories[0xAC][0xF0 + differing] = '?';
    on.go();
    EXPECT_THAT(on.row(14), HasSubstr("Error bytes =   3"));
}

TEST(Dumps, ReadFourBlocksOfTheEepromAndShowThemInTwoHalves) {
    OnStation on{kx4_eeprom1};
    on.monitor.mcu.memories[0xAA][0xF1] = 0x5A;
    on.go();
    EXPECT_THAT(on.frames(),
                ElementsAre("6E 50 84 03 E7 A8 00 F6", StartsWith("6F "), "6E 50 84 03 E7 A8 80 76",
                            StartsWith("6F "), "6E 50 84 03 E7 AA 00 F4", StartsWith("6F "),
                            "6E 50 84 03 E7 AA 80 74", StartsWith("6F ")));
    EXPECT_THAT(on.row(6), HasSubstr("000:"));
    EXPECT_THAT(on.row(6), HasSubstr("100:"));
    EXPECT_THAT(on.row(21), HasSubstr("0F0:"));
    EXPECT_THAT(on.row(21), HasSubstr("1F0:005A"));
}

TEST(Dumps, ReadTheRamInTwoBlocks) {
    OnStation on{[](IicStation& station) { kx4_ramdata(station, {}); }};
    on.go();
    EXPECT_THAT(on.frames(), ElementsAre("6E 50 84 03 E6 00 00 5F", StartsWith("6F "),
                                         "6E 50 84 03 E6 7F 00 20", StartsWith("6F ")));
}

TEST(Ddc2421, WritesTheEdidStraightIntoTheEepromAndShowsItsSum) {
    OnStation on{write_2421};
    on.go();
    EXPECT_EQ(on.monitor.ddc.contents[0], 0x00);
    EXPECT_EQ(on.monitor.ddc.contents[1], 0xFF);
    EXPECT_EQ(on.monitor.ddc.contents[8], 0x08);
    EXPECT_THAT(on.row(20), HasSubstr("chksum = 00"));
}

TEST(Ddc2421, ReadComparesWithTheModel) {
    OnStation same{read_2421};
    const SFD sample = bench::sample_record(kLayout1253);
    std::ranges::copy(SFD{sample}.DDC_Data(), same.monitor.ddc.contents.begin());
    same.go();
    EXPECT_THAT(same.row(20), HasSubstr(" O.K "));

    OnStation other{read_2421};
    other.go();
    EXPECT_THAT(other.row(20), HasSubstr(" N.G "));
}

TEST(SysInfo, StoresTheTableOnF10AndLeavesItOnEscY) {
    OnStation stored{[](IicStation& station) { sys_info(station, kSystemRows, kEditable); }};
    stored.go().press(Enter, '7', 'F', Enter, F10);
    EXPECT_EQ(stored.model().Sys_Data(0, 0), 0x7F);

    OnStation left{[](IicStation& station) { sys_info(station, kSystemRows, kEditable); }};
    left.go().press(Enter, '7', 'F', Enter, Esc, 'n');
    EXPECT_FALSE(left.ended());
    left.press(Esc, 'y');
    EXPECT_TRUE(left.ended());
    EXPECT_EQ(left.model().Sys_Data(0, 0), 0x00);
}

}  // namespace
}  // namespace crt::iic
