// A directory in memory, with the DOS disk's manners: names are found whatever their case, and the search
// gives short names in upper case.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/disk.h"

namespace crt::bench {

class MemoryDisk : public Disk {
public:
    Reading read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    std::vector<std::string> search(std::string_view extension) override;

    // The test's side: what is there, as bytes, without the program's manners.
    std::optional<std::string> contents(std::string_view name) const;
    void put(std::string_view name, std::string_view contents) { files_[std::string{name}] = contents; }
    void remove(std::string_view name);

    // The disk refuses this write, counted from 1, and every later one when `and_after` is set.
    void fail_write(int number, bool and_after = false) {
        failing_write_ = number;
        fails_after_ = and_after;
    }
    int writes() const { return writes_; }

    // Every file, by the name it was written under.
    const std::map<std::string, std::string>& files() const { return files_; }

    // Files that cannot be read, though they are there.
    void make_unreadable(std::string_view name);

private:
    std::map<std::string, std::string>::iterator find(std::string_view name);

    std::map<std::string, std::string> files_;
    std::set<std::string, std::less<>> unreadable_;
    int writes_ = 0;
    int failing_write_ = 0;
    bool fails_after_ = false;
};

}  // namespace crt::bench
