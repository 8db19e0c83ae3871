/*
 * Opens and locks the device file behind a port, and words the notice when something fails. open()
 * leaves its cause in errno, and failure() takes such a number, adds the advice that fits it and
 * passes the text on to say_at_the_end() as one line. Both go through path(), which prefers the
 * directory's entry to the usual device.
 */
#include "platform/linux/device.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/linux/signals.h"

namespace crt {
namespace {

std::string group_of(const std::string& path) {
    struct stat file {};
    const group* owner = stat(path.c_str(), &file) == 0 ? getgrgid(file.st_gid) : nullptr;
    return owner != nullptr ? std::string{"the group "} + owner->gr_name : "the group that owns it";
}

}  // namespace

bool Device::open() {
    if (!file_.open(path(), O_RDWR)) return false;
    if (system_.flock(fd(), LOCK_EX | LOCK_NB) == 0) return true;
    // Replaces flock()'s own error, so that failure() adds its line about another program.
    errno = EBUSY;
    return false;
}

Notice Device::failure(std::string_view verb, int error) const {
    std::error_code not_a_link;
    // An error here means that link_ is no symbolic link, so the error code doubles as that flag
    // below.
    const std::string target = std::filesystem::read_symlink(link_, not_a_link);
    Notice notice{
        name_ + ": cannot " + std::string{verb} + ' ' + path() + (not_a_link ? "" : " -> " + target),
        std::generic_category().message(error) + '.'};
    if (error == EACCES || error == EPERM)
        notice.push_back("Join " + group_of(path()) + ", then log in again.");
    if (error == EBUSY) notice.emplace_back("Another program is using it.");
    if (error == ENOENT && !linked())
        notice.insert(notice.end(), cure_when_missing_.begin(), cure_when_missing_.end());
    if (error == ENOENT && !not_a_link)
        notice.push_back(link_.string() + " is a broken link to " + target + '.');

    std::string line = notice[0] + ':';
    for (std::size_t i = 1; i < notice.size(); ++i) line += ' ' + notice[i];
    say_at_the_end(line);
    return notice;
}

bool Device::linked() const {
    std::error_code error;
    // symlink_status() does not follow the link, so a broken one still counts as an entry.
    return std::filesystem::symlink_status(link_, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace crt
