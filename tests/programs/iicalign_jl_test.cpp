// iicalign-j and iicalign-l: the reduced VCP menus, the single tilt bar, the screens that are only looked at
// or only stored, and the kx4 writer that verifies both of its blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "variants/iicalign-jl/kx4_writer.h"
#include "variants/iicalign-jl/screens.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

struct IicalignJ : ::testing::Test {
    // Item 21 is the one behind the tilt bar: its code 35h is the fifth byte of the frames below,
    // and its maximum 63 sets the range of the bar.
    IicalignJ() {
        bench.with_sample_model().edit_model([](SFD& record) {
            record.ADJ_Data(SFD::kCodeRow, 21) = 0x35;
            record.ADJ_Data(SFD::kMaximumRow, 21) = 63;
        });
    }
    void forget_frames() { bench.monitor.frames.clear(); }

    Bench bench{"iicalign-j"};
};

// Half of 63 in whole numbers is 31, so the screen shows 31 and the frame carries 1F.
TEST_F(IicalignJ, TiltOpensAtHalfItsMaximumAndSendsAfterEveryKey) {
    bench.choose(" DIST. ADJ ", " TILT  ADJ ");
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 35 00 1F 93"));
    EXPECT_TRUE(bench.find("<< TILT ADJUSTMENT >>"));
    EXPECT_THAT(bench.row(17), HasSubstr(" 31"));

    forget_frames();
    // An extended key comes as two characters, and each of them is a key to this screen.
    bench.press(End, Right, Up);
    // Three keys of two characters make six frames. The first character of End changes nothing and
    // sends 1F again, the second jumps to the maximum, 3F; Right cannot go past it and Up leaves
    // it alone.
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 84 03 35 00 1F 93", "6E 50 84 03 35 00 3F B3", "6E 50 84 03 35 00 3F B3",
                            "6E 50 84 03 35 00 3F B3", "6E 50 84 03 35 00 3F B3", "6E 50 84 03 35 00 3F B3"));
    forget_frames();
    const nanoseconds before = bench.timer.now();
    bench.press(Enter);
    // Enter sends the value once more and then the store command, code EC. Esc further down sends
    // the value too, but no EC.
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 35 00 3F B3", "6E 50 84 03 EC 00 00 55"));
    EXPECT_GE(bench.timer.now() - before, 30ms + 150ms);
    EXPECT_FALSE(bench.find("<< TILT ADJUSTMENT >>"));

    forget_frames();
    // The bar opens at 1F again, not at the 3F just stored: the start comes from the maximum, and
    // the record must keep that maximum at 63.
    bench.choose(" DIST. ADJ ", " TILT  ADJ ").press(Esc);
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 35 00 1F 93", "6E 50 84 03 35 00 1F 93"));
    EXPECT_EQ(bench.model().ADJ_Data(SFD::kMaximumRow, 21), 63);
}

struct ViewOnly {
    std::string_view item;
    Point cursor;  // the one cell that is ever highlighted
};

TEST_F(IicalignJ, ViewOnlyScreensNeitherMoveNorStore) {
    for (const ViewOnly screen :
         {ViewOnly{" EDID  INFO ", one_based(14, 8)}, ViewOnly{"  2AB INFO  ", one_based(23, 13)},
          ViewOnly{" ADJ.  INFO ", one_based(14, 10)}}) {
        Bench j{"iicalign-j"};
        // With one bit of the checksum byte flipped, a screen that saved a recomputed checksum
        // would change the file, and the comparison at the end would catch it.
        j.with_sample_model().edit_model([](SFD& record) { record.DDC_Data()[127] ^= 0x01; });
        const std::string file = j.file("BENCH.SFD");
        j.choose("   EDIT    ", screen.item);
        // Space switches between the computed checksum and the record's own, so two presses bring
        // the computed one back before the other keys are tried.
        if (screen.item == " EDID  INFO ") j.press(Space, Space);
        j.press(Right, Down, Enter, '1', Enter, F9, Left, Up);
        EXPECT_EQ(j.cell(screen.cursor).attribute.background, Color::Green) << screen.item;
        // Answering 'n' must keep the screen open, so the menu's help text is still missing from
        // row 23. It returns after F10, which leaves without touching the file.
        j.press(Esc, 'n');
        EXPECT_THAT(j.row(23), Not(HasSubstr("MENU Move :"))) << screen.item;
        EXPECT_TRUE(j.terminal.showed(" Do you want to Exit ? : ( Y / N )  ")) << screen.item;
        j.press(F10);
        EXPECT_THAT(j.row(23), HasSubstr("MENU Move :")) << screen.item;
        EXPECT_EQ(j.file("BENCH.SFD"), file) << screen.item;
    }
}

