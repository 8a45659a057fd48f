#!/usr/bin/env bash
# Times the menus in a real window under Xvfb with SDL's software renderer:
#  - launch: from starting the program to the main menu showing its stored
#    players (the roster filled after the database set-up and the reload),
#  - menu: from a tap on "Spelen" to the "Menu" scene showing its player list.
# Each figure ends at the log line of the filled list; the frame that draws it
# follows within one frame period (33 ms at 30 fps), printed as well.
#   scripts/measure-menus.sh [--build DIR] [--players N] [--runs N]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"; players=4; runs=5; inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --inside) inside=1; shift ;; # internal: already under Xvfb
    --build) build="$2"; shift 2 ;;
    --players) players="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "measure-menus.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
binary="$build/app/verapolo"
shipped="$build/assets/StreamingAssets/verapolo.sqlite"
size=1280x800

# A data directory whose database already holds the players, as a family's would.
seed() {
  local dir="$1" sql="" i
  mkdir -p "$dir"
  cp "$shipped" "$dir/verapolo.sqlite"
  for i in $(seq 1 "$players"); do
    sql+="INSERT INTO Player (gradeId, name, lastPlayed, avatarId) VALUES ($(( (i * 3) % 8 )), 'Speler $i', '2026-07-01 10:00:00.0000000', $i);"
  done
  # A statistics and a settings row per course of each player's grade.
  local courses="(SELECT 0 n UNION SELECT 1 UNION SELECT 2 UNION SELECT 3) c WHERE c.n < 3 OR p.gradeId >= 5"
  sql+="INSERT INTO Statistics (courseId, playerId) SELECT c.n, p.id FROM Player p, $courses;"
  sql+="INSERT INTO QuestionSettings (courseId, playerId, percentage) SELECT c.n, p.id,
        CASE WHEN p.gradeId >= 5 THEN 0.25 WHEN c.n = 0 THEN 0.34 ELSE 0.33 END FROM Player p, $courses;"
  sqlite3 "$dir/verapolo.sqlite" "$sql"
}

# Seconds since the epoch of the first log line containing the text (waits up to 20 s).
logged_at() {
  local log="$1" text="$2" after="${3:-0}" line=""
  for _ in $(seq 1 400); do
    line="$(grep -F -- "$text" "$log" 2>/dev/null | awk -v after="$after" '{ cmd = "date -d \"" $1 " " substr($2, 1, 15) "\" +%s.%N"; cmd | getline t; close(cmd); if (t + 0 > after + 0) { print t; exit } }')"
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.05
  done
  return 1
}

inner() {
  # Where "Spelen" is in a window of this size, asked of the program itself.
  local probe; probe="$(mktemp -d)"
  local rect
  rect="$(printf '%s\n' '{"cmd":"object","path":"Canvas/Safe Area/Purposes/Play/Button"}' '{"cmd":"quit"}' |
    SDL_VIDEODRIVER=dummy "$binary" --automation --size "$size" --scene MainMenu --data-dir "$probe" 2>/dev/null |
    python3 -c 'import json,sys; r=json.loads(sys.stdin.readline())["object"]["rect"]; print(int(r[0]+r[2]/2), int(r[1]+r[3]/2))')"
  rm -rf "$probe"
  read -r px py <<< "$rect"
  local launches=() menus=()
  for run in $(seq 1 "$runs"); do
    local data; data="$(mktemp -d)"
    seed "$data"
    local t0; t0="$(date +%s.%N)"
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$binary" --data-dir "$data" --size "$size" --scene MainMenu 2>/dev/null &
    local pid=$!
    local shown; shown="$(logged_at "$data/verapolo.log" "PanelPlayerRoster : $players players")"
    launches+=("$(awk -v a="$t0" -v b="$shown" 'BEGIN { printf "%.3f", b - a }')")
    sleep 1
    local window; window="$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)"
    xdotool mousemove --window "$window" "$px" "$py"
    sleep 0.3
    local t1; t1="$(date +%s.%N)"
    xdotool click --window "$window" 1
    local listed; listed="$(logged_at "$data/verapolo.log" "PanelPlayerList : $players players" "$t1")"
    menus+=("$(awk -v a="$t1" -v b="$listed" 'BEGIN { printf "%.3f", b - a }')")
    sleep 0.5
    kill -TERM "$pid"; wait "$pid" || true
    grep -E 'SdlPlatform: frames' "$data/verapolo.log" | sed 's/^.*SdlPlatform: /frames: /' | tail -1
    rm -rf "$data"
  done
  echo "launch to the main menu with $players players shown (s): ${launches[*]}"
  echo "tap on Spelen to the Menu's list shown (s): ${menus[*]}"
  printf '%s\n' "${launches[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "launch median: %.3f s\n", a[int((NR + 1) / 2)] }'
  printf '%s\n' "${menus[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "menu median: %.3f s\n", a[int((NR + 1) / 2)] }'
}
if [ "$inside" = 1 ]; then
  inner
  exit
fi

[ -x "$binary" ] || { echo "measure-menus.sh: no program at $binary (build first)" >&2; exit 1; }
for tool in xvfb-run xdotool sqlite3 python3; do
  command -v "$tool" >/dev/null || { echo "measure-menus.sh: $tool missing (scripts/install-deps.sh)" >&2; exit 1; }
done
xvfb-run -a -s "-screen 0 1280x800x24" "${BASH_SOURCE[0]}" --build "$build" --players "$players" --runs "$runs" --inside
