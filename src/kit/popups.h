// Messages and questions in white on red. Each puts back what it covered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace crt {

inline constexpr milliseconds kMessageTime = 1000ms;
inline constexpr std::string_view kTransmissionError = " Data transmission ERROR! Please check your system!";

// The text stands one cell right of and below the corner: for a while, or until a key is pressed.
void message(Pc& pc, Point corner, std::string_view comment, milliseconds time = kMessageTime);
void message2(Pc& pc, Point corner, std::string_view comment);

// True for Y; false for N and Esc.
bool yes_no(Pc& pc, Point at, std::string_view comment);

// Up to eight digits, starting from `num`, kept to 16 bits. Esc gives 0.
int user_input(Pc& pc, Point at, int num, std::string_view comment);

// Up to eight characters, in upper case. Esc gives nothing.
std::optional<std::string> get_filename(Pc& pc, Point at, std::string_view comment);

}  // namespace crt
