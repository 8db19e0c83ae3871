#pragma once

#include <string>
#include <string_view>

#include "modelfile/record.h"
#include "platform/pc.h"

namespace crt {

// The current model: its record, its model file and the work file that names it. Whatever fails, the operator
// is told and the file stays as it was.
class ModelStore {
public:
    static constexpr std::string_view kExtension = ".SFD";

    ModelStore(Pc& pc, const Layout& layout) : FDATA(layout), as_loaded(layout), pc_(pc) {}

    // At start-up: loads the model that the work file names.
    void model_set();

    // Makes this the current model, in the work file too. The record is not touched.
    void model_set(std::string_view model_name);

    // A short file fills the record as far as it goes.
    void data_load(const std::string& file_name);

    // What an existing file holds beyond the record is kept: it may be another chassis's.
    bool data_save(const std::string& file_name);
    void data_save_auto();

    // Takes an edited copy as the record, and saves it.
    void adopt(const SFD& edited);

    const std::string& workname() const { return workname_; }

    // Says so unless `saved`, and returns it.
    bool report_unless(bool saved);

    SFD FDATA;      // the working copy of the current model
    SFD as_loaded;  // as it was after the last data_load

private:
    std::string model_file() const;
    void show_workname();

    Pc& pc_;
    std::string workname_;  // the model's name and ".DAT"
};

}  // namespace crt
