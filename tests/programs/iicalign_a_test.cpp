// iicalign-a as a technician uses it: through its menus, with the sample model on the disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr int kSaveAdjData = 1223;

struct IicalignA : ::testing::Test {
    IicalignA() { bench.with_sample_model(); }

    // Frames sent from now on.
    void forget_frames() { bench.monitor.frames.clear(); }
    std::vector<std::string> frames() { return bench.frames(); }
    // Between the starts of two of the frames that frames() lists.
    nanoseconds gap(int from, int to) {
        const std::vector<IicFrame> sent = bench.monitor.sent();
        return sent.at(to).start - sent.at(from).start;
    }
    SFD model() { return bench.model(); }

    Bench bench{"iicalign-a"};
};

TEST_F(IicalignA, StartsOnTheMenuBarWithTheModelOfTheWorkFile) {
    bench.start();
    EXPECT_THAT(bench.row(0), HasSubstr("<< IIC ADJUSTMENT  PROGRAM :   BENCH.DAT  >>"));
    EXPECT_THAT(bench.row(2),
                HasSubstr(" DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        QUIT "));
    EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :  Arrow or Space"));
}

TEST_F(IicalignA, HotKeysOfTheBarAndOfAPullDown) {
    bench.press('e');
    EXPECT_THAT(bench.row(4), HasSubstr("PRESET START"));
    bench.press(Esc, 'q');
    EXPECT_THAT(bench.row(4), HasSubstr(" MODEL SEL. "));
    bench.press(Esc, 'd', 'a');  // beyond the three items of DIST. ADJ
    EXPECT_THAT(bench.row(4), HasSubstr(" FOS.  ADJ "));
    EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :"));
}

TEST_F(IicalignA, LeftAndRightOpenThePullDownBeside) {
    bench.press(Enter, Right);
    EXPECT_THAT(bench.row(4), HasSubstr(" DRIVE ADJ "));
    bench.press(Left, Left);
    EXPECT_THAT(bench.row(4), HasSubstr("  QUIT  "));
}

TEST_F(IicalignA, QuitAsksAndEndsWithExitCodeOne) {
    bench.choose("   QUIT    ", "  QUIT  ");
    EXPECT_THAT(bench.row(23), HasSubstr("Exit : "));
    EXPECT_TRUE(bench.find("<< EXIT ADJUSTMENT >>"));
    bench.press('n');
    EXPECT_FALSE(bench.ended());
    bench.press(Esc);
    EXPECT_FALSE(bench.find("<< EXIT ADJUSTMENT >>"));
    bench.choose("   QUIT    ", "  QUIT  ").press('y');
    ASSERT_TRUE(bench.ended());
    EXPECT_EQ(bench.exit_code(), 1);
}

TEST_F(IicalignA, FosSendsOnEveryPassAndStoresModeOne) {
    bench.edit_model([](SFD& record) {
        for (int item = 0; item < 6; ++item) record.ADJ_Data(0, item) = static_cast<Byte>(0x20 + item);
        record.SaveADJData(0) = 10;
    });
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ");
    EXPECT_THAT(bench.row(17), HasSubstr("Input Mode NO. for Adjust :"));
    forget_frames();
    bench.press(Enter);  // mode 1
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 20 00 0A 93"));

    bench.press(Right);  // the two halves of the key, each a pass
    EXPECT_THAT(frames(),
                ElementsAre("6E 50 84 03 20 00 0A 93", "6E 50 84 03 20 00 0A 93", "6E 50 84 03 20 00 0B 92"));
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EA 00 00 53"));
    EXPECT_EQ(model().SaveADJData(0), 11);
    EXPECT_EQ(model().Cal_Mnt(0, 0).get(), 11);
    EXPECT_EQ(bench.cell({50, 10}).attribute, kBlackOnGrey);  // the area is cleared
}

TEST_F(IicalignA, FosInAnotherModeStoresOnlyInTheMonitor) {
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '3', Enter, Right);
    const int writes = bench.disk.writes();
    bench.press(Enter);
    EXPECT_EQ(frames().back(), "6E 50 84 03 EA 00 00 53");
    EXPECT_EQ(bench.disk.writes(), writes + 1);
    EXPECT_EQ(model().SaveADJData(0), 64);
    EXPECT_EQ(model().Cal_Mnt(0, 0).get(), 64);
}

TEST_F(IicalignA, FosRefusesAModeThatIsNotWorking) {
    for (const char* mode : {"9", "31", "99"}) {
        Bench other{"iicalign-a"};
        other.with_sample_model()
            .choose(" DIST. ADJ ", " FOS.  ADJ ")
            .press(Backspace)
            .type(mode)
            .press(Enter);
        EXPECT_TRUE(other.terminal.showed(" This mode is not working. Please check Mode Info. ")) << mode;
        EXPECT_THAT(other.frames(), IsEmpty()) << mode;
    }
}

