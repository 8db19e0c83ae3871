// The questions that come before a bar screen. One that is cancelled or refused leaves the adjustment area
// cleared, as the screen itself would.
#pragma once

#include <optional>
#include <string_view>

#include "screens/iic_station.h"

namespace crt::iic {

inline constexpr std::string_view kModePrompt = "Input Mode NO. for Adjust :";
inline constexpr std::string_view kDrivePrompt = "Color NO. for Adjust (1 or 2..) :";
inline constexpr std::string_view kBiasPrompt = "Color NO. for Adjust (1 or 2) :";

// Asks for a display mode, which becomes `mode_no`. True when it is a working one.
bool ask_mode(IicStation& station, std::string_view prompt = kModePrompt);

// Asks for a colour number, and takes it as it comes: Esc gives 0.
int ask_color(IicStation& station, std::string_view prompt);

// The same, but only 1 to `highest` will do.
std::optional<int> ask_color(IicStation& station, std::string_view prompt, int highest);

// A pop-up in the middle of the work area.
void notify(IicStation& station, std::string_view comment);

}  // namespace crt::iic
