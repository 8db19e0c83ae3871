// A plausible model for a chassis: working modes, sensible maxima, a valid EDID, so that every screen has
// something to show.
#pragma once

#include <string_view>

#include "modelfile/record.h"
#include "platform/disk.h"
#include "programs/catalog.h"

namespace crt::bench {

inline constexpr std::string_view kSampleModel = "BENCH";

// A valid block, with the checksum right.
Bytes sample_edid();

SFD sample_record(const Layout& layout);

// Writes the model file and a work file that names it.
void lay_out_sample_model(Disk& disk, const Layout& layout);

// The files that a serial program downloads, named after the sample model, and the work file that names it.
void lay_out_sample_downloads(Disk& disk);

// What a new folder of ./run holds for the program: the sample model, or the download files of a serial
// program. A folder that has a work file was laid out before, and the operator's work in it is kept.
void lay_out_bench(Disk& disk, const Program& program);

}  // namespace crt::bench
