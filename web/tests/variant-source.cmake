# Writes OUT: the program's source IN with one change to its sort, which
# then also moves the elements equal to the key (the while line's "<" made
# "<="). tests/view.test.js swaps the routine built from it into the page,
# whose view must then show those moves. Fails when the line is not found.
# Usage: cmake -DIN=... -DOUT=... -P variant-source.cmake
file(READ ${IN} source)
set(comparison "klucz < tablica[pozycjaSkanowania]")
string(FIND "${source}" "${comparison}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${IN} has no \"${comparison}\" to change")
endif()
string(REPLACE "${comparison}" "klucz <= tablica[pozycjaSkanowania]" variant "${source}")
file(WRITE ${OUT} "${variant}")
