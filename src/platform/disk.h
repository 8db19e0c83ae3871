#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crt {

// The current directory, as on a DOS disk: a name is found whatever its case, and none leads elsewhere.
class Disk {
public:
    struct Reading {
        std::optional<std::string> contents;
        bool missing = false;  // there is no such file, as opposed to one that cannot be read
    };

    virtual ~Disk() = default;

    virtual Reading read(std::string_view name) = 0;

    // Replaces the file whole, or leaves it as it is and returns false.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view contents) = 0;

    // The 8.3 names that end in the extension (".SFD"), in upper case and in order.
    virtual std::vector<std::string> search(std::string_view extension) = 0;

    // On the disk a line ends in CR LF and a text may end at Ctrl-Z; in memory a line ends in LF.
    std::optional<std::string> read_text(std::string_view name);
    [[nodiscard]] bool write_text(std::string_view name, std::string_view text);
};

// Whether the name stays inside the directory and is fit to be shown.
bool is_plain_name(std::string_view name);

// Whether it is also one to eight characters, a dot and one to three more, without a blank.
bool is_short_name(std::string_view name);

}  // namespace crt
