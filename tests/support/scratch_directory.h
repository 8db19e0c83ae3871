// A directory of its own for each test, removed with everything in it at the end.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace crt {

class ScratchDirectory {
public:
    ScratchDirectory() {
        // mkdtemp writes the unique name over the six X's in place, so the pattern must be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "crt-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // Two copies would share one directory, and the first one destroyed would remove it under the
    // other.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void put(const std::string& name, const std::string& contents) const {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before put returns; an existing file is overwritten.
        std::ofstream{path_ / name, std::ios::binary} << contents;
    }

    std::string contents(const std::string& name) const {
        std::ifstream file{path_ / name, std::ios::binary};
        // A missing file gives an empty string, the same as an empty file.
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{path_})
            names.insert(entry.path().filename());
        return names;
    }

    mode_t mode(const std::string& name) const {
        // Zeroed first, so a name that stat cannot find gives mode 0.
        struct stat file {};
        stat((path_ / name).c_str(), &file);
        return file.st_mode & 07777;
    }

private:
    std::filesystem::path path_;
};

}  // namespace crt