TEST_F(IicalignA, FosLeavesOnEscAtThePrompt) {
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Esc);
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_FALSE(bench.find("<< FOS  ADJUSTMENT >>"));
}

TEST_F(IicalignA, BalanceStoresItsSettings) {
    bench.edit_model([](SFD& record) { record.ADJ_Data(0, 7) = 0x27; });
    bench.choose(" DIST. ADJ ", " BALANCE   ").press(Down, PgUp);
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EC 00 00 55"));
    EXPECT_EQ(model().SaveADJData(7), 74);
}

TEST_F(IicalignA, DriveSendsOnValueKeysOnlyAndStoresOnEnter) {
    bench.edit_model([](SFD& record) {
        record.ADJ_Data(0, 15) = 0x1F;
        record.SaveADJData(15) = 0x40;
    });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Enter);
    forget_frames();
    bench.press(Down, Up, Right, Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 1F 00 41 E7", "6E 50 84 03 EB 00 01 53"));
    EXPECT_EQ(model().SaveADJData(15), 0x41);
}

TEST_F(IicalignA, DriveAfterEscAtThePromptStoresColourZero) {
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Esc);
    EXPECT_TRUE(bench.find("<< DRIVE ADJUSTMENT >>"));
    bench.press(Enter);
    EXPECT_EQ(frames().back(), "6E 50 84 03 EB 00 00 52");
}

TEST_F(IicalignA, BiasStoresTheColourThenTheSettings) {
    bench.choose(" COLOR ADJ ", " BIAS  ADJ ").press(Backspace, '2', Enter);
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EB 00 02 50", "6E 50 84 03 EC 00 00 55"));
    EXPECT_GE(gap(0, 1), 250ms);
}

TEST_F(IicalignA, BiasHighlightsOnlyTheSelectedRowAfterAWrap) {
    bench.choose(" COLOR ADJ ", " BIAS  ADJ ").press(Enter, Up);
    const Attribute value_of_row = [&](int row) { return bench.cell({37, 8 + 2 * row}).attribute; }(4);
    EXPECT_EQ(value_of_row.foreground, Color::White);
    for (const int row : {0, 3})
        EXPECT_EQ(bench.cell({37, 8 + 2 * row}).attribute.foreground, Color::Grey) << row;
}

TEST_F(IicalignA, LuminanceStoresTheSettings) {
    bench.choose(" COLOR ADJ ", " LUMINANCE ").press(Home);
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EC 00 00 55"));
    EXPECT_EQ(model().SaveADJData(12), 0);
}

TEST_F(IicalignA, PresetStartWritesTheFlagAndRepeatsTheStartUntilAcknowledged) {
    int refusals = 2;
    bench.monitor.refuses = [&](const IicFrame& frame, int index) {
        return index == 4 && frame.bytes[4] == 0xE0 && refusals-- > 0;
    };
    bench.choose("  COMMAND  ", "PRESET START").press('y');
    EXPECT_THAT(frames(),
                ElementsAre("6E 50 85 03 E8 AC 8A 94 E2", "6E 50 84 03 38 00 94 15",
                            "6E 50 84 03 E0 00 00 B9", "6E 50 84 03 E0 00 00 B9", "6E 50 84 03 E0 00 00 59"));
    EXPECT_GE(gap(0, 1), 100ms);
    EXPECT_EQ(bench.monitor.mcu.memories[0xAC][0x8A], 0x94);
}

TEST_F(IicalignA, CommandsSendNothingOnNOrEsc) {
    for (const char* item : {"PRESET START", "PRESET EXIT ", "  DEGAUSS   "}) {
        for (const KeyWord key : {printing_key('n'), Esc}) {
            Bench other{"iicalign-a"};
            other.with_sample_model().choose("  COMMAND  ", item).press(key);
            EXPECT_THAT(other.frames(), IsEmpty()) << item;
            EXPECT_EQ(other.cell({30, 12}).attribute, kBlackOnGrey) << item;
        }
    }
}

TEST_F(IicalignA, PresetExitOnLowerCaseY) {
    bench.choose("  COMMAND  ", "PRESET EXIT ").press('y');
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 E2 00 00 5B"));
}

TEST_F(IicalignA, SelfRasterWritesItsFlag) {
    bench.choose("  COMMAND  ", "SELF RASTER ").press('n');
    EXPECT_THAT(frames(), ElementsAre("6E 50 85 03 E8 AE 7A FF 7B"));
    bench.choose("  COMMAND  ", "SELF RASTER ").press('y');
    EXPECT_EQ(frames().back(), "6E 50 85 03 E8 AE 7A 00 84");
    EXPECT_EQ(bench.monitor.mcu.memories[0xAE][0x7A], 0x00);
}

