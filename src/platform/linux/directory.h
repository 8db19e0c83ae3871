/*
 * Reads, writes and lists the files of one directory, finding a name in whatever case it is
 * stored. read() and write() both go through locate(), and write() then leaves the work to
 * replace().
 */
#pragma once

#include <filesystem>

#include "platform/disk.h"
#include "platform/linux/system_calls.h"

namespace crt {

// A Linux directory as the programs' disk.
class Directory final : public Disk {
public:
    Directory(SystemCalls& system, std::filesystem::path path) : system_(system), path_(std::move(path)) {}

    Reading read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    std::vector<std::string> search(std::string_view extension) override;

private:
    // Nothing when the directory cannot be listed; an empty one gives an empty list.
    std::optional<std::vector<std::string>> entries() const;
    std::optional<std::filesystem::path> locate(std::string_view name) const;
    bool replace(const std::filesystem::path& target, std::string_view contents);

    SystemCalls& system_;
    std::filesystem::path path_;
};

}  // namespace crt
