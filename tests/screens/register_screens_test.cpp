// The live register screens and the register tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "platform/text.h"
#include "screens/register_control.h"
#include "screens/register_tables.h"

namespace crt::iic {
namespace {

using bench::Bench;
using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> frames_of(Bench& bench, std::initializer_list<bench::Press> keys) {
    bench.monitor.frames.clear();
    bench.press(keys);
    return bench.frames();
}

// The sample's registers have the sub-addresses 0 to 21, maximum 3Fh and default 20h; here register 1 has
// the maximum 21h, and register 3 the maximum 5 and the default 4.
struct SyncControl : ::testing::Test {
    SyncControl() {
        bench.with_sample_model().edit_model([](SFD& record) {
            record.QJ_Data()[0] = 0x05;
            record.QJ_Data()[1] = 0x11;
            record.QJSYNC_Data(SFD::kRegisterMaximumRow, 1) = 0x21;
            record.QJSYNC_Data(SFD::kRegisterMaximumRow, 3) = 0x05;
            record.QJSYNC_Data(SFD::kDefaultRow, 3) = 0x04;
            record.QJSYNC_Data(SFD::kDefaultRow, 21) = 0x09;
        });
        bench.choose("  COMMAND  ", "  uPC1884   ");
    }

    std::string sub_address() const { return bench.row(12).substr(27, 2); }
    std::string data() const { return bench.row(13).substr(27, 2); }