TEST_F(IicalignJ, EdidScreenShowsTheChecksumItComputesButKeepsTheRecordsOwn) {
    bench.edit_model([](SFD& record) {
        std::ranges::fill(record.DDC_Data(), 0);
        // The other 127 bytes are zero, so the computed checksum is 0 as well. A 44 on the row can
        // then only be the record's own byte, which Space brings up and a second Space hides.
        record.DDC_Data()[127] = 0x44;
    });
    bench.choose("   EDIT    ", " EDID  INFO ");
    EXPECT_THAT(bench.row(21), Not(HasSubstr("44")));
    bench.press(Space);
    EXPECT_THAT(bench.row(21), HasSubstr(" 44"));
    bench.press(Space);
    EXPECT_THAT(bench.row(21), Not(HasSubstr("44")));
    bench.press(Esc, 'y');
    EXPECT_EQ(bench.model().DDC_Data()[127], 0x44);
}

TEST_F(IicalignJ, TheFirstDefaultPageIsOnlyLookedAt) {
    // The procedure is called directly, with no menu behind it, so leaving the page ends the
    // program; ended() therefore tells whether 'n' kept it open.
    bench.call(iicalign_jl::quillon_run);
    const Point first = one_based(19, 7);
    EXPECT_THAT(bench.row(6), HasSubstr(" 64"));
    bench.press(Down, Right, Enter, '5', Enter);
    EXPECT_EQ(bench.cell(first).attribute.background, Color::Green);
    // The neighbouring cell is still grey, so Right and Enter did not move the highlight.
    EXPECT_EQ(bench.cell(first.right(10)).attribute.background, Color::Grey);
    bench.press(Esc, 'n');
    EXPECT_TRUE(bench.terminal.showed(" Do you want to Exit ? : ( Y / N )  "));
    EXPECT_FALSE(bench.ended());
    const int writes = bench.disk.writes();
    bench.press(F10);
    EXPECT_TRUE(bench.ended());
    EXPECT_EQ(bench.disk.writes(), writes);
}

struct IicalignL : ::testing::Test {
    IicalignL() { bench.with_sample_model(); }
    // Whole frames instead of text, because the tests below also need the start times and the byte
    // counts of the reads.
    std::vector<IicFrame> sent() const { return bench.monitor.sent(); }

    Bench bench{"iicalign-l"};
};

