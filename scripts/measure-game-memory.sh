#!/usr/bin/env bash
# Memory of the real window under Xvfb while the bot plays whole games:
# resident, anonymous and private-dirty MB (from /proc/PID/smaps_rollup) 3 s
# into each main menu and menu visit (the bot leaves its first main menu at
# once for the board game, so that line says where it was read), at the end
# screen of each game as it comes and of the last game again 3 s on, and after
# the last game in the menu the end screen leads to and back in the main menu
# (the bot goes there as a child would, `--end-in-menu`), plus the highest
# resident seen. The renderer
# is SDL's software one unless --renderer opengl. With --startup only the
# normal start is measured: four stored players, the main menu left still.
#   scripts/measure-game-memory.sh [--build DIR] [--games N] [--players LIST] [--renderer software|opengl] [--startup]
#                                  [--seed S] [--binary FILE]   (another build of the program, same assets)
#                                  [--keep-log FILE]   (the program's log is copied there, its output to FILE.out)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary=""; keeplog=""; build="$root/build"; games=2; players="Lotte:Eerste,Noor:Vijfde"; renderer=software; seed=7; inside=0; startup=0
while [ $# -gt 0 ]; do
  case "$1" in
    --inside) inside=1; data="$2"; shift 2 ;; # internal: already under Xvfb
    --build) build="$2"; shift 2 ;;
    --games) games="$2"; shift 2 ;;
    --players) players="$2"; shift 2 ;;
    --renderer) renderer="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --binary) binary="$2"; shift 2 ;;
    --keep-log) keeplog="$(realpath -m "$2")"; shift 2 ;;
    --startup) startup=1; shift ;;
    *) echo "measure-game-memory.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
binary="${binary:-$build/app/verapolo}"

# One line: the figures of the process now, in MB.
figures() {
  awk -v what="$2" '/^(Rss|Anonymous|Private_Dirty):/ { v[$1] = $2 }
    END { printf "%-40s resident %6.1f  anonymous %6.1f  private dirty %6.1f MB\n", what,
          v["Rss:"] / 1024, v["Anonymous:"] / 1024, v["Private_Dirty:"] / 1024 }' "/proc/$1/smaps_rollup"
}

# The normal start with stored players, measured once the main menu stands still.
startup_only() {
  # shellcheck source=lib/seed-players.sh
  . "$root/scripts/lib/seed-players.sh"
  seed_players "$data" 4 "$build/assets/StreamingAssets/verapolo.sqlite"
  VERAPOLO_RENDERER="$renderer" SDL_AUDIODRIVER=dummy "$binary" --data-dir "$data" --assets-dir "$build/assets" \
    --size 1280x800 >"$data/stdout" 2>"$data/stderr" &
  local pid=$!
  for ((i = 0; i < 600; i++)); do
    grep -q 'Loading scene MainMenu$' "$data/verapolo.log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 5
  figures "$pid" "after start-up (main menu)"
  kill -TERM "$pid"
  wait "$pid" || true
  grep -E '\] Renderer: ' "$data/verapolo.log" | sed 's/^/log: /'
}

inner() {
  if [ "$startup" = 1 ]; then
    startup_only
    return
  fi
  VERAPOLO_RENDERER="$renderer" SDL_AUDIODRIVER=dummy "$binary" --data-dir "$data" --assets-dir "$build/assets" --size 1280x800 \
    --autoplay "$games" --players "$players" --seed "$seed" --end-in-menu >"$data/stdout" 2>"$data/stderr" &
  local pid=$! menus=0 ends=0 peak=0
  while kill -0 "$pid" 2>/dev/null; do
    local rss; rss="$(awk '/^Rss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)"
    [ "${rss:-0}" -gt "$peak" ] && peak="$rss"
    local m e
    m="$(grep -cE 'Loading scene (MainMenu|Menu)$' "$data/verapolo.log" 2>/dev/null || true)"
    e="$(grep -c '^{"game"' "$data/stdout" 2>/dev/null || true)"
    if [ "${m:-0}" -gt "$menus" ]; then
      menus="$m"
      sleep 3 # the menu settles and goes still
      local scene now label
      scene="$(grep -oE 'Loading scene (MainMenu|Menu)$' "$data/verapolo.log" | sed -n "${menus}p" | cut -d' ' -f3)"
      now="$(grep -oE 'Loading scene [A-Za-z]+$' "$data/verapolo.log" | tail -1 | cut -d' ' -f3)"
      # The bot leaves its first main menu at once for the board game: the line says where it was read.
      label="$scene (visit $menus)"
      [ "$now" = "$scene" ] || label="$label, read in $now"
      kill -0 "$pid" 2>/dev/null && figures "$pid" "$label"
    fi
    if [ "${e:-0}" -gt "$ends" ]; then
      ends="$e"
      kill -0 "$pid" 2>/dev/null && figures "$pid" "end screen of game $ends"
      # The last one stays at least 5 s (the bot reads it, as a child would): read again once it has settled.
      if [ "$ends" = "$games" ]; then
        sleep 3
        kill -0 "$pid" 2>/dev/null && figures "$pid" "end screen of game $ends, 3 s on"
      fi
    fi
    sleep 0.2
  done
  wait "$pid" && rc=0 || rc=$?
  [ "$rc" = 0 ] || touch "$data/failed"
  echo "highest resident seen: $(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }') MB; exit code $rc"
  grep -E 'Renderer: |SdlPlatform: ' "$data/verapolo.log" | sed 's/^/log: /'
  grep -c '^{"game"' "$data/stdout" | sed 's/^/games finished: /'
}
if [ "$inside" = 1 ]; then
  inner
  exit
fi

[ -x "$binary" ] || { echo "measure-game-memory.sh: no program at $binary (build first)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure-game-memory.sh: xvfb-run missing (scripts/install-deps.sh)" >&2; exit 1; }
data="$(mktemp -d)"
# A run that failed keeps its log and output for a look.
trap '[ -n "$keeplog" ] && cp "$data/verapolo.log" "$keeplog" && cp "$data/stdout" "$keeplog.out"; if [ -f "$data/failed" ]; then echo "measure-game-memory.sh: the program failed; its data folder stays: $data" >&2; else rm -rf "$data"; fi' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" "${BASH_SOURCE[0]}" --build "$build" --games "$games" --players "$players" \
  --renderer "$renderer" --seed "$seed" $([ "$startup" = 1 ] && echo --startup) --binary "$(realpath "$binary")" --inside "$data"
