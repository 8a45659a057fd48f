#!/usr/bin/env bash
# Whole-program benchmark: Verapolo side by side with two peer programs for
# children (Debian's gcompris-qt and tuxmath), in one run on one Xvfb screen
# of 1280x800, each watched from outside the same way (scripts/bench/screen-watch.c):
#   shown       launch to the first window mapped (s)
#   firstDrawn  launch to the screen first showing something (s)
#   settled     launch to the screen's last change, when it then stays still (s)
#   rssMB       resident memory after settling, summed over the process tree
#   privateMB   heap and anonymous mappings (the part no other program shares)
#   idleCpu     % of one core while left alone, and idleCpuX the X server's share
# Verapolo runs twice: as a family gets it (the renderer chosen for the machine)
# and with OpenGL forced; the log's "Renderer:" line says which ran.
# Verapolo starts with 4 stored players and shows its main menu.
#   scripts/bench-peers.sh [--rounds N] [--build DIR] [--watch S] [--idle S] [--no-install] [--only verapolo]
# The peers are installed here (apt-get) when missing; if that is not possible
# the script says so and measures what it has.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds=3; build="$root/build"; watch=8; idle=10; install=1; only=""; inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --inside) inside=1; work="$2"; shift 2 ;; # internal: already under Xvfb
    --rounds) rounds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --watch) watch="$2"; shift 2 ;;
    --idle) idle="$2"; shift 2 ;;
    --no-install) install=0; shift ;;
    --only) only="$2"; shift 2 ;;
    *) echo "bench-peers.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
binary="$build/app/verapolo"
shipped="$build/assets/StreamingAssets/verapolo.sqlite"
gcompris=/usr/games/gcompris-qt
tuxmath=/usr/games/tuxmath

# One program, one round: prints screen-watch's JSON line.
watch_one() { # name, then the command
  local name="$1"; shift
  local xpid; xpid="$(cat "/tmp/.X${DISPLAY#:}-lock" 2>/dev/null | tr -d ' ' || echo 0)"
  "$work/screen-watch" --watch "$watch" --still 1 --idle "$idle" --xserver "${xpid:-0}" -- "$@" 2>>"$work/$name.stderr" ||
    echo '{"exited":1}' # the watch itself failed: counted as not measured
}

verapolo_cmd() { # data dir, extra environment...: the launch, with its players stored beforehand
  local dir="$1"; shift
  rm -rf "$dir"
  seed_players "$dir" 4 "$shipped"
  vcmd=(env -u VERAPOLO_WEB_SERVICE_URL SDL_AUDIODRIVER=dummy "$@" "$binary" --data-dir "$dir" --size 1280x800)
}

inner() {
  # shellcheck source=lib/seed-players.sh
  . "$root/scripts/lib/seed-players.sh"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
  mkdir -p "$HOME"
  local programs=(verapolo verapolo-opengl)
  if [ -z "$only" ]; then
    [ -x "$gcompris" ] && programs+=(gcompris) || echo "gcompris-qt is not installed: not measured"
    [ -x "$tuxmath" ] && programs+=(tuxmath) || echo "tuxmath is not installed: not measured"
  fi
  for ((r = 1; r <= rounds; r++)); do
    for p in "${programs[@]}"; do
      local line
      case "$p" in
        verapolo | verapolo-opengl)
          local env=() dir="$work/$p$r"
          [ "$p" = verapolo-opengl ] && env=(VERAPOLO_RENDERER=opengl)
          verapolo_cmd "$dir" "${env[@]}"
          line="$(watch_one "$p" "${vcmd[@]}")"
          grep -m1 'Renderer: ' "$dir/verapolo.log" | sed 's/.*\] //' >"$work/$p.renderer" || true ;;
        gcompris) line="$(watch_one "$p" "$gcompris")" ;;
        tuxmath) line="$(watch_one "$p" "$tuxmath" --windowed --nosound)" ;;
      esac
      echo "$p round $r: $line"
      echo "$line" >>"$work/$p.jsonl"
    done
  done
  echo
  for p in verapolo verapolo-opengl; do
    [ -f "$work/$p.renderer" ] && echo "$p ran with: $(cat "$work/$p.renderer")"
  done
  echo
  python3 - "$work" "${programs[@]}" <<'EOF'
import json, statistics, sys
work, programs = sys.argv[1], sys.argv[2:]
metrics = [("shown", "s"), ("firstDrawn", "s"), ("settled", "s"), ("rssMB", "MB"), ("privateMB", "MB"),
           ("idleCpu", "%"), ("idleCpuX", "%")]
rows = {p: [json.loads(l) for l in open(f"{work}/{p}.jsonl")] for p in programs}
def stat(p, m):
    vals = [r[m] for r in rows[p] if r.get(m, -1) >= 0 and not r.get("exited")]
    return (min(vals), statistics.median(vals), max(vals)) if vals else None
print(f"{'metric':<11} " + " ".join(f"{p:>24}" for p in programs))
for m, unit in metrics:
    cells = []
    for p in programs:
        s = stat(p, m)
        cells.append(f"{'never' if s is None else f'{s[0]:.2f}/{s[1]:.2f}/{s[2]:.2f}':>24}")
    print(f"{m + ' ' + unit:<11} " + " ".join(cells))
print("(min/median/max over", len(rows[programs[0]]), "rounds; 'never': not reached in the watch, or the program ended)")
print()
print("ratios of medians, peer / Verapolo (above 1: Verapolo is ahead):")
for p in programs[1:]:
    parts = []
    for m, _ in metrics:
        a, b = stat("verapolo", m), stat(p, m)
        if a and b and a[1] > 0: parts.append(f"{m} {b[1] / a[1]:.1f}x")
        elif a and b: parts.append(f"{m} (Verapolo 0)")
    print(f"  {p}: " + ", ".join(parts))
EOF
}

if [ "$inside" = 1 ]; then
  inner
  exit
fi

[ -x "$binary" ] || { echo "bench-peers.sh: no program at $binary (build first)" >&2; exit 1; }
for tool in xvfb-run sqlite3 cc python3; do
  command -v "$tool" >/dev/null || { echo "bench-peers.sh: $tool missing (scripts/install-deps.sh)" >&2; exit 1; }
done
# Setup: the peers are not project dependencies; they are installed for the benchmark only.
if [ "$install" = 1 ] && [ -z "$only" ] && { [ ! -x "$gcompris" ] || [ ! -x "$tuxmath" ]; }; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq gcompris-qt tuxmath; then
    echo "bench-peers.sh: the peers could not be installed; measuring what is there"
  fi
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/screen-watch" "$root/scripts/bench/screen-watch.c" -lX11 ||
  { echo "bench-peers.sh: cannot build screen-watch (libx11-dev)" >&2; exit 1; }
echo "bench-peers: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $rounds rounds; watch ${watch} s, idle ${idle} s"
xvfb-run -a -s "-screen 0 1280x800x24" "${BASH_SOURCE[0]}" --rounds "$rounds" --build "$build" --watch "$watch" \
  --idle "$idle" ${only:+--only "$only"} --inside "$work"
