/*
 * Runs a PpdevPort against a scripted driver and checks the system calls it makes, their order,
 * what it reads and what its notice says. The port opens its device on first use, so a test sets
 * up failures and the LPT1 link before the first read or write and looks at the recorded calls
 * afterwards. An entry LPT1 in the scratch directory replaces /dev/parport0. Once opening or a
 * later call has failed, the port answers reads with 0x10 by itself and leaves the driver alone.
 */
#include "platform/linux/ppdev_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace crt {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

// The ppdev driver as far as the port sees it. No device is ever opened.
class FakePpdev : public SystemCalls {
public:
    // Calls are noted by name in the order they arrive, failed ones included, so that a test can
    // compare the whole sequence.
    std::vector<std::string> calls;
    std::map<std::string, int> failing;  // a call, and the error it fails with
    Byte status = 0x78;
    std::vector<Byte> data_written;
    bool lp_driver_loaded = false;  // then an exclusive claim is refused

    int open(const std::string& path, int flags) override {
        calls.push_back("open " + path + ((flags & O_RDWR) != 0 ? " rw" : ""));
        // Exclusiveness belongs to one opening of the device. A port that was refused an exclusive
        // claim gets rid of it here by closing and opening again.
        exclusive_ = false;
        return fails("open") ? -1 : kFd;
    }
    int close(int fd) override {
        calls.push_back("close");
        return fd == kFd ? 0 : -1;
    }
    int flock(int, int operation) override {
        // Another kind of lock, such as one that would wait, is noted under a name no test
        // expects, so the comparison of calls fails.
        calls.push_back(operation == (LOCK_EX | LOCK_NB) ? "lock" : "flock?");
        return fails("lock") ? -1 : 0;
    }
    int ioctl(int, unsigned long request, void* argument) override {
        const std::string name = name_of(request);
        calls.push_back(name);
        if (fails(name)) return -1;
        if (request == PPEXCL) exclusive_ = true;
        if (request == PPCLAIM && exclusive_ && lp_driver_loaded) {
            errno = EBUSY;
            return -1;
        }
        if (request == PPWDATA) data_written.push_back(*static_cast<Byte*>(argument));
        if (request == PPRSTATUS) *static_cast<Byte*>(argument) = status;
        // A nonzero direction makes the data lines inputs. The suffix makes that visible, so a
        // plain "PPDATADIR" in an expected list means that zero was passed and the lines are
        // outputs.
        if (request == PPDATADIR && *static_cast<int*>(argument) != 0) calls.back() += " input";
        return 0;
    }

private:
    static constexpr int kFd = 7;
    bool exclusive_ = false;

    static std::string name_of(unsigned long request) {
        switch (request) {
            case PPEXCL: return "PPEXCL";
            case PPCLAIM: return "PPCLAIM";
            case PPRELEASE: return "PPRELEASE";
            case PPDATADIR: return "PPDATADIR";
            case PPWDATA: return "PPWDATA";
            case PPRSTATUS: return "PPRSTATUS";
            default: return "ioctl?";
        }
    }

    bool fails(const std::string& call) {
        const auto failure = failing.find(call);
        if (failure == failing.end()) return false;
        // The port takes the reason for its notice from errno, so the fake sets it just as a
        // failing system call would.
        errno = failure->second;
        return true;
    }
};

// The ports are local to the tests and are destroyed before these members, so their closing calls
// still reach system.
class PpdevPortTest : public ::testing::Test {
protected:
    ScratchDirectory here;
    FakePpdev system;
};

TEST_F(PpdevPortTest, ClaimsTheUsualDeviceExclusivelyWithTheDataLinesAsOutputs) {
    {
        // The inner block ends the port's life before the calls are compared; PPRELEASE and close
        // come from its destructor.
        PpdevPort lpt1{system, here.path()};
        EXPECT_TRUE(system.calls.empty());  // not before its first use

        lpt1.write_data(0x03);
        EXPECT_EQ(lpt1.read_status(), 0x78);
        EXPECT_EQ(lpt1.take_notice(), std::nullopt);
    }
    EXPECT_THAT(system.calls, ElementsAre("open /dev/parport0 rw", "lock", "PPEXCL", "PPCLAIM", "PPDATADIR",
                                          "PPWDATA", "PPWDATA", "PPRSTATUS", "PPRELEASE", "close"));
    // The zero is written while the port is being opened, before the 0x03 that the test asked for.
    EXPECT_THAT(system.data_written, ElementsAre(0x00, 0x03));
}

