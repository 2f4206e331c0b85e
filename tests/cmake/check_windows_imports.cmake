# Fails unless every DLL that PROGRAM imports is one that a clean Windows
# has: KERNEL32.dll and the C runtime (msvcrt.dll or the api-ms-win-crt set).
# Usage: cmake -DOBJDUMP=... -DPROGRAM=... -P check_windows_imports.cmake
execute_process(
  COMMAND ${OBJDUMP} -p ${PROGRAM}
  OUTPUT_VARIABLE headers
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed (${result})")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${headers}")
if(NOT lines)
  message(FATAL_ERROR "no imported DLL found in ${PROGRAM}")
endif()

set(foreign "")
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" dll "${line}")
  string(TOLOWER "${dll}" name)
  message(STATUS "imports ${dll}")
  if(NOT name MATCHES "^(kernel32\\.dll|msvcrt\\.dll|api-ms-win-crt-[a-z0-9-]+\\.dll)$")
    list(APPEND foreign "${dll}")
  endif()
endforeach()

if(foreign)
  message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not have: ${foreign}")
endif()
