#include "procedures/models.h"

#include <algorithm>

#include "kit/popups.h"
#include "kit/work_file.h"
#include "modelfile/picker.h"

namespace crt::iic {
namespace {

// Whether the directory has a model file of this name.
bool iffile(Disk& disk, const std::string& filecom) {
    return std::ranges::count(disk.search(ModelStore::kExtension), filecom) != 0;
}

}  // namespace

void change_model(IicStation& station) {
    const std::optional<std::string> file = file_view(station, one_based(27, 9), ModelStore::kExtension);
    if (!file || !station.disk.read(*file).contents) return;
    station.model.data_load(*file);
    station.model.model_set(stem_of(*file));
}

void create_model(IicStation& station, std::string_view prompt) {
    const std::string name = get_filename(station, one_based(20, 14), prompt).value_or("");
    const std::string file = name + std::string{ModelStore::kExtension};

    // With a blank or a dot in its name, neither the picker nor the work file would find the model again.
    if (name.empty() || !station.model.report_unless(is_short_name(file))) return;
    if (iffile(station.disk, file) &&
        !yes_no(station, one_based(20, 20), " Overwrite the Old Model ? : ( Y / N )  ")) {
        return;
    }
    if (station.model.data_save(file)) station.model.model_set(name);
}

}  // namespace crt::iic
