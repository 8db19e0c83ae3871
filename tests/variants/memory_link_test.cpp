/*
 * Checks how adjustment values become frames to the monitor's memory, and how long the senders
 * wait after them. A test puts addresses and flags in the record and working values in adjdat,
 * calls a sender, and compares the frames on the simulated bus with the expected bytes. The pauses
 * are read from the bench's timer, so they must be checked before a later call moves it on. One
 * station serves both sets of chassis rows, i and k, because the senders take the rows as an
 * argument.
 */
#include "variants/iicalign-ik/memory_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "bench/bench.h"
#include "programs/catalog.h"
#include "programs/iicalign_i.h"
#include "variants/iicalign-ik/adjustments.h"
#include "variants/iicalign-ik/data_screens.h"

namespace crt::iicalign_ik {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;

// Starts from the rows of i and changes what sets k apart: no sub-contrast item to raise, other
// pauses, and another flag for the second copy of a mode.
Chassis rows_of_k() {
    Chassis rows = programs::iicalign_i_rows();
    rows.sub_contrast_item = std::nullopt;
    rows.pauses = {.mode_frame = 200ms, .mode_step = 50ms, .color_frame = 100ms, .color_store = 100ms};
    // A pointer to a member, so the rows themselves name the flag to test. Here it is Work; with
    // the rows of i the copy follows Fac_Usr.
    rows.second_copy_if = &Mode_Save::Work;
    return rows;
}

// The senders on a station of iicalign-i, without the program around them.
struct LinkBench {
    const Chassis& i = programs::iicalign_i_rows();
    const Chassis k = rows_of_k();
    bench::Bench bench{"iicalign-i"};
    // Members are built in the order they are declared: the station needs the hardware of the
    // bench above it, and record below refers into the station.
    IicStation station{bench.hardware(), programs::iicalign_i_chassis()};
    SFD& record = station.FDATA;

    std::vector<std::string> frames() const { return bench.frames(); }

