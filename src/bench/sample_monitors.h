// What the monitor of a chassis holds when it comes to the bench, so that its dumps and counters have
// something to show.
#pragma once

#include <string_view>

#include "bench/iic_monitor.h"

namespace crt::bench {

void fit_sample_monitor(IicMonitor& monitor, std::string_view program);

}  // namespace crt::bench
