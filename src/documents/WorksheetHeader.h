// The page-1 header of every worksheet: the page band titled "Page 1" and the boxed rep office, project,
// shipping and invoice blocks, filled from the rep office and the Complete Order screen.
#pragma once

#include "platform/Variant.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tolvern {

class Form;
struct Document;

// The text given for the first set option button of a group on the form ("" when none is set): the
// documents print an option group's choice this way.
std::string FirstSetText(const Form& f, std::initializer_list<std::pair<const char*, const char*>> buttons);
// The same as a value: Empty when none is set, as the arrangement and voltage readers give it.
Variant FirstSetCode(const Form& f, std::initializer_list<std::pair<const char*, const char*>> buttons);

// The supply voltage chosen among the voltage buttons of a line's engineering screen ("208/1/60" ..
// "575/3/60"), Empty for none.
Variant ChosenVoltageText(const Form& engineering);

// Draws on page 1 of a new worksheet; nothing below y = 355.
void DrawWorksheetHeader(Document& d);

} // namespace tolvern
