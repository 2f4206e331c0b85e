# GoogleTest as the system installs it or, where none is found (always so when
# cross-compiling, unless the target's own is installed), built for the target
# from its sources, which Debian's googletest package puts in /usr/src.
set(SORTOWANIE_GOOGLETEST_SOURCE_DIR
    "/usr/src/googletest/googletest"
    CACHE PATH "GoogleTest's sources (the googletest folder), built when no installed GoogleTest is found")

find_package(GTest QUIET)
if(GTest_FOUND)
  return()
endif()

if(NOT EXISTS "${SORTOWANIE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(
    FATAL_ERROR
      "The tests need GoogleTest, found neither installed nor as sources in "
      "SORTOWANIE_GOOGLETEST_SOURCE_DIR (${SORTOWANIE_GOOGLETEST_SOURCE_DIR}). "
      "On Debian: apt-get install libgtest-dev. "
      "Elsewhere: point GTest_DIR at an installed GoogleTest, or SORTOWANIE_GOOGLETEST_SOURCE_DIR at its sources.")
endif()

# With MSVC, the tests use the DLL runtime, and GoogleTest must match it.
set(gtest_force_shared_crt ON CACHE BOOL "Link GoogleTest against the DLL runtime, as the tests are")
add_subdirectory(${SORTOWANIE_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
# Not this project's code: its warnings and clang-tidy's findings are its own
# maintainers' to fix.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF CXX_CLANG_TIDY "")
