#!/usr/bin/env bash
# Measures start-up in a real window under Xvfb with SDL's software renderer,
# side by side in one run: the normal start with stored players and no web
# service configured (BigBang, VersionCheck, Login, until "MainMenu" is
# loaded) and the Showcase start, several times each. Times are from the
# program's launch to the log line "Loading scene <target>"; the log's own
# time stamps show where the time goes.
#   scripts/measure-startup.sh [--build DIR] [--players N] [--runs N] [--target SCENE]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"; players=4; runs=5; target=MainMenu; inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --inside) inside=1; work="$2"; shift 2 ;; # internal: already under Xvfb
    --build) build="$2"; shift 2 ;;
    --players) players="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --target) target="$2"; shift 2 ;;
    *) echo "measure-startup.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
binary="$build/app/verapolo"
shipped="$build/assets/StreamingAssets/verapolo.sqlite"

# shellcheck source=lib/seed-players.sh
. "$root/scripts/lib/seed-players.sh"
prepare() { seed_players "$1" "$players" "$shipped"; }

# Seconds from launch to the target scene's load line; the program is ended then.
one() {
  local dir="$1" scene="$2"; shift 2
  local t0; t0="$(date +%s.%N)"
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$binary" --data-dir "$dir" --size 1280x800 "$@" \
    2>"$dir/stderr" &
  local pid=$! line=""
  for ((i = 0; i < 4000; i++)); do
    line="$(grep -m1 "Loading scene $scene\$" "$dir/verapolo.log" 2>/dev/null || true)"
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.005
  done
  sleep 0.3 # its first frames, for the frame figures
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$line" ]; then echo "never reached $scene"; return; fi
  local stamp; stamp="$(date -d "${line:0:26}" +%s.%N)"
  awk -v a="$t0" -v b="$stamp" 'BEGIN { printf "%.3f\n", b - a }'
}

inner() {
  local normal=() showcase=()
  for ((r = 1; r <= runs; r++)); do
    local d="$work/normal$r" s="$work/showcase$r"
    prepare "$d"
    unset VERAPOLO_WEB_SERVICE_URL
    normal+=("$(one "$d" "$target")")
    mkdir -p "$s"
    showcase+=("$(one "$s" Showcase --scene Showcase)")
  done
  echo "launch to $target with $players stored players, no web service (s): ${normal[*]}"
  echo "launch to Showcase (s): ${showcase[*]}"
  # Where the time goes: the scene loads and the frame figures (the slowest frame is a scene's first).
  local phases='s/^\(.\{27\}\) \[info\] \(Loading scene .*\|.*loading the players.*\|SdlPlatform: .*\)$/  \1 \2/p'
  echo "last normal start, from its log:"
  sed -n "$phases" "$work/normal$runs/verapolo.log"
  echo "last Showcase start, from its log:"
  sed -n "$phases" "$work/showcase$runs/verapolo.log"
}

if [ "$inside" = 1 ]; then
  inner
  exit
fi
[ -x "$binary" ] || { echo "measure-startup.sh: no program at $binary (build first)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure-startup.sh: xvfb-run missing (scripts/install-deps.sh)" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "measure-startup.sh: sqlite3 missing (scripts/install-deps.sh)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" "${BASH_SOURCE[0]}" --build "$build" --players "$players" --runs "$runs" \
  --target "$target" --inside "$work"
