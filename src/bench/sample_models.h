// A plausible model for a chassis: working modes, sensible maxima, a valid EDID, so that every screen has
// something to show.
#pragma once

#include <string_view>

#include "modelfile/record.h"
#include "platform/disk.h"

namespace crt::bench {

inline constexpr std::string_view kSampleModel = "BENCH";

SFD sample_record(const Layout& layout);

// Writes the model file and a work file that names it.
void lay_out_sample_model(Disk& disk, const Layout& layout);

}  // namespace crt::bench
