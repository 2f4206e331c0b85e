# Windows programs under Wine, through wine.sh beside this file, which finds
# Wine and holds its settings. Each build tree has a prefix of its own, and one
# Wine session serves its whole test run: the test windows.wine_start boots the
# prefix and starts a server that stays up between the tests, windows.wine_stop
# ends it, and every test under Wine requires the fixture "wine".
#
# Booting a prefix costs seconds, and is paid once this way. It also keeps
# Wine's start-up races out of the tests: Wine processes that start together
# in a new prefix, or just as the server of the one before exits, may fail
# with no output at all.
#
# Sets WINE_FOUND, WINE_MISSING (what to install, when Wine is not found) and
# WINE_LAUNCHER (the command that runs a Windows program in the session,
# followed by the program and its arguments).
set(wine_script ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)

execute_process(
  COMMAND ${wine_script} found
  RESULT_VARIABLE wine_status
  OUTPUT_VARIABLE WINE_MISSING
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(wine_status EQUAL 0)
  set(WINE_FOUND ON)
else()
  set(WINE_FOUND OFF)
endif()
set(WINE_LAUNCHER ${wine_script} run ${wine_prefix})

function(add_wine_session)
  add_test(NAME windows.wine_start COMMAND ${wine_script} start ${wine_prefix})
  add_test(NAME windows.wine_stop COMMAND ${wine_script} stop ${wine_prefix})
  set_tests_properties(windows.wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(windows.wine_stop PROPERTIES FIXTURES_CLEANUP wine)
endfunction()
