// Editing a value where it stands on the screen. In every editor only what is left of the cursor counts, so
// Enter on an untouched field gives 0. Each returns whether it ended with Enter.
#pragma once

#include <string>

#include "kit/drawing.h"
#include "platform/pc.h"

namespace crt {

enum class Radix { Decimal, Hexadecimal };

// In white on red. A hexadecimal text with a '-' in it leaves the value as it was, as Esc does.
bool Iedit(Pc& pc, Field field, int& value, Radix radix);

// In white on red. Esc keeps what was typed too; with nothing typed it leaves the text as it was.
bool Aedit(Pc& pc, Field field, std::string& text);

// These two type over the screen and leave a tidy number there, for read_scrn and fread_scrn.
bool iedittext(Pc& pc, Field field, Attribute attribute);
bool fedittext(Pc& pc, Field field, Attribute attribute);

// The number that a field shows; 0 when it shows none.
int read_scrn(const Console& console, Field field);
double fread_scrn(const Console& console, Field field);

}  // namespace crt
