# Install rules and CPack. On Windows a zip: the program, how to run it (in
# Polish, then English), its licence, and the licences of the runtime parts
# linked into it, with no folder around them (Windows' "Extract All" makes
# one). Elsewhere an archive of the program and its licence. Either has the
# same bytes from every build of one commit (cmake/ReproducibleArchive.cmake).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
  install(TARGETS sortowanie-przez-wstawianie RUNTIME DESTINATION .)
  # Windows' line ends, so that every Notepad shows the texts as written.
  # The Polish ones are UTF-8 with a byte order mark, which Notepad reads as
  # UTF-8 in every version of Windows 10 and 11; without the mark it guesses,
  # and before 10's May 2019 Update it may guess the ANSI code page.
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(packaging/CZYTAJ-MNIE.txt CZYTAJ-MNIE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ-MNIE.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
          DESTINATION .)

  # The notices come from the Debian copyright files of the toolchain that
  # links the runtime in; a build without them makes the program, but
  # refuses to install or package it.
  set(SORTOWANIE_DEBIAN_DOC_DIR
      "/usr/share/doc"
      CACHE PATH "Where the toolchain's Debian copyright files are, for the zip's third-party notices")
  set(notices_sections ${PROJECT_SOURCE_DIR}/packaging/third-party-notices/sections.txt)
  set(notices_header ${PROJECT_SOURCE_DIR}/packaging/third-party-notices/header.txt)
  set(notices_script ${PROJECT_SOURCE_DIR}/cmake/ThirdPartyNotices.cmake)
  set(notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
  file(STRINGS ${notices_sections} notices_packages REGEX "^[^#]")
  list(TRANSFORM notices_packages REPLACE "^([^ ]+) .*$"
                                          "${SORTOWANIE_DEBIAN_DOC_DIR}/\\1/copyright")
  list(REMOVE_DUPLICATES notices_packages)
  set(notices_missing "")
  foreach(copyright_file IN LISTS notices_packages)
    if(NOT EXISTS ${copyright_file})
      list(APPEND notices_missing ${copyright_file})
    endif()
  endforeach()
  if(notices_missing)
    message(STATUS "THIRD-PARTY-NOTICES.txt cannot be made here (no ${notices_missing}): "
                   "the program builds, but installing or packaging it stops")
    install(CODE "message(FATAL_ERROR \"THIRD-PARTY-NOTICES.txt needs ${notices_missing}: \
the zip is made by Debian's MinGW-w64 cross-build (apt-get install g++-mingw-w64-x86-64-posix)\")")
  else()
    add_custom_command(
      OUTPUT ${notices}
      COMMAND ${CMAKE_COMMAND} -DSECTIONS=${notices_sections} -DHEADER=${notices_header}
              -DDOC_DIR=${SORTOWANIE_DEBIAN_DOC_DIR} -DOUTPUT=${notices} -P ${notices_script}
      DEPENDS ${notices_sections} ${notices_header} ${notices_script} ${notices_packages}
      COMMENT "Making THIRD-PARTY-NOTICES.txt from the toolchain's copyright files"
      VERBATIM)
    add_custom_target(third_party_notices ALL DEPENDS ${notices})
    install(FILES ${notices} DESTINATION .)
  endif()

  # GNU ld would write the time of the link into the PE header, and so would
  # binutils' strip, which CPack runs; the linker strips instead, without it.
  if(MINGW)
    target_link_options(sortowanie-przez-wstawianie PRIVATE -Wl,--no-insert-timestamp -s)
  endif()
  set(CPACK_STRIP_FILES OFF)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  include(GNUInstallDirs)
  install(TARGETS sortowanie-przez-wstawianie RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_GENERATOR TGZ)
  set(CPACK_STRIP_FILES ON)
  string(TOLOWER "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
                  CPACK_PACKAGE_FILE_NAME)
endif()
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReproducibleArchive.cmake)
set(CPACK_SORTOWANIE_SOURCE_DIR ${PROJECT_SOURCE_DIR}) # for that script, which CPack runs
include(CPack)
