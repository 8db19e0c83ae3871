// The same chassis as iicalign-f, but for its PWM screen: three channels, and so one item fewer.
#include "procedures/saved_adjustments.h"
#include "procedures/start_up.h"
#include "programs/catalog.h"
#include "programs/iicalign_f.h"

namespace crt::programs {

const IicChassis& iicalign_g_chassis() {
    static const IicChassis chassis = [] {
        IicChassis built = build_iicalign_f_chassis();
        built.adjtitle.assign(iic::kSavedItems.begin(), iic::kSavedItems.end());  // without " Purity "
        built.menus.item(" Ctrl PWM  ").run = iic::balance2_adj;
        return built;
    }();
    return chassis;
}

void iicalign_g(const Hardware& hardware) {
    run_program(hardware, iicalign_g_chassis());
}

}  // namespace crt::programs
