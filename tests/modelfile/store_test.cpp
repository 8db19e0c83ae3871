// The model and work files, with the disk failing where it can.
#include "modelfile/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "procedures/models.h"

namespace crt {
namespace {

using bench::Bench;
using enum KeyWord;
using ::testing::HasSubstr;

constexpr int kRecordSize = 1253;
// Where SaveADJData(0) lies in a model file; from there to the end of the record are 30 bytes.
constexpr int kFirstSaved = 1223;

std::string record_of(Byte fill) {
    return std::string(kRecordSize, static_cast<char>(fill));
}

TEST(ModelSet, LoadsTheModelThatTheWorkFileNames) {
    Bench bench{"iicalign-a"};
    // The work file names the model with .DAT, while the record is in the file of that name with
    // .SFD, found here although the disk has it in lower case. The record must be loaded before
    // the body of call() runs.
    bench.disk.put("MNT.WRK", "ABC.DAT");
    bench.disk.put("abc.sfd", record_of(0x11));
    bench.call([](IicStation& station) { EXPECT_EQ(station.FDATA.SaveADJData(0), 0x11); });
    EXPECT_TRUE(bench.ended());
}

TEST(ModelSet, WithoutAWorkFileGoesOnWithNonameAndLoadsIt) {
    Bench bench{"iicalign-a"};
    // NONAME already carries .SFD, so the same name serves for loading and saving, and the record
    // has to come through both unchanged.
    bench.disk.put("NONAME.SFD", record_of(0x22));
    bench.call([](IicStation& station) {
        EXPECT_EQ(station.model.workname(), "NONAME.SFD");
        EXPECT_EQ(station.FDATA.SaveADJData(0), 0x22);
        station.model.data_save_auto();
    });
    EXPECT_TRUE(bench.terminal.showed(" Can't Open Model File "));
    bench.press(Enter);
    EXPECT_EQ(bench.file("NONAME.SFD"), record_of(0x22));
}

TEST(ModelSet, AMissingModelFileLeavesTheRecordZero) {
    Bench bench{"iicalign-a"};
    bench.disk.put("MNT.WRK", "XYZ.DAT");
    bench.call([](IicStation& station) { EXPECT_EQ(station.FDATA.SaveADJData(0), 0); });
    EXPECT_TRUE(bench.terminal.showed(" Can't Open File "));
}

TEST(ModelSet, CutsALongWorkNameAndRefusesOneThatLeavesTheDirectory) {
    Bench bench{"iicalign-a"};
    bench.disk.put("MNT.WRK", "A123456789012345678901234567.DAT");
    // Twenty-two characters are kept; here the cut takes the extension too.
    bench.call([](IicStation& station) { EXPECT_EQ(station.model.workname(), "A123456789012345678901"); });

    Bench outside{"iicalign-a"};
    // With .SFD in place of .DAT this would be a file in the parent directory, so the save has to
    // fail and create nothing there.
    outside.disk.put("MNT.WRK", "../OTHER.DAT");
    outside.call([](IicStation& station) { station.model.data_save_auto(); });
    EXPECT_TRUE(outside.terminal.showed(" Can't Save File "));
    EXPECT_FALSE(outside.disk.contents("../OTHER.SFD"));
}

TEST(DataLoad, AShortFileFillsTheRecordAsFarAsItGoes) {
    Bench bench{"iicalign-a"};
    bench.disk.put("MNT.WRK", "S.DAT");
    // 1224 bytes reach just as far as SaveADJData(0); the next one keeps its zero.
    bench.disk.put("S.SFD", std::string(kFirstSaved + 1, '\x33'));
    bench.call([](IicStation& station) {
        EXPECT_EQ(station.FDATA.SaveADJData(0), 0x33);
        EXPECT_EQ(station.FDATA.SaveADJData(1), 0x00);
    });
}

TEST(DataSave, KeepsWhatALongerFileHoldsBeyondTheRecord) {
    Bench bench{"iicalign-a"};
    bench.disk.put("MNT.WRK", "L.DAT");
    // Four bytes more than a record, 1257 in all. The save replaces the first 1253 and must carry
    // the last four over, so writing the record alone would not do.
    bench.disk.put("L.SFD", record_of(0x44) + "\x01\x02\x03\x04");
    bench.call([](IicStation& station) {
        station.FDATA.SaveADJData(0) = 0x55;
        station.model.data_save_auto();
    });
    const std::string saved = bench.file("L.SFD");
    ASSERT_EQ(saved.size(), kRecordSize + 4U);
    EXPECT_EQ(saved[kFirstSaved], '\x55');
    EXPECT_EQ(saved.substr(kRecordSize), "\x01\x02\x03\x04");
}

TEST(DataSave, AFailedWriteIsShownAndLeavesTheOldFile) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model();
    const std::string old = bench.file("BENCH.SFD");
    // writes() counts the writes made so far, so adding 1 picks the next one, which is the save
    // under test.
    bench.disk.fail_write(bench.disk.writes() + 1);
    bench.call([](IicStation& station) {
        station.FDATA.SaveADJData(0) = 0x66;
        EXPECT_FALSE(station.model.data_save("BENCH.SFD"));
    });
    EXPECT_TRUE(bench.terminal.showed(" Can't Save File "));
    EXPECT_EQ(bench.file("BENCH.SFD"), old);
}

TEST(DataSave, WillNotOverwriteAFileThatCannotBeRead) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model();
    // A save keeps what lies beyond the record, which it cannot do for a file it cannot read, so
    // it has to give up and leave the file alone.
    bench.disk.make_unreadable("BENCH.SFD");
    const std::string old = bench.file("BENCH.SFD");
    bench.call([](IicStation& station) { station.model.data_save_auto(); });
    EXPECT_TRUE(bench.terminal.showed(" Can't Save File "));
    EXPECT_EQ(bench.file("BENCH.SFD"), old);
}

