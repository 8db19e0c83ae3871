#pragma once

#include "screens/iic_station.h"

namespace crt::programs {

// The chassis with the elapsed-time counter in its model record and the four-channel PWM screen, for a
// chassis that is built on it.
IicChassis build_iicalign_f_chassis();

}  // namespace crt::programs
