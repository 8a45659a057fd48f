#!/usr/bin/env bash
# Pulled plug: the bot plays whole games (headless, --autoplay) on one data
# directory and is killed with SIGKILL at a random moment, N times. After
# every kill:
#   - the database passes PRAGMA integrity_check and still has its questions;
#   - every game the bot reported finished (its JSON lines on stdout) is stored:
#     each player's numberOfGamesPlayed equals the finished games counted so far;
#   - the game starts normally: a fresh start reaches the main menu (or the start
#     screen when no player was made yet) and its log has no CATCH line.
# Prints one line per kill and a summary; exits 1 when any check failed.
#   scripts/soak-kill.sh [N] [--build DIR] [--keep DIR] [--max-seconds S] [--seed S]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills=200; build="$root/build"; keep=""; maxSeconds=""; seed="$RANDOM"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --max-seconds) maxSeconds="$2"; shift 2 ;; # latest kill moment (default: about one game)
    --seed) seed="$2"; shift 2 ;;
    [0-9]*) kills="$1"; shift ;;
    *) echo "soak-kill.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
binary="$build/app/verapolo"
[ -x "$binary" ] || { echo "soak-kill.sh: no program at $binary (build first)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "soak-kill.sh: sqlite3 missing (scripts/install-deps.sh)" >&2; exit 2; }
RANDOM="$seed"
# A start that ends early must fail its check, not end the script on a write to its closed pipe.
trap "" PIPE

if [ -n "$keep" ]; then work="$keep"; rm -rf "$work"; mkdir -p "$work"; else
  work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
fi
data="$work/data"
mkdir -p "$data"
players="Lotte:Eerste,Milan:Derde"
names=(Lotte Milan)
declare -A finished=([Lotte]=0 [Milan]=0)

db() { sqlite3 -batch -noheader "$data/verapolo.sqlite" "$@"; }

# One uninterrupted game first: how long a game takes here sets the kill window,
# and its line must be stored like any other.
t0="$(date +%s.%N)"
"$binary" --headless --autoplay 1 --players "$players" --seed "$seed" --data-dir "$data" \
  >"$work/first.out" 2>"$work/first.err" || { echo "soak-kill.sh: the first game failed:"; tail -5 "$work/first.err"; exit 1; }
gameSeconds="$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')"
[ -n "$maxSeconds" ] || maxSeconds="$(awk -v g="$gameSeconds" 'BEGIN { printf "%.2f", g * 1.2 }')"
echo "one game from launch to exit: ${gameSeconds} s; kills at random moments in 0..${maxSeconds} s"

count_lines() { # finished games per player from the bot's JSON lines in $1
  local file="$1" name
  for name in "${names[@]}"; do
    local n; n="$(grep -c "\"name\":\"$name\"" "$file" || true)"
    finished[$name]=$(( finished[$name] + n ))
  done
}
count_lines "$work/first.out"

failures=0; killedDuring=0; fresh=0; reported=0; unprinted=0
# The log file is appended to by every run: a run's own lines are those after a mark.
log_lines() { if [ -f "$data/verapolo.log" ]; then wc -l <"$data/verapolo.log"; else echo 0; fi; }
since() { tail -n +"$(( $1 + 1 ))" "$data/verapolo.log" 2>/dev/null || true; }
fail() { echo "  FAIL: $*"; failures=$((failures + 1)); }