    // From the start of the last frame to now: the pause after it, and the frame's own bus time of a
    // millisecond or so.
    nanoseconds since_last_frame() const { return bench.timer.now() - bench.monitor.sent().back().start; }
};

// Checks the last frame only. The window of 2 ms above the pause leaves room for the frame's own
// time on the bus.
void expect_pause(const LinkBench& on, milliseconds pause) {
    EXPECT_GE(on.since_last_frame(), pause);
    EXPECT_LT(on.since_last_frame(), pause + 2ms);
}

// A plain item, value 10h, at an address whose low byte is this.
struct SignedPlace {
    Byte address_low;
    Byte sent;
};

TEST(MemoryValue, AddsEightyHexAtTheSignedPlaces) {
    // The values on both sides of each edge: E0h to E4h and F0h to F3h add 80h, so 10h becomes
    // 90h, while DFh, E5h, EFh and F4h leave it at 10h.
    const SignedPlace places[] = {{0xDF, 0x10}, {0xE0, 0x90}, {0xE4, 0x90}, {0xE5, 0x10},
                                  {0xEF, 0x10}, {0xF0, 0x90}, {0xF3, 0x90}, {0xF4, 0x10}};
    LinkBench on;
    for (const SignedPlace place : places) {
        on.record.ADJ_Data(kAddressLow, 3) = place.address_low;
        EXPECT_EQ(memory_value(on.record, on.i, 3, 0x10), place.sent) << int{place.address_low};
        EXPECT_EQ(memory_value(on.record, on.k, 3, 0x10), place.sent) << int{place.address_low};
    }
    // The loop has left the address at F4h, where nothing is added, so this shows only the cut to
    // the low byte: 1AEh becomes AEh.
    EXPECT_EQ(memory_value(on.record, on.i, 3, 0x1AE), 0xAE);
}

TEST(MemoryValue, RaisesTheSubContrastOfIAndComplementsAnInvertedItemWithinItsMaximum) {
    struct Case {
        bool k;
        int item;
        Byte invert;
        Byte address_low;
        Byte sent;
    };
    // On i, item 10 is raised by 80h to 90h; at F1h the signed place adds 80h again, and 110h is
    // cut to 10h. An inverted item is sent as maximum less value, 7Fh - 10h = 6Fh, for a flag of 1
    // or 9 alike, and then gets only the signed place's 80h, as in EFh. Item 10 has no raise once
    // it is inverted, nor on k.
    const Case cases[] = {
        {.k = false, .item = 10, .invert = 0, .address_low = 0x12, .sent = 0x90},
        {.k = false, .item = 10, .invert = 0, .address_low = 0xF1, .sent = 0x10},
        {.k = false, .item = 10, .invert = 1, .address_low = 0x12, .sent = 0x6F},
        {.k = false, .item = 3, .invert = 9, .address_low = 0x12, .sent = 0x6F},
        {.k = false, .item = 3, .invert = 1, .address_low = 0xE0, .sent = 0xEF},
        {.k = true, .item = 10, .invert = 0, .address_low = 0x12, .sent = 0x10},
        {.k = true, .item = 10, .invert = 0, .address_low = 0xF1, .sent = 0x90},
    };
    LinkBench on;
    for (const Case& c : cases) {
        on.record.ADJ_Data(kInvert, c.item) = c.invert;
        on.record.ADJ_Data(SFD::kMaximumRow, c.item) = 0x7F;
        on.record.ADJ_Data(kAddressLow, c.item) = c.address_low;
        EXPECT_EQ(memory_value(on.record, c.k ? on.k : on.i, c.item, 0x10), c.sent)
            << "item " << c.item << " at " << int{c.address_low} << (c.k ? " on k" : " on i");
    }
}

TEST(Mntdataout, WritesTheValueAtTheItemsAddressThenWaitsTenMilliseconds) {
    LinkBench on;
    on.record.ADJ_Data(kAddressHigh, 10) = 0x01;
    on.record.ADJ_Data(kAddressLow, 10) = 0x12;
    on.station.items.adjdat[10] = 0x10;
    mntdataout(on.station, on.i, 10);
    // 04 counts the bytes from B1 to the value, and the last byte is the exclusive or of all
    // before it. The working value 10h goes out as 90h because item 10 is the sub-contrast of i.
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 04 B1 01 12 90 5B"));
    expect_pause(on, 10ms);
}

TEST(Senders, PutTheirFramesOnTheBusAndPauseAfterEach) {
    LinkBench on;
    // Only the low byte of 156h fits the frame, so 56h is sent.
    byte_write(on.station, {0x12, 0x34}, 0x156);
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 04 B1 12 34 56 A8"));
    expect_pause(on, 20ms);

    on.bench.monitor.frames.clear();
    // The 4 is the number of zero bytes: with B1 and the two address bytes the length is 7.
    clear(on.station, 4, {0x12, 0x34});
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 07 B1 12 34 00 00 00 00 FD"));
    expect_pause(on, 200ms);

    on.bench.monitor.frames.clear();
    on.station.items.adjdat[7] = 1;
    on.station.items.adjdat[8] = 2;
    on.station.items.adjdat[9] = 3;
    color_write(on.station, on.i, {0x20, 0x30});
    color_write(on.station, on.k, {0x20, 0x30});
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 06 B1 20 30 01 02 03 CA", "6E 03 06 B1 20 30 01 02 03 CA"));
    // Measures the pause after the second frame, the one sent with the rows of k; its color_frame
    // is 100 ms.
    expect_pause(on, 100ms);

    on.bench.monitor.frames.clear();
    // Five letters are stored but four are sent, so E must not appear in the frame.
    const std::string entry = "ABCDE";
    on.record.ABData(2).address_byte(0) = 0x40;
    on.record.ABData(2).address_byte(1) = 0x01;
    std::ranges::copy(entry, on.record.ABData(2).DATA().begin());
    Access_Bus(on.station, on.record.ABData(2));
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 07 B1 40 01 41 42 43 44 9E"));
    expect_pause(on, 100ms);

    on.bench.monitor.frames.clear();
    on.station.legacy.start_com();
    on.station.legacy.exit_com();
    clear_eeprom(on.station);
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 01 A6 CA", "6E 03 01 5A 36", "6E 03 01 3C 50"));
}

TEST(DdcDataWrite, SendsEachByteInAFrameOfItsOwnFiftyMillisecondsApart) {
    LinkBench on;
    // Marks the last of the 128 bytes, so that the final frame proves both its offset, 7Fh, and
    // its value.
    on.record.DDC_Data()[127] = 0x5A;
    DDC_DATA_WRITE(on.station, kEdidAddress, on.record.DDC_Data());
    const std::vector<bench::IicFrame> sent = on.bench.monitor.sent();
    // An assertion, because the lines below index into this list and must not run on a short one.
    ASSERT_THAT(sent, SizeIs(128));
    EXPECT_EQ(sent.front().text(), "6E 03 04 B1 04 00 00 DC");
    EXPECT_EQ(sent.back().text(), "6E 03 04 B1 04 7F 5A F9");
    EXPECT_GE(sent[1].start - sent[0].start, 50ms);
    EXPECT_LT(sent[1].start - sent[0].start, 52ms);
}

TEST(SaveFreq, TruncatesTheFrequencyWordsAndSendsThemThreeTimes) {
    LinkBench on;
    const Mode_Save mode = on.record.MData(0);
    mode.address_byte(0) = 0xA8;
    mode.address_byte(1) = 0x20;
    // The first word expected below comes from the vertical frequency: 70.09F lies just under
    // 70.09, so a hundred times it is cut to 7008, which is 1B60h, where rounding would give 7009.
    // Polarity 3 fills the top two bits of the third byte, C0h.
    mode.set_Frequency(Mode_Save::kHorizontal, 31.47F);
    mode.set_Frequency(Mode_Save::kVertical, 70.09F);
    mode.Polarity() = 3;
    SaveFreq(on.station, on.i, mode);
    EXPECT_THAT(on.frames(),
                ElementsAre("6E 03 07 B1 A8 20 1B 60 C0 C1 29", "6E 03 07 B1 A8 20 1B 60 C0 C1 29",
                            "6E 03 07 B1 A8 20 1B 60 C0 C1 29"));
    expect_pause(on, 50ms);
    SaveFreq(on.station, on.k, mode);
    // The same frames with the rows of k wait 200 ms, the mode_frame set in rows_of_k.
    expect_pause(on, 200ms);
}

TEST(SaveFreq, TurnsAnyBitPatternIntoAWord) {
    LinkBench on;
    const Mode_Save mode = on.record.MData(0);
    mode.address_byte(0) = 0xA8;
    mode.address_byte(1) = 0x20;
    mode.Polarity() = 3;
    // Converting a NaN or an out-of-range float to an integer is undefined in C++, so the result
    // is fixed here: both words are zero and the polarity bits stay.
    for (const float odd :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30F, -1e30F}) {
        mode.set_Frequency(Mode_Save::kHorizontal, odd);
        mode.set_Frequency(Mode_Save::kVertical, odd);
        EXPECT_THAT(mode_timing(mode), ElementsAre(0x00, 0x00, 0xC0, 0x00)) << odd;
    }
}

