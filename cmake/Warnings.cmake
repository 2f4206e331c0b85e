# The strict warning set of every target built from this project's sources.
# Whether warnings are errors is the build's choice
# (CMAKE_COMPILE_WARNING_AS_ERROR, on in every preset).
function(enable_strict_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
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
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(
      ${target} PRIVATE -Wduplicated-cond -Wduplicated-branches -Wlogical-op
                        -Wuseless-cast)
  endif()
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  endif()
endfunction()