TEST_F(PpdevPortTest, SharesThePortWhenTheLpDriverHoldsItToo) {
    system.lp_driver_loaded = true;
    PpdevPort lpt1{system, here.path()};
    EXPECT_EQ(lpt1.read_status(), 0x78);
    EXPECT_EQ(lpt1.take_notice(), std::nullopt);
    // The first claim fails with EBUSY because PPEXCL came before it. The port closes, opens again
    // and claims without PPEXCL, taking the lock a second time as well.
    EXPECT_THAT(system.calls,
                ElementsAre("open /dev/parport0 rw", "lock", "PPEXCL", "PPCLAIM", "close",
                            "open /dev/parport0 rw", "lock", "PPCLAIM", "PPDATADIR", "PPWDATA", "PPRSTATUS"));
}

TEST_F(PpdevPortTest, AnEntryInTheDirectoryTakesThePlaceOfTheUsualDeviceEvenWhenItLeadsNowhere) {
    std::filesystem::create_symlink("/nowhere/parport7", here / "LPT1");
    PpdevPort lpt1{system, here.path()};
    lpt1.read_status();
    EXPECT_EQ(system.calls.front(), "open " + (here / "LPT1").string() + " rw");
}

TEST_F(PpdevPortTest, APortThatCannotBeOpenedReadsAsMissingAndSaysWhy) {
    // The link leads to an existing file, so it is not a broken one; the refusal comes from the
    // fake's EACCES alone.
    here.put("device", "");
    std::filesystem::create_symlink(here / "device", here / "LPT1");
    system.failing["open"] = EACCES;
    PpdevPort lpt1{system, here.path()};

    // The fake driver would answer 0x78, so 0x10 is the port's own answer.
    EXPECT_EQ(lpt1.read_status(), 0x10);
    lpt1.write_data(0x01);
    EXPECT_EQ(lpt1.read_status(), 0x10);
    EXPECT_THAT(lpt1.take_notice(),
                Optional(ElementsAre(AllOf(HasSubstr("LPT1"), HasSubstr((here / "LPT1").string()),
                                           HasSubstr((here / "device").string())),
                                     "Permission denied.", "Join the group root, then log in again.")));
    EXPECT_EQ(lpt1.take_notice(), std::nullopt);                                         // said once
    EXPECT_THAT(system.calls, ElementsAre("open " + (here / "LPT1").string() + " rw"));  // and tried once
}

TEST_F(PpdevPortTest, AMissingPortNamesTheDriverAndABrokenLinkWhereItLeads) {
    // Both ports meet the same error. What differs is the entry LPT1, which is created after the
    // first port has been tried and changes the advice given.
    system.failing["open"] = ENOENT;
    PpdevPort usual{system, here.path()};
    EXPECT_EQ(usual.read_status(), 0x10);
    EXPECT_THAT(usual.take_notice(),
                Optional(ElementsAre("LPT1: cannot open /dev/parport0", "No such file or directory.",
                                     "Load the parallel-port driver: modprobe ppdev.",
                                     "Or, for an adapter on another port, link LPT1 to it in this folder.")));

    std::filesystem::create_symlink("/nowhere/parport7", here / "LPT1");
    const std::string link = (here / "LPT1").string();
    PpdevPort linked{system, here.path()};
    EXPECT_EQ(linked.read_status(), 0x10);
    EXPECT_THAT(linked.take_notice(),
                Optional(ElementsAre("LPT1: cannot open " + link + " -> /nowhere/parport7",
                                     "No such file or directory.",
                                     link + " is a broken link to /nowhere/parport7.")));
}

TEST_F(PpdevPortTest, APortThatAnotherProgramHoldsIsNotShared) {
    // On Linux the system's text for EWOULDBLOCK is "Resource temporarily unavailable", yet the
    // notice has to speak of a busy device, so the port must translate the error.
    system.failing["lock"] = EWOULDBLOCK;
    PpdevPort lpt1{system, here.path()};
    EXPECT_EQ(lpt1.read_status(), 0x10);
    EXPECT_THAT(lpt1.take_notice(),
                Optional(ElementsAre(HasSubstr("LPT1: cannot open /dev/parport0"), "Device or resource busy.",
                                     "Another program is using it.")));
}

TEST_F(PpdevPortTest, APortThatFailsLaterIsLetGoAndReadsAsMissing) {
    PpdevPort lpt1{system, here.path()};
    // This write opens and claims the port while all is well, so the failure set next strikes a
    // port in use.
    lpt1.write_data(0x02);
    system.failing["PPRSTATUS"] = EIO;
    EXPECT_EQ(lpt1.read_status(), 0x10);
    EXPECT_THAT(lpt1.take_notice(),
                Optional(ElementsAre("LPT1: cannot read /dev/parport0", "Input/output error.")));

    // With the failure removed, a new attempt would succeed and leave its calls in the emptied
    // list. The list stays empty, so the port does not try again.
    system.failing.clear();
    system.calls.clear();
    EXPECT_EQ(lpt1.read_status(), 0x10);
    lpt1.write_data(0x02);
    EXPECT_TRUE(system.calls.empty());
}

}  // namespace
}  // namespace crt
