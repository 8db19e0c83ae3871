/*
 * Runs Directory against a real scratch directory, with its system calls passing through a
 * recorder that can make one kind of them fail. The tests prepare files with here, act through
 * disk and then look at here again, so the result is judged by what is really on the disk. Names
 * must match whatever their case and must not lead elsewhere, and a file is replaced whole or not
 * at all.
 */
#include "platform/linux/directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace crt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The real calls, noted by name as they are made; one of them can be made to fail.
class NotedSystemCalls : public SystemCalls {
public:
    std::vector<std::string> calls;
    std::string failing;

    int open(const std::string& path, int flags) override {
        return note("open") ? SystemCalls::open(path, flags) : -1;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        return note("write") ? SystemCalls::write(fd, data, size) : -1;
    }
    int fchmod(int fd, mode_t mode) override { return note("fchmod") ? SystemCalls::fchmod(fd, mode) : -1; }
    int fsync(int fd) override { return note("fsync") ? SystemCalls::fsync(fd) : -1; }
    int close(int fd) override {
        // The descriptor is really closed even when a failure is to be reported; otherwise a
        // failing round would leak it.
        SystemCalls::close(fd);
        return note("close") ? 0 : -1;
    }
    int rename(const std::string& from, const std::string& to) override {
        return note("rename") ? SystemCalls::rename(from, to) : -1;
    }

private:
    // The call is noted before it is refused, so the list also holds the one that failed. Each
    // call of the failing name is refused, not just the first, with errno set as for a disk error.
    bool note(const std::string& call) {
        calls.push_back(call);
        if (call != failing) return true;
        errno = EIO;
        return false;
    }
};

class DirectoryTest : public ::testing::Test {
protected:
    ScratchDirectory here;
    NotedSystemCalls system;
    // Declared last because it is built from the two members above, and members are initialised in
    // the order of their declaration.
    Directory disk{system, here.path()};
};

TEST_F(DirectoryTest, FindsANameWhateverItsCaseAndRewritesItUnderTheNameItHas) {
    here.put("Abc.sfd", "old");
    EXPECT_EQ(disk.read("ABC.SFD").contents, "old");
    EXPECT_EQ(disk.read("abc.SFD").contents, "old");

    ASSERT_TRUE(disk.write("ABC.SFD", "new"));
    EXPECT_THAT(here.names(), ElementsAre("Abc.sfd"));
    EXPECT_EQ(here.contents("Abc.sfd"), "new");
}

TEST_F(DirectoryTest, TellsAMissingFileFromOneThatCannotBeRead) {
    // A directory of that name exists but has no contents to read, so it must not be reported as
    // missing.
    std::filesystem::create_directory(here / "MODELS.SFD");
    EXPECT_TRUE(disk.read("NONE.SFD").missing);
    EXPECT_FALSE(disk.read("NONE.SFD").contents);
    EXPECT_FALSE(disk.read("MODELS.SFD").missing);
    EXPECT_FALSE(disk.read("MODELS.SFD").contents);
}

TEST_F(DirectoryTest, SearchFindsShortNamesInUpperCaseAndInOrder) {
    // Left out of the result are a name of more than eight letters, a second dot, a blank, a
    // leading dot, the other extensions and, below, a directory.
    for (const std::string_view name : {"zed.sfd", "Abc.SFD", "B.Sfd", "toolongname.sfd", "a.b.sfd",
                                        "two words.sfd", ".hidden.sfd", "ABC.SFDX", "edid.dat"}) {
        here.put(std::string{name}, "");
    }
    std::filesystem::create_directory(here / "DIR.SFD");
    EXPECT_THAT(disk.search(".SFD"), ElementsAre("ABC.SFD", "B.SFD", "ZED.SFD"));
}

TEST_F(DirectoryTest, TextHasCrLfOnTheDiskAndMayEndAtControlZ) {
    ASSERT_TRUE(disk.write_text("EDID.DAT", "00 FF\n12\n"));
    EXPECT_EQ(here.contents("EDID.DAT"), "00 FF\r\n12\r\n");

    here.put("MNT.WRK",
             "ABC.DAT\r\nmore\r\n\x1A"
             "garbage");
    // The byte 0x1A ends the text, so the rest of the file is not returned.
    EXPECT_EQ(disk.read_text("mnt.wrk"), "ABC.DAT\nmore\n");
}