TEST_F(IicalignA, SelfRasterSaysSoWhenTheMonitorRefuses) {
    bench.monitor.refuses = [](const IicFrame&, int index) { return index == 5; };
    bench.choose("  COMMAND  ", "SELF RASTER ").press('y');
    EXPECT_TRUE(bench.terminal.showed(" Data transmission ERROR! Please check your system!"));
    EXPECT_THAT(frames(), ElementsAre("6E 50 85 03 E8 AE"));
}

TEST_F(IicalignA, DegaussReportsWhetherTheMonitorTookIt) {
    bench.choose("  COMMAND  ", "  DEGAUSS   ").press('y');
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 00 00 00 B9"));

    Bench refused{"iicalign-a"};
    refused.with_sample_model();
    refused.monitor.refuses = [](const IicFrame&, int index) { return index == 4; };
    refused.choose("  COMMAND  ", "  DEGAUSS   ");
    refused.run_for(0ms);
    refused.press('y');
    EXPECT_THAT(refused.frames(), ElementsAre("6E 50 84 03 00 00 00 B9"));
}

TEST_F(IicalignA, EepromAllClearRepeatsUntilAcknowledged) {
    bench.choose("  EEPROM   ", " ALL  CLEAR ");
    EXPECT_THAT(bench.row(23), HasSubstr("Run : "));
    bench.press('y');
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 E4 00 00 5D"));
}

TEST_F(IicalignA, WriteEdidWritesEightFramesReadsBackAndSaysOk) {
    bench.choose("  EEPROM   ", " Write EDID ");
    const std::vector<std::string> sent = frames();
    ASSERT_EQ(sent.size(), 10U);
    for (int block = 0; block < 8; ++block) {
        EXPECT_THAT(sent[block], StartsWith("6E 50 94 03 E8 AE " + std::string{"89ABCDEF"}.substr(block, 1)))
            << block;
    }
    EXPECT_THAT(sent[0], StartsWith("6E 50 94 03 E8 AE 80 00 FF FF FF FF FF FF 00"));
    EXPECT_EQ(sent[8], "6E 50 84 03 E7 AE 80 70");
    EXPECT_THAT(sent[9], StartsWith("6F 00 FF FF FF FF FF FF 00"));
    EXPECT_GE(gap(8, 9), 100ms);
    for (int block = 1; block < 8; ++block) EXPECT_GE(gap(block - 1, block), 50ms) << block;
    EXPECT_THAT(bench.row(19), HasSubstr("EDID Write OK !!"));
    bench.press(Enter);
    EXPECT_FALSE(bench.find("EDID Write OK !!"));
}

TEST_F(IicalignA, WriteEdidCountsTheBytesThatCameBackOtherwise) {
    bench.monitor.mcu.ignores_writes = true;
    bench.choose("  EEPROM   ", " Write EDID ");
    EXPECT_THAT(bench.row(19), HasSubstr("Error bytes ="));
}

TEST_F(IicalignA, ModelSelectLoadsTheChosenModelAndNamesIt) {
    SFD other = sample_record(kLayout1253);
    other.SaveADJData(0) = 99;
    bench.disk.put("XY.SFD", {reinterpret_cast<const char*>(other.bytes().data()), other.bytes().size()});
    bench.choose("   EDIT    ", " MODEL SEL. ");
    EXPECT_TRUE(bench.find(" File View "));
    bench.press(Down, Enter);
    EXPECT_EQ(bench.file("MNT.WRK"), "XY.DAT");
    EXPECT_THAT(bench.row(0), HasSubstr("XY.DAT"));
    bench.choose(" COLOR ADJ ", " LUMINANCE ").press(Enter);
    EXPECT_EQ(bench.model("XY.SFD").SaveADJData(0), 99);
}

TEST_F(IicalignA, EdidInfoShowsAfterTwoKeysAndStoresWithTheChecksum) {
    bench.edit_model([](SFD& record) { record.DDC_Data()[127] = 0x00; });
    bench.choose("   EDIT    ", " EDID  INFO ");
    bench.press(Esc);  // swallowed
    EXPECT_FALSE(bench.find(" Don't save and Exit ? "));
    bench.press(F10);  // swallowed too
    EXPECT_TRUE(bench.find("EDID"));
    bench.press(Enter, 'A', 'B', Enter, F10);
    SFD record = model();
    EXPECT_EQ(record.DDC_Data()[0], 0xAB);
    int sum = 0;
    for (const Byte byte : record.DDC_Data()) sum += byte;
    EXPECT_EQ(sum % 256, 0);
}

}  // namespace
}  // namespace crt::bench