// The EDID goes out as 128 / 16 = 8 frames, from AE 80 in steps of 10h up to AE F0. A request and
// a read of 1 + 128 bytes follow, then one frame for the identification with its own request and a
// read of 1 + 16 bytes.
TEST_F(IicalignL, WritesTheEdidAndTheIdentificationAndVerifiesBoth) {
    bench.choose("  EEPROM   ", " 2AB WRITE  ");
    const std::vector<IicFrame> frames = sent();
    ASSERT_THAT(frames, SizeIs(8 + 2 + 1 + 2));
    EXPECT_THAT(frames[0].text(), HasSubstr("6E 50 94 03 E8 AE 80 00 FF FF"));
    EXPECT_THAT(frames[7].text(), HasSubstr("6E 50 94 03 E8 AE F0 "));
    EXPECT_EQ(frames[8].text(), "6E 50 84 03 E7 AE 80 70");
    EXPECT_THAT(frames[9].bytes, SizeIs(1 + 128));
    EXPECT_EQ(frames[10].text(), "6E 50 94 03 E8 AC F0 42 45 4E 43 48 20 20 20 43 52 54 2D 31 37 20 20 11");
    EXPECT_EQ(frames[11].text(), "6E 50 84 03 E7 AC F0 02");
    EXPECT_THAT(frames[12].bytes, SizeIs(1 + 16));
    // Frames 8 and 11 are the two read requests; the read after each must start at least 50 ms
    // later, but before 60 ms have passed.
    for (const int request : {8, 11}) {
        EXPECT_GE(frames[request + 1].start - frames[request].start, 50ms) << request;
        EXPECT_LT(frames[request + 1].start - frames[request].start, 60ms) << request;
    }
    EXPECT_THAT(bench.row(13), HasSubstr("EDID Write OK !!"));
    EXPECT_THAT(bench.row(14), HasSubstr("Manufacture ID Write OK !!"));
    EXPECT_TRUE(bench.terminal.showed("Now 2AB DATAS are writing !!"));

    bench.press(Space);
    EXPECT_FALSE(bench.find("Write OK"));
}

TEST_F(IicalignL, CountsTheBytesThatDidNotComeBack) {
    // The monitor takes the frames but keeps nothing, so the read-back shows what its memory held
    // before. Just the bytes that differ are counted: 15 of the EDID's 128, since the other 113
    // happen to agree, but all 16 of the identification.
    bench.monitor.mcu.ignores_writes = true;
    bench.choose("  EEPROM   ", " 2AB WRITE  ");
    EXPECT_THAT(bench.row(13), HasSubstr("Error bytes =  15"));
    EXPECT_THAT(bench.row(14), HasSubstr("Error bytes =  16"));
    EXPECT_THAT(bench.row(14), Not(HasSubstr("writing")));
}

TEST_F(IicalignL, WritesTheIdentificationAloneWhenCalledForIt) {
    bench.call(iicalign_jl::kx4_2ab);
    const std::vector<IicFrame> frames = sent();
    // Write, request and read: the last three frames of the full run, without the EDID before
    // them.
    ASSERT_THAT(frames, SizeIs(3));
    EXPECT_EQ(frames[0].text(), "6E 50 94 03 E8 AC F0 42 45 4E 43 48 20 20 20 43 52 54 2D 31 37 20 20 11");
    EXPECT_THAT(bench.row(14), HasSubstr("Manufacture ID Write OK !!"));
    bench.press(Space);
    EXPECT_TRUE(bench.ended());
}

TEST_F(IicalignL, FosSendsTheModesOwnRowBeforeItsBoxAndStoresNothing) {
    bench.edit_model([](SFD& record) {
        // The fives mark row 1 of the table, so 05 in the frames shows that the typed mode 2 was
        // looked up there.
        for (int item = 0; item < 6; ++item) record.Cal_Mnt(1, item).set(5);
    });
    const std::string file = bench.file("BENCH.SFD");
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '2', Enter);
    // Seven frames for six items: after the whole row the first item, code 10, is sent a second
    // time.
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 84 03 10 00 05 AC", "6E 50 84 03 11 00 05 AD", "6E 50 84 03 12 00 05 AE",
                            "6E 50 84 03 13 00 05 AF", "6E 50 84 03 14 00 05 A8", "6E 50 84 03 15 00 05 A9",
                            "6E 50 84 03 10 00 05 AC"));
    bench.monitor.frames.clear();
    const int writes = bench.disk.writes();
    bench.press(Enter);
    // Enter sends the EA command alone and leaves the disk as it was, where the FOS screen of the
    // memory-write chassis stores the values in the record.
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 EA 00 00 53"));
    EXPECT_EQ(bench.disk.writes(), writes);
    EXPECT_EQ(bench.file("BENCH.SFD"), file);
}

