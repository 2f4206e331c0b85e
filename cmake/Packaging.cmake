# Install rules and CPack. On Windows a zip: the program, how to run it (in
# Polish, then English), its licence, and the licences of the runtime parts
# linked into it. Elsewhere an archive of the program and its licence.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
  install(TARGETS sortowanie-przez-wstawianie RUNTIME DESTINATION .)
  # Windows' line ends, so that every Notepad shows the texts as written.
  # The Polish ones are UTF-8 with a byte order mark, which Notepad reads as
  # UTF-8 in every version of Windows 10 and 11; without the mark it guesses,
  # and before 10's May 2019 Update it may guess the ANSI code page.
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  foreach(text IN ITEMS CZYTAJ-MNIE.txt THIRD-PARTY-NOTICES.txt)
    configure_file(packaging/${text} ${text} @ONLY NEWLINE_STYLE CRLF)
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ-MNIE.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
                ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64")
else()
  include(GNUInstallDirs)
  install(TARGETS sortowanie-przez-wstawianie RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
