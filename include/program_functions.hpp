#pragma once

#include <cstdint>

// The program's functions, defined in sortowanie-przez-wstawianie.cpp, which
// has no header of its own. Parameter types are part of the linked names, so a
// declaration that drifts from the definition fails to link.
void wypiszTablice(const std::int32_t* tablica, std::int32_t liczbaElementow);
void sortowaniePrzezWstawianie(std::int32_t* tablica, std::int32_t liczbaElementow);

// The program's main, renamed by the build of the program_functions library.
int demonstrationMain();