// Mode 3 keeps its timing at A8FEh, its geometry four bytes on without a carry, and a second copy at B010h.
struct ModeBench : LinkBench {
    ModeBench() {
        // Modes are numbered from 1 and stored from 0. The Mode_Save object is a view onto the
        // record, so what is set through this local is what modesave finds later.
        const Mode_Save mode = record.MData(2);
        mode.address_byte(0) = 0xA8;
        // Four on from FEh is 102h; only the low byte 02h is kept and the high byte stays A8h, so
        // the geometry goes to A802h.
        mode.address_byte(1) = 0xFE;
        mode.set_Frequency(Mode_Save::kHorizontal, 31.47F);
        mode.set_Frequency(Mode_Save::kVertical, 70.09F);
        mode.Work() = 1;
        record.Re_Data(2, 0) = 0xB0;
        record.Re_Data(2, 1) = 0x10;
        for (int item = 0; item < 6; ++item) station.items.adjdat[item] = item + 1;
    }
};

TEST(Modesave, WritesTheTimingTheGeometryAndTheSecondCopyOfAFactoryMode) {
    ModeBench on;
    on.record.MData(2).Fac_Usr() = 1;
    modesave(on.station, on.i, 3);
    const std::string timing = "6E 03 07 B1 A8 FE 1B 60 00 C1 37";
    const std::string geometry = "6E 03 09 B1 A8 02 01 02 03 04 05 06 78";
    const std::string copy = "6E 03 09 B1 B0 10 01 02 03 04 05 06 72";
    // Three timing frames, two of geometry and two of the copy. The six geometry bytes are the
    // values 1 to 6 of items 0 to 5.
    EXPECT_THAT(on.frames(), ElementsAre(timing, timing, timing, geometry, geometry, copy, copy));
    expect_pause(on, 50ms + 100ms);

    const std::vector<bench::IicFrame> sent = on.bench.monitor.sent();
    // The last timing frame is followed by its own pause of 50 ms and then by the 100 ms that
    // close the step.
    EXPECT_GE(sent[3].start - sent[2].start, 50ms + 100ms);
    EXPECT_LT(sent[3].start - sent[2].start, 52ms + 100ms);
}

