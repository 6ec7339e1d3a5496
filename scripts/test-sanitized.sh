#!/usr/bin/env bash
# Builds everything with AddressSanitizer (with its leak checker) and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test there,
# then starts and quits the program itself on an X server, which the
# offscreen tests never reach (scripts/sanitized-start-quit.sh). The first
# report ends the program that raised it with an error, so the test or the
# start fails, and so does this script. Line tables (-g1) give the reports
# their file names and lines. The tests run in Arabic (its own digits and
# decimal mark), where scripts/test.sh runs them in the machine's own
# language: no test may rely on the C locale.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Without the locale the C library would run the tests silently in C.
if ! scripts/has-locale.sh ar_SA.UTF-8; then
    echo "The locale ar_SA.UTF-8 is not installed (\`locale -a\` does not list it), so the tests cannot" \
         "run in Arabic: run scripts/install-deps.sh, or uncomment \"ar_SA.UTF-8 UTF-8\" in /etc/locale.gen" \
         "and run locale-gen." >&2
    exit 1
fi
sanitize="-fsanitize=address,undefined"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS="$sanitize -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS="$sanitize -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
    -DCORVANE_TEST_TIMEOUT=600
cmake --build build-sanitize --parallel "$(nproc)"

export LC_ALL=ar_SA.UTF-8
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
# The tests that need an X server skip offscreen.
xvfb-run -a build-sanitize/bin/tst_compositorwatch
scripts/sanitized-start-quit.sh build-sanitize
