# One Wine session for a whole test run, in a prefix of the build tree's own.
# The test windows.wine_start boots the prefix and starts a server that stays
# up between the tests; windows.wine_stop ends it. Tests that run under Wine
# require the fixture "wine".
#
# Booting a prefix costs seconds, and is paid once this way. It also keeps
# Wine's start-up races out of the tests: Wine processes that start together
# in a new prefix, or just as the server of the one before exits, may fail
# with no output at all.

# Wine where it is installed (Debian's wine64 keeps it in /usr/lib/wine). The
# MinGW-w64 toolchain file has found WINE64 already, for its emulator.
find_program(WINE64 NAMES wine64 wine PATHS /usr/lib/wine)
find_program(WINESERVER NAMES wineserver PATHS /usr/lib/wine)

# Sets wine_environment in the caller: what a test needs to run in the session.
function(add_wine_session)
  if(NOT WINE64 OR NOT WINESERVER)
    message(FATAL_ERROR "A Wine session needs wine64 and wineserver (apt-get install wine64)")
  endif()
  set(prefix ${CMAKE_BINARY_DIR}/wine-prefix)
  # Wine's debugger would end a crashed program with status 0; without it, the
  # program ends with its exception code, as on Windows.
  set(environment "WINEPREFIX=${prefix}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=winedbg.exe=d")

  set(session ${PROJECT_SOURCE_DIR}/tests/wine-session ${WINE64} ${WINESERVER})
  add_test(NAME windows.wine_start COMMAND ${session} start)
  add_test(NAME windows.wine_stop COMMAND ${session} stop)
  set_tests_properties(windows.wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(windows.wine_stop PROPERTIES FIXTURES_CLEANUP wine)
  set_tests_properties(windows.wine_start windows.wine_stop PROPERTIES ENVIRONMENT "${environment}")

  set(wine_environment "${environment}" PARENT_SCOPE)
endfunction()
