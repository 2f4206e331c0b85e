# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): gives
# each archive the same bytes from every build of one commit with one
# toolchain, wherever, by whomever and whenever it is built. CPack records
# each member's time of build, owner and mode as it finds them; this sets them
# all from the commit:
#  - the time is SOURCE_DATE_EPOCH where the caller gives one (the
#    reproducible-builds.org convention); else, in a Git checkout, the last
#    commit's time; else the one that git archive recorded in
#    cmake/commit-time.txt; else, with neither, a fixed one (1980-01-02,
#    which a zip holds in every time zone), and a line says so;
#  - a zip goes through Debian's strip-nondeterminism, the field's tool for
#    archive metadata: members sorted, one time, modes 644 or 755, owners
#    dropped;
#  - a .tar.gz is written anew, by GNU tar or by bsdtar (macOS's), and gzip,
#    with the same settings, which strip-nondeterminism does not make for a
#    tar inside gzip.
# tar and gzip take options from the environment too, which would change the
# bytes (TAR_OPTIONS=--record-size=1024, GZIP=--rsyncable): this script, and
# so every program that it runs, goes without them.
foreach(variable IN ITEMS TAR_OPTIONS GZIP TAR_WRITER_OPTIONS TAR_READER_OPTIONS)
  unset(ENV{${variable}})
endforeach()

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
  # Left as it is in the tree, the placeholder is no time.
  file(STRINGS ${CPACK_SORTOWANIE_SOURCE_DIR}/cmake/commit-time.txt epoch REGEX "^[0-9]+$")
  if(NOT epoch)
    set(epoch 315619200)
    message(STATUS "No Git checkout and no commit time recorded by git archive: the archives' "
                   "members carry 1980-01-02 00:00 UTC (set SOURCE_DATE_EPOCH to give another)")
  endif()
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
    execute_process(COMMAND tar --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
    if(tar_version MATCHES "GNU tar")
      file(GLOB members RELATIVE ${unpacked} ${unpacked}/*)
      set(write_tar
          ${CMAKE_COMMAND} -E env LC_ALL=C tar --sort=name --format=gnu --mtime=@${epoch}
          --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX -C ${unpacked} -cf - ${members})
    elseif(tar_version MATCHES "bsdtar")
      # bsdtar (macOS's tar) has no options for the members' order, modes and
      # times: they are set on the unpacked files, and every member is named,
      # in order, with recursion off. COPYFILE_DISABLE and the --no- options
      # keep out macOS's extended attributes and metadata files.
      file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE ${unpacked} ${unpacked}/*)
      list(SORT members)
      execute_process(COMMAND chmod -R u=rwX,go=rX ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
      set(ENV{SOURCE_DATE_EPOCH} ${epoch}) # string(TIMESTAMP) then gives that time
      string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 touch -t ${stamp} ${members}
                      WORKING_DIRECTORY ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
      set(write_tar
          ${CMAKE_COMMAND} -E env COPYFILE_DISABLE=1 tar --format=ustar --uid 0 --gid 0
          --numeric-owner --no-recursion --no-xattrs --no-acls --no-fflags --no-mac-metadata -C
          ${unpacked} -cf - ${members})
    else()
      message(FATAL_ERROR "ReproducibleArchive.cmake: tar is neither GNU tar nor bsdtar: ${tar_version}")
    endif()
    execute_process(
      COMMAND ${write_tar}
      COMMAND gzip -9 -n
      OUTPUT_FILE ${archive}
      COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${unpacked})
  else()
    message(FATAL_ERROR "ReproducibleArchive.cmake: no way to normalise ${archive}")
  endif()
  message(STATUS "${archive}: times from ${epoch}, owners and modes normalised")
endforeach()
