#!/usr/bin/env bash
# Configures and builds the project.
#   scripts/build.sh [--dir DIR] [--type Release|Debug|RelWithDebInfo] [--sanitize address|thread] [--werror]
#                    [--target TARGET]...   (default: everything)
# VERAPOLO_JOBS bounds the parallel jobs (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build"; type=RelWithDebInfo; sanitize=""; werror=OFF; targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --dir) dir="$2"; shift 2 ;;
    --type) type="$2"; shift 2 ;;
    --sanitize) sanitize="$2"; shift 2 ;;
    --werror) werror=ON; shift ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    *) echo "build.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE="$type" \
    -DVERAPOLO_SANITIZE="$sanitize" -DVERAPOLO_WERROR="$werror" >/dev/null
else
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" \
    -DVERAPOLO_SANITIZE="$sanitize" -DVERAPOLO_WERROR="$werror" >/dev/null
fi
jobs="${VERAPOLO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake --build "$dir" -j "$jobs" "${targets[@]}"