    Bench bench{"iicalign-b"};
};

// The data cell shows the default of the register looked up, and that is the value that goes out.
TEST_F(SyncControl, HoldsTheDefaultThatItShows) {
    EXPECT_THAT(bench.row(10), HasSubstr("QJSYNC Control \xB3Value"));
    EXPECT_EQ(sub_address(), "05");
    EXPECT_EQ(bench.row(12).substr(32, 9), "Trapezoid");
    EXPECT_EQ(data(), "20");
    EXPECT_EQ(bench.row(13).substr(32, 13), "MAX Value: 3F");
    EXPECT_THAT(frames_of(bench, {Tab}), ElementsAre("6E 50 84 03 EF 05 20 73"));
    EXPECT_EQ(bench.model().QJ_Data()[1], 0x20);
}

// Left and Right on the sub-address start from register 0, whatever was loaded, and send nothing.
TEST_F(SyncControl, StepsTheRegisterFromTheFirstAndWrapsTheDataAtItsMaximum) {
    EXPECT_THAT(frames_of(bench, {Right}), IsEmpty());
    EXPECT_EQ(sub_address(), "01");
    EXPECT_THAT(bench.row(12), HasSubstr("Horizontal Size"));
    EXPECT_THAT(frames_of(bench, {Down, Right, Right, Left, Left}),
                ElementsAre("6E 50 84 03 EF 01 21 76", "6E 50 84 03 EF 01 00 57", "6E 50 84 03 EF 01 21 76",
                            "6E 50 84 03 EF 01 20 77"));
}

// A typed sub-address is looked up: its default becomes the data, and its maximum bounds the steps.
TEST_F(SyncControl, TakesTheDefaultAndMaximumOfATypedSubAddress) {
    bench.press(Right, Enter, '0', '3', Enter);
    EXPECT_EQ(data(), "04");
    EXPECT_THAT(frames_of(bench, {Down, Right, Right}),
                ElementsAre("6E 50 84 03 EF 03 05 50", "6E 50 84 03 EF 03 00 55"));

    bench.press(Up, Enter, '7', '7', Enter);
    EXPECT_EQ(bench.row(12).substr(32, 23), "Unsupported Function !!");
    EXPECT_THAT(bench.row(13), Not(HasSubstr("MAX Value")));
    EXPECT_EQ(data(), "09");
    EXPECT_THAT(frames_of(bench, {Down, Right}), ElementsAre("6E 50 84 03 EF 77 0A 2B"));
}

TEST_F(SyncControl, TabStoresAnUnacknowledgedPairAndEscStoresNothing) {
    bench.monitor.refuses = [](const bench::IicFrame&, int index) { return index == 6; };
    bench.press(Down, Right, Tab);
    EXPECT_EQ(bench.model().QJ_Data()[1], 0x21);
    bench.press(Right, Esc);
    EXPECT_EQ(bench.model().QJ_Data()[1], 0x21);
    EXPECT_FALSE(bench.find("QJSYNC Control"));
}

struct OnStationA : Bench {
    explicit OnStationA(std::function<void(IicStation&)> routine) : Bench{"iicalign-a"} {
        with_sample_model();
        call(std::move(routine));
    }
};

TEST(CtrlTda4856, SendsEachStepThroughTheMicrocontroller) {
    OnStationA bench{ctrl_tda4856};
    EXPECT_THAT(bench.row(10), HasSubstr("Control Device \xB3Value"));
    EXPECT_THAT(frames_of(bench, {Down, Right, Tab}),
                ElementsAre("6E 50 85 03 E8 8C 00 21 FD", "6E 50 85 03 E8 8C 00 21 FD"));
    EXPECT_EQ(bench.model().QJ_Data()[1], 0x21);
    bench.press(Esc);
    EXPECT_TRUE(bench.ended());
}

// The device address comes first; Enter on the data sends at once, and the steps do not touch the data.
TEST(CtrlPreAmp, SendsToTheTypedDevice) {
    OnStationA bench{ctrl_preAmp};
    EXPECT_EQ(bench.row(10).substr(27, 2), "88");
    bench.press('8', 'a', Enter);
    EXPECT_THAT(frames_of(bench, {Down, Enter, '4', '2', Enter}), ElementsAre("6E 50 85 03 E8 8A 00 42 98"));
    EXPECT_THAT(frames_of(bench, {Up, Right}), IsEmpty());
    EXPECT_EQ(bench.row(12).substr(27, 2), "01");
    EXPECT_EQ(bench.row(12).substr(32, 20), blanks(20));
    EXPECT_EQ(bench.row(13).substr(27, 2), "42");
}

// The loaded sub-address is register 5's, whose maximum bounds the steps, though Left and Right on the
// sub-address would start from register 0.
TEST(CtrlPreAmp, WrapsTheDataAtTheMaximumOfTheShownRegister) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().edit_model([](SFD& record) {
        record.QJ_Data()[0] = 0x05;
        record.QJ_Data()[1] = 0x03;
        record.Video_Data(SFD::kRegisterMaximumRow, 5) = 0x03;
    });
    bench.call(ctrl_preAmp).press('8', '8', Enter);
    EXPECT_THAT(frames_of(bench, {Down, Right, Left}),
                ElementsAre("6E 50 85 03 E8 88 05 00 DD", "6E 50 85 03 E8 88 05 03 DE"));
}

struct RegisterTable {
    std::function<void(IicStation&)> routine;
    std::string_view header;
    Byte& (SFD::*registers)(int, int);
};

// Each edit beeps; the cursor stops at the top and bottom and wraps at the sides.
TEST(RegisterTables, EditBothBlocksAndStoreOnF10) {
    for (const RegisterTable& table : {RegisterTable{TDA4856_info, "VLIN", &SFD::QJSYNC_Data},
                                       RegisterTable{M52742_info, "Ft11", &SFD::Video_Data}}) {
        OnStationA bench{table.routine};
        EXPECT_THAT(bench.row(7), HasSubstr(table.header));
        bench.press(Up, Down, Down, Down, Down, Down, Down, Left, Enter, '5', 'a', Enter);
        EXPECT_EQ(bench.terminal.bells(), 1);
        bench.press(F10);
        EXPECT_TRUE(bench.ended());
        SFD record = bench.model();
        EXPECT_EQ((record.*table.registers)(2, 21), 0x5A) << table.header;
    }
}

TEST(QjInfo, NamesTheSyncProcessorsRegisters) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().choose("   EDIT    ", " QJSYNC INFO");
    EXPECT_THAT(bench.row(7), HasSubstr("DUTY"));
    EXPECT_THAT(bench.row(15), HasSubstr("EW12"));
    bench.press(Enter, '7', Enter, Esc, 'y');
    EXPECT_EQ(bench.model().QJSYNC_Data(0, 0), 0x00);
}

}  // namespace
}  // namespace crt::iic