TEST(CreateModel, SavesACopyUnderTheNewNameAndMakesItCurrent) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().call(
        [](IicStation& station) { iic::create_model(station, iic::kNewModelPrompt); });
    // The typed name is turned into upper case; the model file gets .SFD, and the work file names
    // it with .DAT.
    bench.type("new").press(Enter);
    EXPECT_EQ(bench.file("NEW.SFD"), bench.file("BENCH.SFD"));
    EXPECT_EQ(bench.file("MNT.WRK"), "NEW.DAT");
}

TEST(CreateModel, IgnoresAnEmptyNameAndAsksBeforeOverwriting) {
    Bench empty{"iicalign-a"};
    empty.with_sample_model().call(
        [](IicStation& station) { iic::create_model(station, iic::kNewModelPrompt); });
    empty.press(Enter);
    EXPECT_EQ(empty.file("MNT.WRK"), "BENCH.DAT");

    Bench refused{"iicalign-a"};
    refused.with_sample_model();
    // Three letters instead of a record, so that a save over this file could not go unnoticed.
    refused.disk.put("OLD.SFD", "old");
    refused.call([](IicStation& station) { iic::create_model(station, iic::kNewModelPrompt); });
    refused.type("old").press(Enter);
    EXPECT_TRUE(refused.find(" Overwrite the Old Model ? : ( Y / N )  "));
    refused.press('n');
    EXPECT_EQ(refused.file("OLD.SFD"), "old");
    EXPECT_EQ(refused.file("MNT.WRK"), "BENCH.DAT");
}

TEST(CreateModel, KeepsTheCurrentModelWhenTheNewFileCannotBeSaved) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model();
    // The model file is written before the work file. If that fails, the work file must go on
    // naming BENCH, or the next start would look for a model that does not exist.
    bench.disk.fail_write(bench.disk.writes() + 1, true);
    bench.call([](IicStation& station) {
        iic::create_model(station, iic::kNewModelPrompt);
        EXPECT_EQ(station.model.workname(), "BENCH.DAT");
    });
    bench.type("new").press(Enter);
    EXPECT_FALSE(bench.disk.contents("NEW.SFD"));
    EXPECT_EQ(bench.file("MNT.WRK"), "BENCH.DAT");
}

TEST(Picker, ScrollsSixNamesAndWrapsAtBothEnds) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model();
    // With BENCH.SFD there are seven names for the six rows 11 to 16, one too many, so the list
    // has to scroll.
    for (const char* name : {"M1.SFD", "M2.SFD", "M3.SFD", "M4.SFD", "M5.SFD", "M6.SFD"})
        bench.disk.put(name, "");
    std::optional<std::string> chosen;
    bench.call([&](IicStation& station) { iic::change_model(station); });
    EXPECT_THAT(bench.row(11), HasSubstr("BENCH.SFD"));
    bench.press(Down, Down, Down, Down, Down, Down);  // the seventh name, on the last row
    EXPECT_THAT(bench.row(11), HasSubstr("M1.SFD"));
    EXPECT_THAT(bench.row(16), HasSubstr("M6.SFD"));
    bench.press(Down);  // back to the first
    EXPECT_THAT(bench.row(11), HasSubstr("BENCH.SFD"));
    // Up from the first name wraps to the last, M6.
    bench.press(Up, Enter);
    EXPECT_EQ(bench.file("MNT.WRK"), "M6.DAT");
}

TEST(Picker, SurvivesAnyNumberOfFiles) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model();
    for (int i = 0; i < 300; ++i) bench.disk.put("F" + std::to_string(i) + ".SFD", record_of(0x77));
    bench.call([&](IicStation& station) { iic::change_model(station); });
    // The names are in text order, where F99 comes after F299 because 9 sorts after 2, so End
    // lands on F99.
    bench.press(End, Enter);
    EXPECT_EQ(bench.file("MNT.WRK"), "F99.DAT");
}

TEST(Picker, EscLeavesEverythingAsItWas) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().call([&](IicStation& station) {
        iic::change_model(station);
        station.keyboard.inkey();  // so that the screen after it is shown
    });
    bench.press(Esc);
    EXPECT_EQ(bench.file("MNT.WRK"), "BENCH.DAT");
    EXPECT_FALSE(bench.find(" File View "));
}

}  // namespace
}  // namespace crt