// The EDID screen of the memory-write chassis, but without the text file, and Enter does nothing.
TEST_F(IicalignL, EdidScreenStoresOnF10AloneAndWritesNoTextFile) {
    // The flipped bit spoils the checksum, so the zero sum at the end can only come from F10
    // storing a recomputed one.
    bench.edit_model([](SFD& record) { record.DDC_Data()[127] ^= 0x01; });
    bench.choose("   EDIT    ", " EDID INFO ").press(Space, Space);
    const int writes = bench.disk.writes();
    bench.press(Enter, Down, Enter);
    EXPECT_EQ(bench.disk.writes(), writes);
    bench.press(F10);
    EXPECT_GT(bench.disk.writes(), writes);
    EXPECT_FALSE(bench.disk.contents("edid.dat"));
    SFD model = bench.model();
    // An EDID block is valid when its 128 bytes add up to a multiple of 256.
    int sum = 0;
    for (const Byte byte : model.DDC_Data()) sum += byte;
    EXPECT_EQ(sum % 256, 0);
}

// Its mode table takes at most seven working factory modes, where most chassis take fifteen.
TEST_F(IicalignL, ModeTableKeepsToSevenWorkingFactoryModes) {
    // One case on each side of the limit: with seven factory modes the eighth is refused and its
    // flag stays 0; with six the seventh is accepted and the flag becomes 1.
    for (const int factory : {7, 6}) {
        Bench l{"iicalign-l"};
        l.with_sample_model().edit_model([factory](SFD& record) {
            // Slots 0 to `factory` work, and the last of them is the one that is not yet a factory
            // mode. The Down keys below lead to that slot, and Enter tries to change its flag.
            for (int slot = 0; slot < 30; ++slot) {
                record.MData(slot).Work() = slot <= factory ? 1 : 0;
                record.MData(slot).Fac_Usr() = slot < factory ? 1 : 0;
            }
        });
        l.choose("   EDIT    ", " MODE INFO ");
        for (int row = 0; row < factory; ++row) l.press(Down);
        l.press(Left, Left, Enter, F10);
        EXPECT_EQ(l.terminal.showed(" Can't exceed Factory Mode 7 "), factory == 7) << factory;
        EXPECT_EQ(l.model().MData(factory).Fac_Usr(), factory == 7 ? 0 : 1) << factory;
    }
}

TEST_F(IicalignL, TableScreensStoreOnEnterAndStay) {
    bench.choose("   EDIT    ", " ADJ. INFO ");
    const int writes = bench.disk.writes();
    bench.press(Enter, Enter);
    EXPECT_EQ(bench.disk.writes(), writes + 2);
    EXPECT_THAT(bench.row(23), Not(HasSubstr("MENU Move :")));

    // Down stops on the last row; Right wraps from the last column.
    bench.press(Down, Down, Down, Down, Down, Down, Down, Left);
    EXPECT_EQ(bench.cell(one_based(74, 20)).attribute.background, Color::Green);
    bench.press(Right);
    EXPECT_EQ(bench.cell(one_based(14, 20)).attribute.background, Color::Green);
    // Leaving with Esc and 'y' adds no write, so the count stays at the two made by Enter.
    bench.press(Esc, 'y');
    EXPECT_EQ(bench.disk.writes(), writes + 2);

    bench.choose("   EDIT    ", " 2AB  INFO ").press(Up);
    EXPECT_EQ(bench.cell(one_based(23, 14)).attribute.background, Color::Green);
    // F10 stores once and returns to the menu, while Enter stores and stays; the count runs on
    // from the first screen, 2 + 1 = 3.
    bench.press(F10);
    EXPECT_EQ(bench.disk.writes(), writes + 3);
    EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :"));
}

}  // namespace
}  // namespace crt::bench
