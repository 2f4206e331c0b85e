# Makes THIRD-PARTY-NOTICES.txt for the Windows zip from the toolchain's own
# Debian copyright files, so that no licence text is kept by hand: our header,
# then each paragraph that SECTIONS names, as the installed file states it,
# then the full text of each licence that those paragraphs name without
# giving it. CR LF line ends, for Notepad.
#
# Usage: cmake -DSECTIONS=... -DHEADER=... -DDOC_DIR=/usr/share/doc -DOUTPUT=... -P ThirdPartyNotices.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS SECTIONS HEADER DOC_DIR OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ThirdPartyNotices.cmake needs -D${variable}=...")
  endif()
endforeach()

set(separator "==============================================================================")

# The paragraph of TEXT that starts with START (a whole line or more), into
# OUT_VAR; found by plain search, since patterns such as "*" are no regexes.
# The paragraphs keep their semicolons, so they only ever travel in quotes.
function(paragraph_starting_with text start out_var)
  string(FIND "\n\n${text}\n\n" "\n\n${start}\n" begin)
  if(begin EQUAL -1)
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}\n\n" ${begin} -1 rest)
  string(FIND "${rest}" "\n\n" end)
  string(SUBSTRING "${rest}" 0 ${end} paragraph)
  set(${out_var} "${paragraph}" PARENT_SCOPE)
endfunction()

function(refuse_common_licence paragraph where)
  if(paragraph MATCHES "/usr/share/common-licenses/")
    message(FATAL_ERROR "${where} leaves its licence's text to /usr/share/common-licenses/: "
                        "carrying that text is not implemented")
  endif()
endfunction()

file(READ "${HEADER}" notices)
file(STRINGS "${SECTIONS}" sections REGEX "^[^#]")
set(licences_to_give "")
set(licence_texts "")
foreach(section IN LISTS sections)
  if(NOT section MATCHES "^([^ ]+) (.+)$")
    message(FATAL_ERROR "${SECTIONS}: not \"PACKAGE FILES\": ${section}")
  endif()
  set(package "${CMAKE_MATCH_1}")
  set(files "${CMAKE_MATCH_2}")
  set(copyright_file "${DOC_DIR}/${package}/copyright")
  if(NOT DEFINED copyright_of_${package}) # each package's file read once
    if(NOT EXISTS "${copyright_file}")
      message(FATAL_ERROR "${copyright_file} not found: is ${package} installed?")
    endif()
    file(READ "${copyright_file}" copyright_of_${package})
  endif()
  set(copyright "${copyright_of_${package}}")

  paragraph_starting_with("${copyright}" "Files: ${files}" paragraph)
  if(paragraph STREQUAL "")
    message(FATAL_ERROR "${copyright_file} has no paragraph whose Files field starts with ${files}")
  endif()
  refuse_common_licence("${paragraph}" "Files: ${files}")
  string(APPEND notices "\n${separator}\n${paragraph}\n")

  # A licence whose text the paragraph leaves out stands in a paragraph of
  # its own, given once at the end.
  string(REGEX MATCH "\nLicense: ([^\n]*)$" licence_without_text "${paragraph}")
  if(licence_without_text)
    set(licence "${CMAKE_MATCH_1}")
    if(NOT "${package} ${licence}" IN_LIST licences_to_give)
      list(APPEND licences_to_give "${package} ${licence}")
      paragraph_starting_with("${copyright}" "License: ${licence}" text)
      if(text STREQUAL "")
        message(FATAL_ERROR "${copyright_file} has no text for the licence ${licence}")
      endif()
      refuse_common_licence("${text}" "License: ${licence}")
      string(APPEND licence_texts "\n${separator}\n${text}\n")
    endif()
  endif()
endforeach()

string(APPEND notices "${licence_texts}")
string(REPLACE "\n" "\r\n" notices "${notices}")
file(WRITE "${OUTPUT}" "${notices}")
