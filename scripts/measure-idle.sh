#!/usr/bin/env bash
# Measures the real window left alone under Xvfb with SDL's software renderer:
# resident memory, CPU use over a span of seconds, the frame figures the
# desktop loop logs on exit, and a screenshot of the screen.
#   scripts/measure-idle.sh [--build DIR] [--scene NAME] [--seconds N] [--shot FILE.png]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"; scene=""; seconds=10; shot=""; inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --inside) inside=1; data="$2"; shift 2 ;; # internal: already under Xvfb
    --build) build="$2"; shift 2 ;;
    --scene) scene="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --shot) shot="$2"; shift 2 ;;
    *) echo "measure-idle.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
binary="$build/app/verapolo"

inner() {
  local args=(--data-dir "$data" --size 1280x800)
  [ -n "$scene" ] && args+=(--scene "$scene")
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$binary" "${args[@]}" 2>"$data/stderr" &
  local pid=$!
  sleep 3 # start-up and first frames are not part of the idle figures
  kill -0 "$pid" 2>/dev/null || { echo "the program ended early:"; cat "$data/stderr"; return 1; }
  local tck; tck="$(getconf CLK_TCK)"
  read -r -a s0 < "/proc/$pid/stat"
  local t0; t0="$(date +%s.%N)"
  sleep "$seconds"
  read -r -a s1 < "/proc/$pid/stat"
  local t1; t1="$(date +%s.%N)"
  # utime and stime are fields 14 and 15 (the name in field 2 has no spaces here).
  local used=$(( (s1[13] + s1[14]) - (s0[13] + s0[14]) ))
  awk -v u="$used" -v k="$tck" -v a="$t0" -v b="$t1" \
    'BEGIN { printf "CPU: %.2f %% of one core over %.1f s\n", 100 * u / k / (b - a), b - a }'
  grep -E '^(VmRSS|VmHWM)' "/proc/$pid/status" | sed 's/^/memory: /'
  if [ -n "$shot" ]; then import -window root "$shot" && echo "screenshot: $shot"; fi
  kill -TERM "$pid"
  wait "$pid" || true
  grep -E 'Renderer: |SdlPlatform: ' "$data/verapolo.log" | sed 's/^/log: /'
}
if [ "$inside" = 1 ]; then
  inner
  exit
fi

[ -x "$binary" ] || { echo "measure-idle.sh: no program at $binary (build first)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure-idle.sh: xvfb-run missing (scripts/install-deps.sh)" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# Everything that needs the display runs inside one Xvfb session.
self=(--build "$build" --seconds "$seconds")
[ -n "$scene" ] && self+=(--scene "$scene")
[ -n "$shot" ] && self+=(--shot "$(realpath -m "$shot")")
xvfb-run -a -s "-screen 0 1280x800x24" "${BASH_SOURCE[0]}" "${self[@]}" --inside "$data"