TEST_F(DirectoryTest, OpensNoNameThatLeadsElsewhereOrHoldsAControlCharacter) {
    std::filesystem::create_directory(here / "sub");
    here.put("sub/X.SFD", "inside");
    for (const std::string& name : std::vector<std::string>{"sub/X.SFD", "sub\\X.SFD", "../X.SFD",
                                                            "A\x1B[2J.SFD", std::string{"A\0B", 3}}) {
        EXPECT_FALSE(disk.read(name).contents) << name;
        EXPECT_FALSE(disk.write(name, "new")) << name;
    }
    EXPECT_EQ(here.contents("sub/X.SFD"), "inside");
    EXPECT_THAT(here.names(), ElementsAre("sub"));
}

TEST_F(DirectoryTest, ReplacesAFileByWritingBesideItSyncingAndRenaming) {
    here.put("ABC.SFD", "old");
    system.calls.clear();
    ASSERT_TRUE(disk.write("ABC.SFD", "new"));
    // The data is synced before the rename, so that after a crash the name does not lead to a
    // half-written file. The open, fsync and close after it are what it takes on Linux to make the
    // new directory entry last.
    EXPECT_THAT(system.calls,
                ElementsAre("open", "fchmod", "write", "fsync", "close", "rename", "open", "fsync", "close"));
    EXPECT_EQ(here.contents("ABC.SFD"), "new");
    EXPECT_THAT(here.names(), ElementsAre("ABC.SFD"));
}

TEST_F(DirectoryTest, KeepsPermissionsAndLinks) {
    std::filesystem::create_directory(here / "models");
    here.put("models/real.sfd", "old");
    chmod((here / "models/real.sfd").c_str(), 0640);
    std::filesystem::create_symlink("models/real.sfd", here / "ABC.SFD");

    // A rename onto ABC.SFD itself would put a plain file in place of the link, so it is the
    // target that must be replaced. The replacement is a new file, which is why the mode 0640 has
    // to be carried over.
    ASSERT_TRUE(disk.write("abc.sfd", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(here / "ABC.SFD"));
    EXPECT_EQ(here.contents("models/real.sfd"), "new");
    EXPECT_EQ(here.mode("models/real.sfd"), 0640);
    EXPECT_THAT(here.names(), UnorderedElementsAre("ABC.SFD", "models"));
}

TEST_F(DirectoryTest, CreatesANewFileThroughALinkThatLeadsNowhereYet) {
    std::filesystem::create_directory(here / "models");
    std::filesystem::create_symlink("models/new.sfd", here / "NEW.SFD");
    ASSERT_TRUE(disk.write("NEW.SFD", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(here / "NEW.SFD"));
    EXPECT_EQ(here.contents("models/new.sfd"), "new");
}

TEST_F(DirectoryTest, LeavesAReadOnlyFileAsItIs) {
    here.put("ABC.SFD", "old");
    // A rename needs write permission on the directory, not on the file it replaces, so this mode
    // alone would not stop it.
    chmod((here / "ABC.SFD").c_str(), 0444);
    EXPECT_FALSE(disk.write("ABC.SFD", "new"));
    EXPECT_EQ(here.contents("ABC.SFD"), "old");
    EXPECT_EQ(here.mode("ABC.SFD"), 0444);
}

TEST_F(DirectoryTest, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
    for (const std::string_view step : {"open", "fchmod", "write", "fsync", "close", "rename"}) {
        // Each round starts from the old file; the check of the names shows that a half-made new
        // one is not left beside it.
        here.put("ABC.SFD", "old");
        system.failing = step;
        EXPECT_FALSE(disk.write("ABC.SFD", "new")) << step;
        EXPECT_EQ(here.contents("ABC.SFD"), "old") << step;
        EXPECT_THAT(here.names(), ElementsAre("ABC.SFD")) << step;
    }
}

TEST_F(DirectoryTest, AFailedFirstWriteLeavesNoFile) {
    system.failing = "write";
    EXPECT_FALSE(disk.write("NEW.SFD", "new"));
    EXPECT_THAT(here.names(), IsEmpty());
}

}  // namespace
}  // namespace crt
