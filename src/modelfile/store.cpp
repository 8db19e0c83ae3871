/*
 * Keeps the current model's name and record in step with the disk. At start-up the work file gives
 * the name, the model file's name is derived from it, and data_load fills FDATA. Later changes
 * come in through adopt or FDATA itself and go out through data_save. Failures are shown as
 * messages and do not stop the program.
 */
#include "modelfile/store.h"

#include <algorithm>

#include "kit/menus.h"
#include "kit/popups.h"
#include "kit/work_file.h"

namespace crt {
namespace {

constexpr Point kMessageCorner = one_based(20, 10);

}  // namespace

void ModelStore::model_set() {
    if (const std::optional<std::string> name = read_work_name(pc_.disk)) {
        workname_ = name->substr(0, kLongestWorkName);
        // model_file() is derived from workname_, which therefore has to be set first.
        data_load(model_file());
    } else {
        message2(pc_, kMessageCorner, " Can't Open Model File ");
        workname_ = "NONAME.SFD";

        // The first store goes to this file, and must not wipe what an earlier run has stored there.
        if (!pc_.disk.read(model_file()).missing) data_load(model_file());
    }
    show_workname();
}

void ModelStore::model_set(std::string_view model_name) {
    // The new name holds for this run even when the work file cannot be written.
    workname_ = std::string{model_name} + ".DAT";
    report_unless(pc_.disk.write_text(kWorkFile, workname_));
    show_workname();
}

void ModelStore::data_load(const std::string& file_name) {
    if (const std::optional<std::string> contents = pc_.disk.read(file_name).contents) {
        // Bytes beyond the record are ignored. After a short file, the rest of the record keeps
        // what it held before.
        std::ranges::copy(contents->substr(0, FDATA.bytes().size()), FDATA.bytes().begin());
    } else {
        message(pc_, kMessageCorner, " Can't Open File ");
    }
    as_loaded = FDATA;
}

bool ModelStore::data_save(const std::string& file_name) {
    const Disk::Reading old = pc_.disk.read(file_name);
    std::string contents = old.contents.value_or("");
    // The file never shrinks: a record of 1253 bytes saved over a file of 1257 leaves the last
    // four bytes alone.
    contents.resize(std::max(contents.size(), FDATA.bytes().size()));
    std::ranges::copy(FDATA.bytes(), contents.begin());
    // A file that exists but cannot be read is not written, since whatever it holds beyond the
    // record would be lost.
    return report_unless((old.contents || old.missing) && pc_.disk.write(file_name, contents));
}

void ModelStore::data_save_auto() {
    data_save(model_file());
}

void ModelStore::adopt(const SFD& edited) {
    // The edited copy stays in force even if the save fails.
    FDATA = edited;
    data_save_auto();
}

bool ModelStore::report_unless(bool saved) {
    if (!saved) message(pc_, kMessageCorner, " Can't Save File ");
    return saved;
}

std::string ModelStore::model_file() const {
    // "ABC.DAT" gives "ABC.SFD".
    return stem_of(workname_) + std::string{kExtension};
}

void ModelStore::show_workname() {
    print_work_name(pc_.console, workname_, 12);
}

}  // namespace crt
