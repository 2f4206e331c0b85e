# Writes the page's site afresh into SITE: index.html with the version, the
# commit and, where the hosted CI gives the repository (GITHUB_SERVER_URL and
# GITHUB_REPOSITORY), links to the source file and the releases; the page's
# own files (src/), its scripts and stylesheet with their comments blanked
# (tools/without-comments.js, run by NODE); the files that it loads from the
# npm packages; the
# program (MODULE); the sort routine's traced module and its map (the folder
# ROUTINE, from tools/map-routine.js); the notices of everything that it
# ships; and, last, made of all these, the page that is one file
# (tools/make-one-file.js).
# Run by web/CMakeLists.txt: cmake -DSOURCE_DIR=... -DWEB_DIR=... -DMODULE=...
# -DROUTINE=... -DSITE=... -DVERSION=... -DDOC_DIR=... -DNODE=... -P make-site.cmake
foreach(variable IN ITEMS SOURCE_DIR WEB_DIR MODULE ROUTINE SITE VERSION DOC_DIR NODE)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "make-site.cmake needs -D${variable}=...: see its header")
  endif()
endforeach()
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/vendor/browser_wasi_shim)

# What index.html says it was built from. A source download (git archive)
# has no Git to ask, and then says so rather than guess.
set(commit "")
if(EXISTS ${SOURCE_DIR}/.git)
  execute_process(
    COMMAND git -C ${SOURCE_DIR} rev-parse HEAD
    OUTPUT_VARIABLE commit
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(commit STREQUAL "")
  set(COMMIT_TEXT_PL "nieznany")
  set(COMMIT_TEXT_EN "unknown")
else()
  string(SUBSTRING ${commit} 0 12 short_commit)
  set(COMMIT_TEXT_PL "<code>${short_commit}</code>")
  set(COMMIT_TEXT_EN "<code>${short_commit}</code>")
endif()

set(source_file sortowanie-przez-wstawianie.cpp)
set(server "$ENV{GITHUB_SERVER_URL}")
set(repository "$ENV{GITHUB_REPOSITORY}")
if(server STREQUAL "" OR repository STREQUAL "")
  set(SOURCE_LINK "<code>${source_file}</code>")
  set(RELEASES_LINK_PL "strona wydań (po angielsku)")
  set(RELEASES_LINK_EN "the releases page")
else()
  # They go into the page's links as they are, so take only what an address
  # of a GitHub server and a repository's OWNER/NAME can hold.
  if(NOT server MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "GITHUB_SERVER_URL is not an https:// address of a host: ${server}")
  endif()
  if(NOT repository MATCHES "^[A-Za-z0-9_.-]+/[A-Za-z0-9_.-]+$")
    message(FATAL_ERROR "GITHUB_REPOSITORY is not OWNER/NAME: ${repository}")
  endif()
  set(tree_ref ${commit})
  if(tree_ref STREQUAL "")
    set(tree_ref "v${VERSION}")
  endif()
  set(SOURCE_LINK
      "<a href=\"${server}/${repository}/blob/${tree_ref}/${source_file}\"><code>${source_file}</code></a>")
  set(releases "${server}/${repository}/releases")
  set(RELEASES_LINK_PL "<a class=\"releases\" href=\"${releases}\">strona wydań</a> (po angielsku)")
  set(RELEASES_LINK_EN "<a class=\"releases\" href=\"${releases}\">the releases page</a>")
endif()
configure_file(${WEB_DIR}/src/index.html ${SITE}/index.html @ONLY)

file(GLOB page_files ${WEB_DIR}/src/*)
list(REMOVE_ITEM page_files ${WEB_DIR}/src/index.html)
foreach(file IN LISTS page_files)
  get_filename_component(name ${file} NAME)
  if(name MATCHES "\\.(js|css)$")
    execute_process(COMMAND ${NODE} ${WEB_DIR}/tools/without-comments.js ${file} ${SITE}/${name}
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(COPY ${file} DESTINATION ${SITE})
  endif()
endforeach()
file(COPY_FILE ${MODULE} ${SITE}/sortowanie-przez-wstawianie.wasm)
file(COPY ${ROUTINE}/routine.wasm ${ROUTINE}/routine.json DESTINATION ${SITE})

# Only the files of the packages that the page loads: their other files are
# for bundlers and typings.
set(shim ${WEB_DIR}/node_modules/@bjorn3/browser_wasi_shim)
set(asyncify ${WEB_DIR}/node_modules/asyncify-wasm)
foreach(file IN ITEMS wasi.js wasi_defs.js debug.js fd.js)
  file(COPY_FILE ${shim}/dist/${file} ${SITE}/vendor/browser_wasi_shim/${file})
endforeach()
file(COPY_FILE ${asyncify}/dist/asyncify.mjs ${SITE}/vendor/asyncify.mjs)

# The notices: the program's licence, then the libraries that the link takes
# into the module (wasm-ld --trace names them: wasi-libc, with its
# wasi-emulated-signal; libc++ and libc++abi; compiler-rt's builtins), from
# their Debian copyright files, which point to Debian's Apache-2.0 text; then
# the npm packages, from their own licence files.
function(append_notice heading file)
  file(READ ${file} text)
  string(REPEAT "=" 78 rule)
  file(APPEND ${notices} "${rule}\n${heading}\n${rule}\n\n${text}\n")
endfunction()
set(notices ${SITE}/THIRD-PARTY-NOTICES.txt)
file(
  WRITE ${notices}
  "The page runs the program sortowanie-przez-wstawianie, compiled to WebAssembly.\n"
  "The compiled program contains parts of the libraries below, and the page loads\n"
  "the two npm packages below. Each one's licence follows.\n\n")
append_notice("sortowanie-przez-wstawianie" ${SOURCE_DIR}/LICENSE)
append_notice("wasi-libc (Debian package wasi-libc)" ${DOC_DIR}/wasi-libc/copyright)
# The three LLVM packages share one copyright file (llvm-toolchain-14's).
file(SHA256 ${DOC_DIR}/libc++-14-dev-wasm32/copyright libcxx_hash)
foreach(package IN ITEMS libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)
  file(SHA256 ${DOC_DIR}/${package}/copyright package_hash)
  if(NOT package_hash STREQUAL libcxx_hash)
    message(FATAL_ERROR "${package}'s copyright file is no longer libc++'s: add it to the notices")
  endif()
endforeach()
append_notice(
  "libc++, libc++abi and compiler-rt's builtins (Debian packages libc++-14-dev-wasm32,\nlibc++abi-14-dev-wasm32 and libclang-rt-14-dev-wasm32)"
  ${DOC_DIR}/libc++-14-dev-wasm32/copyright)
append_notice("The Apache License 2.0, to which the copyright files above refer"
              /usr/share/common-licenses/Apache-2.0)
append_notice("@bjorn3/browser_wasi_shim (npm), under the MIT licence" ${shim}/LICENSE-MIT)
append_notice("@bjorn3/browser_wasi_shim (npm), or under the Apache License 2.0"
              ${shim}/LICENSE-APACHE)
append_notice("asyncify-wasm (npm)" ${asyncify}/LICENSE)

execute_process(COMMAND ${NODE} ${WEB_DIR}/tools/make-one-file.js ${SITE} COMMAND_ERROR_IS_FATAL ANY)
