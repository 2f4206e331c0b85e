# The Windows program, cross-built with MinGW-w64 in a sub-build of this one,
# checked for DLLs that Windows lacks, and run under Wine by the same process
# tests as the native program. Whatever is missing here is reported as a
# skipped test, never as a pass.
include(ExternalProject)

function(add_skipped_test name reason)
  message(NOTICE "Skipping ${name}: ${reason}")
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endfunction()

find_program(MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(MINGW_OBJDUMP x86_64-w64-mingw32-objdump)

if(NOT MINGW_CXX OR NOT MINGW_OBJDUMP)
  set(reason "x86_64-w64-mingw32-g++-posix not found (apt-get install g++-mingw-w64-x86-64-posix)")
  add_skipped_test(windows.cross_build "${reason}")
  add_skipped_test(windows.under_wine "no Windows program to run: ${reason}")
  return()
endif()

set(windows_build_dir ${CMAKE_BINARY_DIR}/windows)
set(windows_program ${windows_build_dir}/sortowanie-przez-wstawianie.exe)
ExternalProject_Add(
  windows_program
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${windows_build_dir}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/mingw-w64-x86_64.cmake
             -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
  # The sub-build's own make knows what is out of date; asking it costs a
  # fraction of a second.
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${windows_program})

add_test(NAME windows.imports_only_system_dlls
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MINGW_OBJDUMP} -DPROGRAM=${windows_program} -P
                 ${CMAKE_CURRENT_LIST_DIR}/check_windows_imports.cmake)

if(NOT WINE_FOUND)
  add_skipped_test(windows.under_wine "${WINE_MISSING}")
  return()
endif()

add_wine_session()

# Text mode turns every line feed into CR LF; every other byte is the same.
list(TRANSFORM WINE_LAUNCHER PREPEND "--launcher=" OUTPUT_VARIABLE launcher_arguments)
add_process_tests(
  windows
  ARGS ${launcher_arguments} "--program=${windows_program}" "--line-end=CRLF"
  PROPERTIES FIXTURES_REQUIRED wine)
