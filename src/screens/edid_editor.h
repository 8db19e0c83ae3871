#pragma once

#include "screens/byte_table.h"

namespace crt::iic {

struct EdidScreen {
    KeyRules rules = kEditable;
    Edge sides = Edge::Wrap;
    Echo echo = kBeep;
    std::string_view text_file;  // if there is one, a store also writes the block there
};

// The model's EDID, whose last byte is kept equal to its checksum. The values appear after a first key, and
// the checksum after a second.
void edid_info(IicStation& station, const EdidScreen& screen);

}  // namespace crt::iic
