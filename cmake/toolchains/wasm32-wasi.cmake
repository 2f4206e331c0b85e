# Builds the program for WebAssembly (wasm32-wasi) with Debian's clang 14 and
# wasi-libc, for the page that runs it in a browser (web/). The packages:
# wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32,
# libclang-rt-14-dev-wasm32 and lld-14.
# CMake 3.25 knows no WASI platform; Generic is a system without an OS of its
# own, which is what the program sees: the page gives it its streams.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER /usr/bin/clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)

# WASI has no signals; wasi-libc emulates signal() and its SIG_IGN, which the
# program's SIGPIPE line uses, in a library of its own. Its libc++ is built
# without exceptions.
set(CMAKE_CXX_FLAGS_INIT "-D_WASI_EMULATED_SIGNAL -fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-lwasi-emulated-signal")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
