#!/bin/sh
# Runs Windows programs under Wine for the tests. Every place that runs Wine
# comes through here, so this is the one place that finds Wine and holds its
# settings; the caller only chooses the prefix.
#
# Usage:
#   wine.sh found                       exits 0 when Wine is installed, else names the package
#   wine.sh start PREFIX                boots PREFIX and keeps its server up for a test session
#   wine.sh stop PREFIX                 ends that session
#   wine.sh run PREFIX PROGRAM [ARG...] runs PROGRAM in PREFIX
set -eu

# Debian's wine64 package keeps Wine in /usr/lib/wine, off the PATH.
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# Wine's own diagnostics would land on the program's standard error, which the
# tests expect empty.
export WINEDEBUG=-all
# Under Wine's debugger a program that crashes ends with status 0, so a
# crashing test would pass; without it the program ends with its exception
# code, as on Windows.
export WINEDLLOVERRIDES=winedbg.exe=d

usage() {
    sed -n 's/^#   //p' "$0" >&2
    exit 2
}

command=${1:-}
if [ "$command" = found ]; then
    if [ -x "$wine64" ] && [ -x "$wineserver" ]; then
        exit 0
    fi
    echo "wine64 not found (apt-get install wine)"
    exit 1
fi
[ $# -ge 2 ] || usage
# Wine takes only an absolute prefix.
WINEPREFIX=$(realpath -m "$2")
export WINEPREFIX
shift 2

case $command in
start)
    # The server and the system processes that booting starts live on after
    # this script, and keep whatever standard streams they were given: never
    # a test's pipe, which CTest, or the test itself, would wait on to close.
    log=$WINEPREFIX.log
    mkdir -p "$WINEPREFIX"
    # A server already running in the prefix (listing the tests may have
    # started one) would not stay up for the session, and a second cannot
    # start beside it.
    "$wineserver" --kill </dev/null >/dev/null 2>&1 || true
    # Kept alive between the tests, and gone by itself a while after the last
    # one should the stop never come.
    if ! "$wineserver" --persistent=120 </dev/null >"$log" 2>&1 ||
        ! "$wine64" wineboot --init </dev/null >>"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    ;;
stop)
    # Fails only when no server is left to stop, which is the goal anyway.
    "$wineserver" --kill || true
    ;;
run)
    [ $# -ge 1 ] || usage
    exec "$wine64" "$@"
    ;;
*)
    usage
    ;;
esac
