#include "platform/linux/directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>
#include <tuple>

#include "platform/linux/signals.h"
#include "platform/text.h"

namespace crt {
namespace {

namespace fs = std::filesystem;

// Where a chain of symbolic links ends, whether or not a file is there yet.
fs::path behind_links(fs::path path) {
    constexpr int kLongestChain = 40;
    std::error_code error;
    for (int n = 0; n < kLongestChain && fs::is_symlink(path, error); ++n) {
        path = path.parent_path() / fs::read_symlink(path, error);
    }
    return path;
}

// A file that nobody may write is safe from root too.
bool may_replace(const fs::path& path, const struct stat& file) {
    return S_ISREG(file.st_mode) && (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

bool write_all(SystemCalls& system, const Descriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = system.write(file.fd(), contents.data(), contents.size());
        if (written <= 0) return false;
        contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

Disk::Reading Directory::read(std::string_view name) {
    const std::optional<fs::path> path = locate(name);
    if (!path) return {};
    Descriptor file{system_};
    if (!file.open(*path, O_RDONLY)) return {.missing = errno == ENOENT};
    std::error_code error;
    if (!fs::is_regular_file(*path, error)) return {};

    std::string contents;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t count = system_.read(file.fd(), chunk.data(), chunk.size());
        if (count < 0) return {};
        if (count == 0) return {.contents = std::move(contents)};
        contents.append(chunk.data(), count);
    }
}

bool Directory::write(std::string_view name, std::string_view contents) {
    const std::optional<fs::path> path = locate(name);
    return path && replace(behind_links(*path), contents);
}

std::vector<std::string> Directory::search(std::string_view extension) {
    const std::string ending = upper_case(std::string{extension});
    std::set<std::string> found;
    for (const std::string& entry : entries().value_or(std::vector<std::string>{})) {
        std::string name = upper_case(entry);
        std::error_code error;
        if (name.ends_with(ending) && is_short_name(name) && fs::is_regular_file(path_ / entry, error)) {
            found.insert(std::move(name));
        }
    }
    return {found.begin(), found.end()};
}

std::optional<std::vector<std::string>> Directory::entries() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry{path_, error}, end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

// The file of this name, or else of this name in another case, or else where a new one would be.
std::optional<fs::path> Directory::locate(std::string_view name) const {
    const std::optional<std::vector<std::string>> names = entries();
    if (!is_plain_name(name) || !names) return std::nullopt;
    if (std::ranges::count(*names, name) != 0) return path_ / name;

    const std::string wanted = upper_case(std::string{name});
    for (const std::string& entry : *names) {
        if (upper_case(entry) == wanted) return path_ / entry;
    }
    return path_ / name;
}

// Written beside the target, synced, and renamed over it. Ctrl-C waits, or it would leave the draft behind.
bool Directory::replace(const fs::path& target, std::string_view contents) {
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists ? !may_replace(target, old) : errno != ENOENT) return false;

    const SignalsHeld held;
    const fs::path draft = target.parent_path() / formatted(".saving-%d", getpid());
    unlink(draft.c_str());  // left by a power cut, if it is there
    Descriptor file{system_};
    if (!file.open(draft, O_WRONLY | O_CREAT | O_EXCL)) return false;
    if (exists) {  // as far as this user may hand the file on
        std::ignore = fchown(file.fd(), static_cast<uid_t>(-1), old.st_gid);
        std::ignore = fchown(file.fd(), old.st_uid, static_cast<gid_t>(-1));
    }

    const bool replaced = (!exists || system_.fchmod(file.fd(), old.st_mode & ACCESSPERMS) == 0) &&
                          write_all(system_, file, contents) && system_.fsync(file.fd()) == 0 &&
                          file.close() && system_.rename(draft, target) == 0;
    if (!replaced) {
        unlink(draft.c_str());
        return false;
    }

    // The new file is in place whatever becomes of this, and not every file system can sync a directory.
    if (file.open(target.parent_path(), O_RDONLY | O_DIRECTORY)) system_.fsync(file.fd());
    return true;
}

}  // namespace crt
