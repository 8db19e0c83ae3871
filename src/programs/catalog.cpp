/*
 * Keeps the table that joins a program's name to the function that runs it, and looks programs up
 * in it. Entries of the iicalign family also carry their record layout and chassis function; the
 * comalign entries leave both null.
 */
#include "programs/catalog.h"

#include <algorithm>

namespace crt {

const std::vector<Program>& all_programs() {
    // Built on the first call and not changed afterwards, so pointers to its entries stay valid.
    // The chassis functions are stored, not called: listing the programs builds no chassis.
    static const std::vector<Program> all{
        {"iicalign-a", programs::iicalign_a, &kLayout1253, programs::iicalign_a_chassis},
        {"iicalign-b", programs::iicalign_b, &kLayout1205, programs::iicalign_b_chassis},
        {"iicalign-c", programs::iicalign_c, &kLayout1127, programs::iicalign_c_chassis},
        {"iicalign-d", programs::iicalign_d, &kLayout1127, programs::iicalign_d_chassis},
        {"iicalign-e", programs::iicalign_e, &kLayout1067, programs::iicalign_e_chassis},
        {"iicalign-f", programs::iicalign_f, &kLayout1257, programs::iicalign_f_chassis},
        {"iicalign-g", programs::iicalign_g, &kLayout1257, programs::iicalign_g_chassis},
        {"iicalign-h", programs::iicalign_h, &kLayout1253, programs::iicalign_h_chassis},
        {"iicalign-i", programs::iicalign_i, &kLayout1086, programs::iicalign_i_chassis},
        {"iicalign-j", programs::iicalign_j, &kLayout1127, programs::iicalign_j_chassis},
        {"iicalign-k", programs::iicalign_k, &kLayout1086, programs::iicalign_k_chassis},
        {"iicalign-l", programs::iicalign_l, &kLayout1059, programs::iicalign_l_chassis},
        {"comalign-a", programs::comalign_a},
        {"comalign-b", programs::comalign_b},
        {"comalign-c", programs::comalign_c},
        {"comalign-d", programs::comalign_d},
        {"comalign-e", programs::comalign_e},
        {"comalign-f", programs::comalign_f},
        {"comalign-g", programs::comalign_g},
        {"comalign-h", programs::comalign_h},
    };
    return all;
}

const Program* find_program(std::string_view name) {
    const auto found = std::ranges::find(all_programs(), name, &Program::name);
    // The whole name must match, case included: "iicalign" alone finds nothing. The result points
    // at the table's own entry, so the caller must not free it.
    return found == all_programs().end() ? nullptr : &*found;
}

}  // namespace crt
