# Compiler settings of every target built from this project's own sources.
# Whether warnings are errors is the build's choice
# (CMAKE_COMPILE_WARNING_AS_ERROR): on in the developer and CI presets, off in
# what a user builds, so that a newer compiler's new warning breaks no one's
# build of the program.
#
# clang-cl is Clang with MSVC's command line, so the choice goes by the front
# end's variant, not by the compiler's name.
if(CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
  set(SORTOWANIE_MSVC_LIKE ON)
else()
  set(SORTOWANIE_MSVC_LIKE OFF)
endif()

function(use_project_compiler_settings target)
  if(SORTOWANIE_MSVC_LIKE)
    # The sources are UTF-8 (the program's comments are Polish); without
    # /utf-8 the compiler reads them in the host's code page.
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
    return()
  endif()
  target_compile_options(
    ${target}
    PRIVATE -Wall
            -Wextra
            -Wpedantic
            -Wconversion
            -Wsign-conversion
            -Wshadow
            -Wold-style-cast
            -Wcast-qual
            -Wcast-align
            -Wnull-dereference
            -Wdouble-promotion
            -Wformat=2
            -Wimplicit-fallthrough
            -Wnon-virtual-dtor
            -Woverloaded-virtual)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wduplicated-cond -Wduplicated-branches -Wlogical-op
                                             -Wuseless-cast)
  endif()
endfunction()

# Runtimes linked in, so that the executable needs no DLL or shared library
# that a clean system lacks: the C and C++ runtimes with -static, or MSVC's
# static C runtime in place of its redistributable. Apple has no such link.
function(link_runtimes_statically target)
  if(SORTOWANIE_MSVC_LIKE)
    set_property(TARGET ${target} PROPERTY MSVC_RUNTIME_LIBRARY
                                           "MultiThreaded$<$<CONFIG:Debug>:Debug>")
  elseif(APPLE)
    message(FATAL_ERROR "SORTOWANIE_LINK_STATIC: Apple's linker makes no static executables, and "
                        "macOS programs take their C and C++ runtimes from the system. Leave "
                        "SORTOWANIE_LINK_STATIC empty, or set it OFF.")
  else()
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
