// The EDID block and the identification text of the current work, sent from text files named after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "serial/serial_station.h"

namespace crt {

// The EDID file holds 128 hexadecimal numbers between blanks, tabs or line breaks. Nothing, when it holds
// fewer, or a word that is no such number.
std::optional<Bytes> read_edid_numbers(std::string_view text);

// The file names of a work name: its stem followed by ".edd" and by ".2ab".
std::string edid_file_of(std::string_view workname);
std::string ident_file_of(std::string_view workname);

// Asks for Y, then sends the EDID block and after it the identification text.
void edid_write_rs(SerialStation& station);

}  // namespace crt
