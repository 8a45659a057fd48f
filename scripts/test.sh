#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
#   scripts/test.sh                     all tests, normal build in build/
#   scripts/test.sh --sanitize thread   the threaded suites (engine/core, engine/io, core, store) under TSan in build-tsan/
#   scripts/test.sh --sanitize address  all tests under ASan and UBSan in build-asan/
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=""
if [ "${1:-}" = "--sanitize" ]; then sanitize="$2"; shift 2; fi
"$root/scripts/install-deps.sh"
case "$sanitize" in
  "") dir="$root/build"; args=() ;;
  # Only the threaded suites' programs (and what they stand on) are built.
  thread) dir="$root/build-tsan"
          args=(--sanitize thread --type Debug --target test_engine_core --target test_engine_io
                --target test_core --target test_store) ;;
  address) dir="$root/build-asan"; args=(--sanitize address --type Debug) ;;
  *) echo "test.sh: unknown sanitizer $sanitize" >&2; exit 2 ;;
esac
"$root/scripts/build.sh" --dir "$dir" --werror "${args[@]}"
jobs="${VERAPOLO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
label=()
[ "$sanitize" = thread ] && label=(-L '^(engine/core|engine/io|core|store)$')
# Reports end the test that met them; stack traces name the place.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export TSAN_OPTIONS="halt_on_error=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
cd "$dir"
ctest --output-on-failure -j "$jobs" "${label[@]}" "$@"
