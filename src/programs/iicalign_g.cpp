// The same chassis as iicalign-f, but for its PWM screen: three channels, and so one item fewer.
#include "procedures/saved_adjustments.h"
#include "procedures/start_up.h"
#include "programs/iicalign_f.h"

namespace crt::programs {
namespace {

IicChassis chassis() {
    IicChassis chassis = iicalign_f_chassis();
    chassis.adjtitle = iic::kSavedItems;  // without " Purity "
    chassis.menus.item(" Ctrl PWM  ").run = iic::balance2_adj;
    return chassis;
}

}  // namespace

void iicalign_g(const Hardware& hardware) {
    run_program(hardware, chassis());
}

}  // namespace crt::programs
