# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): gives
# each archive the same bytes from every build of one commit, wherever, by
# whomever and whenever it is built. CPack records each member's time of build,
# owner and mode as it finds them; this sets them all from the commit:
#  - the time is SOURCE_DATE_EPOCH where the caller gives one (the
#    reproducible-builds.org convention), else the last commit's time, else,
#    outside a Git checkout, a fixed one (1980-01-02, which a zip holds in
#    every time zone);
#  - a zip goes through Debian's strip-nondeterminism, the field's tool for
#    archive metadata: members sorted, one time, modes 644 or 755, owners
#    dropped;
#  - a .tar.gz is written anew by GNU tar and gzip with the same settings,
#    which strip-nondeterminism does not make for a tar inside gzip.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
elseif(EXISTS ${CPACK_SORTOWANIE_SOURCE_DIR}/.git)
  # In a checkout the time must be the commit's: a Git that cannot say it
  # (not installed, or refusing a folder of another user's) stops the build
  # rather than give other bytes.
  execute_process(
    COMMAND git -C ${CPACK_SORTOWANIE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
else()
  set(epoch 315619200)
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${epoch}")
endif()

foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  if(archive MATCHES "\\.zip$")
    find_program(STRIP_NONDETERMINISM strip-nondeterminism)
    if(NOT STRIP_NONDETERMINISM)
      message(FATAL_ERROR "strip-nondeterminism not found, which makes the zip's bytes the same "
                          "from every build (apt-get install strip-nondeterminism)")
    endif()
    execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${archive}
                    COMMAND_ERROR_IS_FATAL ANY)
  elseif(archive MATCHES "\\.tar\\.gz$")
    set(unpacked ${archive}.unpacked)
    file(REMOVE_RECURSE ${unpacked})
    file(MAKE_DIRECTORY ${unpacked})
    execute_process(COMMAND tar -xzf ${archive} -C ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB members RELATIVE ${unpacked} ${unpacked}/*)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C tar --sort=name --format=gnu --mtime=@${epoch}
              --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX -C ${unpacked} -cf - ${members}
      COMMAND gzip -9 --no-name
      OUTPUT_FILE ${archive}
      COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${unpacked})
  else()
    message(FATAL_ERROR "ReproducibleArchive.cmake: no way to normalise ${archive}")
  endif()
  message(STATUS "${archive}: times from ${epoch}, owners and modes normalised")
endforeach()
