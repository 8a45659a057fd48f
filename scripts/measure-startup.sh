#!/usr/bin/env bash
# Measures start-up in a real window under Xvfb with SDL's software renderer:
# the normal start with stored players and no web service configured
# (BigBang, VersionCheck, Login, MainMenu), several times. Each run is watched
# from outside by scripts/bench/screen-watch.c:
#   first drawn  launch to the screen first showing something (s)
#   settled      launch to the screen's last change, when it then stays still (s)
#   menu loaded  launch to the log line "Loading scene <target>" (s)
# With --versus DIR a second build (say, main's) runs in the same session,
# alternating run by run, so that both meet the same machine load.
# The last run's log shows where the time goes (scene loads, player loads,
# frame figures).
#   scripts/measure-startup.sh [--build DIR] [--versus DIR] [--players N] [--runs N] [--target SCENE] [--watch S]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"; versus=""; players=4; runs=5; target=MainMenu; watch=3; inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --inside) inside=1; work="$2"; shift 2 ;; # internal: already under Xvfb
    --build) build="$2"; shift 2 ;;
    --versus) versus="$2"; shift 2 ;;
    --players) players="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --target) target="$2"; shift 2 ;;
    --watch) watch="$2"; shift 2 ;;
    *) echo "measure-startup.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

# shellcheck source=lib/seed-players.sh
. "$root/scripts/lib/seed-players.sh"

# One watched launch of a build: "firstDrawn settled menuLoaded" (-1 where not reached).
one() {
  local bld="$1" dir="$2"
  seed_players "$dir" "$players" "$bld/assets/StreamingAssets/verapolo.sqlite"
  local t0; t0="$(date +%s.%N)"
  local line
  line="$(env -u VERAPOLO_WEB_SERVICE_URL SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$work/screen-watch" --watch "$watch" --still 1 --idle 0 -- \
    "$bld/app/verapolo" --data-dir "$dir" --size 1280x800 2>>"$dir/stderr")"
  local loaded; loaded="$(grep -m1 "Loading scene $target\$" "$dir/verapolo.log" 2>/dev/null || true)"
  local at=-1
  if [ -n "$loaded" ]; then
    at="$(awk -v a="$t0" -v b="$(date -d "${loaded:0:26}" +%s.%N)" 'BEGIN { printf "%.3f", b - a }')"
  fi
  python3 -c 'import json,sys; r=json.loads(sys.argv[1]); print(r["firstDrawn"], r["settled"], sys.argv[2])' "$line" "$at"
}

summary() { # label, then the figures of one measure over the runs
  local label="$1"; shift
  printf '%s\n' "$@" | python3 -c '
import statistics, sys
label = sys.argv[1]
vals = [float(v) for v in sys.stdin.read().split()]
ok = [v for v in vals if v >= 0]
runs = " ".join(f"{v:.3f}" if v >= 0 else "never" for v in vals)
if ok: print(f"  {label:<12} min/median/max {min(ok):.3f}/{statistics.median(ok):.3f}/{max(ok):.3f} s   ({runs})")
else: print(f"  {label:<12} never reached ({runs})")' "$label"
}

inner() {
  local builds=("$build") names=("this build")
  [ -n "$versus" ] && builds+=("$versus") && names+=("versus")
  local -A drawn settled loaded
  for ((r = 1; r <= runs; r++)); do
    for b in "${!builds[@]}"; do
      read -r d s l <<<"$(one "${builds[$b]}" "$work/b$b-run$r")"
      drawn[$b]+="$d "; settled[$b]+="$s "; loaded[$b]+="$l "
    done
  done
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs, $players stored players, 1280x800, software renderer"
  for b in "${!builds[@]}"; do
    echo "${names[$b]}: ${builds[$b]}"
    # shellcheck disable=SC2086
    summary "first drawn" ${drawn[$b]}
    # shellcheck disable=SC2086
    summary "settled" ${settled[$b]}
    # shellcheck disable=SC2086
    summary "$target load" ${loaded[$b]}
  done
  local phases='s/^\(.\{27\}\) \[info\] \(Verapolo .* on .*\|DBManager - Setup : database.*\|Loading scene .*\|.*PanelPlayerRoster.*\|Start-up: .*\|.*StartUpPreload.*\|.*CanvasMainMenu.*\|SdlPlatform: .*\)$/  \1 \2/p'
  for b in "${!builds[@]}"; do
    echo "last run of ${names[$b]}, from its log:"
    sed -n "$phases" "$work/b$b-run$runs/verapolo.log"
  done
}

if [ "$inside" = 1 ]; then
  inner
  exit
fi
for b in "$build" ${versus:+"$versus"}; do
  [ -x "$b/app/verapolo" ] || { echo "measure-startup.sh: no program at $b/app/verapolo (build first)" >&2; exit 1; }
done
for tool in xvfb-run sqlite3 cc python3; do
  command -v "$tool" >/dev/null || { echo "measure-startup.sh: $tool missing (scripts/install-deps.sh)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/screen-watch" "$root/scripts/bench/screen-watch.c" -lX11 ||
  { echo "measure-startup.sh: cannot build screen-watch (libx11-dev)" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1280x800x24" "${BASH_SOURCE[0]}" --build "$build" ${versus:+--versus "$versus"} \
  --players "$players" --runs "$runs" --target "$target" --watch "$watch" --inside "$work"
