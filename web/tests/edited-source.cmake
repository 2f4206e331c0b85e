# Writes OUT: the program's source IN with one edit, for the tests of the
# page's map and view (tests/edited-routines.test.js, tests/view-learner.test.js):
#   moves-equal         the while condition's "<" made "<=", so that the sort
#                       also moves the elements equal to the key;
#   comment-after-brace a comment after the routine's closing brace;
#   wrapped-condition   the while condition wrapped after "&&";
#   wrapped-key-read    the key's read wrapped after "=";
#   reversed-bound      the test of the scan position written "0 <= ...".
# Where the text to edit is not found (the program has changed), OUT is IN
# unchanged and SKIPPED, beside it, says why, for the tests to skip with
# (tests/built-routine.js; CI fails on it instead).
# Usage: cmake -DIN=... -DOUT=... -DEDIT=... -P edited-source.cmake
file(READ ${IN} source)
set(condition "while (pozycjaSkanowania >= 0 && klucz < tablica[pozycjaSkanowania]) {")
if(EDIT STREQUAL "moves-equal")
  set(from "klucz < tablica[pozycjaSkanowania]")
  set(to "klucz <= tablica[pozycjaSkanowania]")
elseif(EDIT STREQUAL "comment-after-brace")
  set(from "= klucz;\n    }\n}\n")
  set(to "= klucz;\n    }\n} // koniec sortowaniePrzezWstawianie\n")
elseif(EDIT STREQUAL "wrapped-condition")
  set(from "${condition}")
  set(to "while (pozycjaSkanowania >= 0 &&\n               klucz < tablica[pozycjaSkanowania]) {")
elseif(EDIT STREQUAL "wrapped-key-read")
  set(from "const std::int32_t klucz = tablica[pozycjaWstawiania];")
  set(to "const std::int32_t klucz =\n            tablica[pozycjaWstawiania];")
elseif(EDIT STREQUAL "reversed-bound")
  set(from "while (pozycjaSkanowania >= 0 &&")
  set(to "while (0 <= pozycjaSkanowania &&")
else()
  message(FATAL_ERROR "edited-source.cmake: no edit ${EDIT}")
endif()
get_filename_component(folder ${OUT} DIRECTORY)
file(REMOVE ${folder}/SKIPPED)
string(FIND "${source}" "${from}" at)
if(at EQUAL -1)
  file(WRITE ${folder}/SKIPPED "${IN} has no \"${from}\" to edit (${EDIT})\n")
  file(WRITE ${OUT} "${source}")
  return()
endif()
string(REPLACE "${from}" "${to}" edited "${source}")
file(WRITE ${OUT} "${edited}")
