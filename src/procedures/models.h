// Changing over to another model.
#pragma once

#include "screens/iic_station.h"

namespace crt::iic {

// Loads the model that the operator picks from the directory.
void change_model(IicStation& station);

// Saves the record under a new name, which becomes the current model.
void create_model(IicStation& station, std::string_view prompt);

inline constexpr std::string_view kNewModelPrompt = " Please Input the New Model Name:";

}  // namespace crt::iic
