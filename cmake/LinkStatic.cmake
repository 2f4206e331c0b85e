# Decides whether the program links its C and C++ runtimes in
# (SORTOWANIE_LINK_STATIC), into link_static:
#  - ON or OFF, given by whoever configures, is obeyed; an ON that cannot
#    link here stops the configure with what to install, not the link;
#  - left empty, MSVC and MinGW-w64 link their runtimes in (they come with
#    the compiler), Apple's systems do not (its linker makes no static
#    executables), and elsewhere a static C++ program is linked to see:
#    several distributions ship the static C and C++ libraries apart from
#    the compiler. The test runs at every configure, so a build made after
#    they are installed is static.
set(static_libraries_packages
    "glibc-static and libstdc++-static on Fedora, and on RHEL, Rocky or Alma 9 from the CRB \
repository; glibc-devel-static on openSUSE")

function(static_cxx_program_links out_var)
  try_compile(
    links
    SOURCE_FROM_CONTENT static_link_test.cpp
    "#include <iostream>\nint main() { std::cout << 1 << std::endl; }\n"
    LINK_OPTIONS -static
    NO_CACHE)
  set(${out_var} ${links} PARENT_SCOPE)
endfunction()

if(NOT SORTOWANIE_LINK_STATIC STREQUAL "")
  set(link_static ${SORTOWANIE_LINK_STATIC})
  if(link_static AND NOT (SORTOWANIE_MSVC_LIKE OR MINGW OR APPLE))
    static_cxx_program_links(links)
    if(NOT links)
      message(FATAL_ERROR "SORTOWANIE_LINK_STATIC is ON, but a static C++ program does not link "
                          "here: this machine has no static C and C++ libraries. Install them "
                          "(${static_libraries_packages}), or leave SORTOWANIE_LINK_STATIC empty "
                          "to link dynamically.")
    endif()
  endif()
elseif(SORTOWANIE_MSVC_LIKE OR MINGW)
  set(link_static ON)
elseif(APPLE)
  set(link_static OFF)
else()
  static_cxx_program_links(link_static)
  if(NOT link_static)
    message(STATUS "Linking the program dynamically: this machine has no static C and C++ "
                   "libraries (to link it statically, install ${static_libraries_packages})")
  endif()
endif()
