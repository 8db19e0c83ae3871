/*
 * Keeps the files in a map under the names they were first stored with. The program's read and
 * write look names up whatever their case, through a scan of the map, while the test's contents,
 * put and remove need the exact spelling.
 */
#include "bench/memory_disk.h"

#include <algorithm>
#include <cctype>

#include "platform/text.h"

namespace crt::bench {
namespace {

std::string upper(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

}  // namespace

std::map<std::string, std::string>::iterator MemoryDisk::find(std::string_view name) {
    return std::ranges::find_if(files_, [&](const auto& file) { return upper(file.first) == upper(name); });
}

Disk::Reading MemoryDisk::read(std::string_view name) {
    if (!is_plain_name(name)) return {.missing = true};
    const auto file = find(name);
    if (file == files_.end()) return {.missing = true};
    // An empty Reading, without the missing flag, tells the caller that the file exists but could
    // not be read.
    if (unreadable_.contains(upper(file->first))) return {};
    return {.contents = file->second};
}

bool MemoryDisk::write(std::string_view name, std::string_view contents) {
    // Every attempt counts, refused ones too. After fail_write(2) only the second write fails;
    // with and_after set, the third and later ones fail as well.
    ++writes_;
    if (writes_ == failing_write_ || (fails_after_ && failing_write_ > 0 && writes_ > failing_write_)) {
        return false;
    }
    if (!is_plain_name(name) || name.empty()) return false;
    const auto file = find(name);
    if (file != files_.end()) {
        // The file keeps its old spelling, so contents must still be asked for under that name.
        file->second = contents;
    } else {
        files_.emplace(name, contents);
    }
    return true;
}

std::vector<std::string> MemoryDisk::search(std::string_view extension) {
    std::vector<std::string> found;
    for (const auto& [name, contents] : files_) {
        const std::string short_name = upper(name);
        if (is_short_name(short_name) && short_name.ends_with(upper(extension))) found.push_back(short_name);
    }
    // The map is ordered by the stored spelling, which puts b.sfd after C.SFD, so the upper-case
    // names are sorted again.
    std::ranges::sort(found);
    return found;
}

std::optional<std::string> MemoryDisk::contents(std::string_view name) const {
    const auto file = files_.find(std::string{name});
    if (file == files_.end()) return std::nullopt;
    return file->second;
}

void MemoryDisk::remove(std::string_view name) {
    files_.erase(std::string{name});
}

void MemoryDisk::make_unreadable(std::string_view name) {
    unreadable_.insert(upper(name));
}

}  // namespace crt::bench