TEST(Modesave, MakesTheSecondCopyByTheChassissFlag) {
    struct Case {
        bool k;
        int mode;
        Byte factory;
        std::size_t frames;
    };
    // Five frames are timing and geometry alone; the copy makes seven. Work is set in each case,
    // so k copies mode 3 even with the factory flag clear. Mode 16 gets no copy on either, though
    // both flags are set.
    for (const Case c : {Case{.k = false, .mode = 3, .factory = 0, .frames = 5},
                         Case{.k = true, .mode = 3, .factory = 0, .frames = 7},
                         Case{.k = false, .mode = 16, .factory = 1, .frames = 5},
                         Case{.k = true, .mode = 16, .factory = 1, .frames = 5}}) {
        ModeBench on;
        const Mode_Save mode = on.record.MData(c.mode - 1);
        mode.Work() = 1;
        mode.Fac_Usr() = c.factory;
        modesave(on.station, c.k ? on.k : on.i, c.mode);
        EXPECT_THAT(on.frames(), SizeIs(c.frames)) << c.mode << (c.k ? " on k" : " on i");
    }
}

TEST(Colorsave, WritesTheDrivesOfSetOneTwiceAndTheSubContrastOnce) {
    LinkBench on;
    for (int row = 0; row < 11; ++row) {
        on.record.Color_Data(row, 0) = 0x01;
        // The low address byte tells which row a frame used: 60h is row 6, 90h is row 9.
        on.record.Color_Data(row, 1) = low_byte(0x10 * row);
    }
    on.station.items.adjdat[7] = 1;
    on.station.items.adjdat[8] = 2;
    on.station.items.adjdat[9] = 3;
    on.station.items.adjdat[10] = 0x44;
    colorsave(on.station, on.i, 1);
    // Set 1 writes its drives at rows 6 and 0 and the sub-contrast at row 9. The 44h goes out as
    // it is, without the 80h that mntdataout adds to this item.
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 06 B1 01 60 01 02 03 BB", "6E 03 06 B1 01 00 01 02 03 DB",
                                         "6E 03 04 B1 01 90 44 0D"));
    on.bench.monitor.frames.clear();
    colorsave(on.station, on.i, 2);
    // Set 2 writes its drives once, at row 3, and the sub-contrast at row 10.
    EXPECT_THAT(on.frames(), ElementsAre("6E 03 06 B1 01 30 01 02 03 EB", "6E 03 04 B1 01 A0 44 3D"));
}

TEST(AckChk, NeverReceivesMoreThanItsBufferHolds) {
    LinkBench on;
    // The answer is 120 bytes long and the call asks for 200, so neither number is what limits the
    // result to 100.
    on.bench.monitor.answers_as_master = [](const bench::IicFrame&) { return Bytes(120, 0x5A); };
    on.station.legacy.send(legacy_frame(LegacyOpcode::Read, Bytes{0, 0, 0}));
    EXPECT_EQ(ack_chk(on.station, 200), 100);
    // The last place of the buffer is filled too, so the receiving stops at its end and not
    // before.
    EXPECT_EQ(on.station.ack_dat.back(), 0x5A);
}

}  // namespace
}  // namespace crt::iicalign_ik