check() { # $1: kill number
  local integrity; integrity="$(db 'PRAGMA integrity_check;' 2>&1 || true)"
  [ "$integrity" = "ok" ] || fail "kill $1: integrity_check says: $integrity"
  local questions; questions="$(db 'SELECT count(*) FROM Question;' 2>&1 || echo 0)"
  [ "${questions:-0}" -gt 0 ] 2>/dev/null || fail "kill $1: no questions left ($questions)"
  local name ahead=() mismatch=""
  declare -A stored
  for name in "${names[@]}"; do
    local rows; rows="$(db "SELECT count(*) FROM Player WHERE name = '$name';" 2>/dev/null || echo '?')"
    stored[$name]="$(db "SELECT COALESCE(SUM(numberOfGamesPlayed), 0) FROM Player WHERE name = '$name';" 2>/dev/null || echo '?')"
    [ "$rows" -le 1 ] 2>/dev/null || fail "kill $1: $rows players named $name"
    ahead+=("$(( ${stored[$name]:-0} - finished[$name] ))")
    [ "${stored[$name]}" = "${finished[$name]}" ] || mismatch+=" $name has ${stored[$name]} games stored, ${finished[$name]} reported finished;"
  done
  # A kill between storing a game and printing its line: the whole game (every
  # player one more) is stored, only its line is missing. Anything else is a fault.
  if [ -n "$mismatch" ] && [ "$1" != 0 ] && [ "$(printf '%s\n' "${ahead[@]}" | sort -u)" = 1 ]; then
    for name in "${names[@]}"; do finished[$name]="${stored[$name]}"; done
    unprinted=$((unprinted + 1))
  elif [ -n "$mismatch" ]; then
    fail "kill $1:$mismatch"
  fi
  # A player is stored whole: a statistics and a course-mix row for every course of the grade.
  local partial; partial="$(db "SELECT count(*) FROM Player p WHERE (SELECT count(*) FROM Statistics s WHERE s.playerId = p.id) = 0 OR (SELECT count(*) FROM QuestionSettings q WHERE q.playerId = p.id) = 0;" 2>/dev/null || echo '?')"
  [ "$partial" = "0" ] || fail "kill $1: $partial players without statistics or course-mix rows"
  local mark; mark="$(log_lines)"
  # The next start: the main menu with the players, or the start screen of a new family.
  # Virtual time runs far ahead of the database set-up on its worker, so the scene is
  # asked for every short while of wall time until the main menu shows (at most 30 s).
  local scene="" answer
  coproc START { timeout 60 "$binary" --headless --automation --data-dir "$data" 2>"$work/start.err"; }
  for ((t = 0; t < 300; t++)); do
    printf '%s\n' '{"cmd":"seconds","s":0.5}' '{"cmd":"scene"}' >&"${START[1]}" 2>/dev/null || break
    read -r answer <&"${START[0]}" || break
    read -r answer <&"${START[0]}" || break
    scene="$(sed -n 's/.*"scene":"\([^"]*\)".*/\1/p' <<<"$answer")"
    [ "$scene" = MainMenu ] && break
    sleep 0.1
  done
  printf '%s\n' '{"cmd":"quit"}' >&"${START[1]}" 2>/dev/null || true
  wait "$START_PID" 2>/dev/null || true
  local stored_players; stored_players="$(db 'SELECT count(*) FROM Player;' 2>/dev/null || echo 0)"
  if [ "$scene" != "MainMenu" ] && ! { [ "$scene" = "Login" ] && [ "$stored_players" = 0 ]; }; then
    fail "kill $1: the next start shows '${scene:-nothing}' with $stored_players players stored"
  fi
  local caught; caught="$(since "$mark" | grep -m1 'CATCH :' || true)"
  [ -z "$caught" ] || fail "kill $1: the next start logged: $caught"
}
check 0

for ((k = 1; k <= kills; k++)); do
  # A moment in 0..maxSeconds with millisecond steps.
  at="$(awk -v r="$RANDOM$RANDOM" -v m="$maxSeconds" 'BEGIN { srand(r); printf "%.3f", rand() * m }')"
  mark="$(log_lines)"
  "$binary" --headless --autoplay 1000 --players "$players" --seed "$((seed + k))" --data-dir "$data" \
    >"$work/run.out" 2>"$work/run.err" &
  pid=$!
  sleep "$at"
  if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; killedDuring=$((killedDuring + 1)); fi
  wait "$pid" 2>/dev/null || true
  before="$(( finished[Lotte] + finished[Milan] ))"
  count_lines "$work/run.out"
  games="$(( (finished[Lotte] + finished[Milan] - before) / 2 ))"
  reported=$((reported + games))
  since "$mark" | grep -q "Loading scene MainMenu" || fresh=$((fresh + 1))
  fails_before=$failures
  check "$k"
  printf 'kill %3d at %6.3f s: %d game(s) finished before it; %s\n' "$k" "$at" "$games" \
    "$([ "$failures" = "$fails_before" ] && echo "integrity ok, games stored, next start ok" || echo "FAILED")"
done

echo "summary: $kills kills ($killedDuring while running), $reported games finished between kills plus 1 first game;"
echo "  stored: Lotte ${finished[Lotte]} / $(db "SELECT COALESCE(SUM(numberOfGamesPlayed),0) FROM Player WHERE name='Lotte';"), Milan ${finished[Milan]} / $(db "SELECT COALESCE(SUM(numberOfGamesPlayed),0) FROM Player WHERE name='Milan';") (reported / in the database)"
echo "  kills between a game's storing and its line (stored whole, line missing): $unprinted"
echo "  kills before the main menu was reached: $fresh; checks failed: $failures"
echo "$((kills - failures)) passed, $failures failed"
[ "$failures" = 0 ]
