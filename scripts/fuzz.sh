#!/usr/bin/env bash
# Runs one coverage-guided fuzzer (libFuzzer, under ASan and UBSan) for a set
# time, then merges what it found that reaches new code into the committed
# corpus, tests/fuzz/corpus/<target>/ (which the ordinary tests replay).
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh --list
# Targets: automation, preferences, settings, webanswers, content, board.
# A crash stops the run; libFuzzer saves the input as build-fuzz/crash-<hash>
# and the report names the fault. Reproduce it with:
#   build-fuzz/tests/fuzz/fuzz_TARGET build-fuzz/crash-<hash>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=(automation preferences settings webanswers content board)
if [ "${1:-}" = "--list" ]; then printf '%s\n' "${targets[@]}"; exit 0; fi
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]  (targets: ${targets[*]})" >&2
  exit 2
fi
target="$1"; seconds="$2"; shift 2
case " ${targets[*]} " in *" $target "*) ;; *) echo "fuzz.sh: unknown target $target (${targets[*]})" >&2; exit 2 ;; esac
case "$seconds" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2 ;; esac

"$root/scripts/install-deps.sh"
dir="$root/build-fuzz"
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  # Optimised: clang 14 cannot put UBSan and libFuzzer's hooks on unoptimised coroutines.
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERAPOLO_FUZZ=ON >/dev/null
fi
jobs="${VERAPOLO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake --build "$dir" -j "$jobs" --target "fuzz_$target"

corpus="$root/tests/fuzz/corpus/$target"
work="$dir/corpus/$target"
mkdir -p "$work" "$corpus"
cd "$dir"
# New inputs go to the work folder; the committed corpus seeds it.
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=0 \
  "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" "$work" "$corpus"
before=$(find "$corpus" -type f | wc -l)
# Only inputs that reach code the corpus does not reach yet (plain edges, no
# hit counts): the committed corpus stays a few hundred small files.
ASAN_OPTIONS=detect_leaks=0 "$dir/tests/fuzz/fuzz_$target" -merge=1 -use_counters=0 -use_value_profile=0 \
  -max_len=4096 "$corpus" "$work" 2>/dev/null
after=$(find "$corpus" -type f | wc -l)
echo "fuzz.sh: $target ran ${seconds}s; corpus $corpus: $before -> $after inputs"
