#!/usr/bin/env bash
# Checks the installed program as a family would get it: into a fresh prefix
# (cmake --install, or the files of a .deb), with a fresh HOME. The desktop
# entry and the metainfo must validate, and the installed binary must start
# headless and reach the main menu (keyboard only: Tab, Enter on the start screen).
#   scripts/check-install.sh [--build DIR] [--deb FILE] [--keep DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"; deb=""; keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --deb) deb="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "check-install.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
work="${keep:-$(mktemp -d)}"
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
if [ -n "$deb" ]; then
  dpkg -x "$deb" "$work/root"
  prefix="$work/root/usr"
else
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
fi
id="$(basename "$(ls "$prefix"/share/applications/*.desktop)" .desktop)"
for f in "$prefix/bin/verapolo" "$prefix/lib/verapolo/libverapolo-vision.so" \
         "$prefix/share/verapolo/StreamingAssets/verapolo.sqlite" \
         "$prefix/share/icons/hicolor/scalable/apps/$id.svg" "$prefix/share/icons/hicolor/48x48/apps/$id.png" \
         "$prefix/share/icons/hicolor/256x256/apps/$id.png" "$prefix/share/metainfo/$id.metainfo.xml"; do
  [ -e "$f" ] || { echo "check-install: missing $f" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
"$prefix/bin/verapolo" --version
# The camera module loads from the installed layout: the printable board is drawn by it.
if ! env -i HOME="$work/home" PATH=/usr/bin:/bin "$prefix/bin/verapolo" --print-board "$work/board.png" \
     >"$work/print.out" 2>"$work/print.err" || [ ! -s "$work/board.png" ]; then
  echo "check-install: the installed program could not use its camera module" >&2
  cat "$work/print.err" >&2
  exit 1
fi
# The program answers one line per command; the keys go on until the focus is on the start button.
coproc app { env -i HOME="$work/home" PATH=/usr/bin:/bin SDL_VIDEODRIVER=dummy "$prefix/bin/verapolo" --automation 2>"$work/stderr"; }
answers=""
ask() { echo "$1" >&"${app[1]}"; local line; IFS= read -r -t 120 line <&"${app[0]}" || line='{"ok":false}'; answers+="$line"$'\n'; REPLY="$line"; }
ask '{"cmd":"waitfor","path":"Canvas/Content/Start/ButtonStart","timeout":300}'
for _ in $(seq 1 200); do
  ask '{"cmd":"key","key":"Tab"}'
  grep -q '"focused":"Canvas/Content/Start/ButtonStart"' <<<"$REPLY" && break
  ask '{"cmd":"seconds","s":0.2}'
done
ask '{"cmd":"key","key":"Return"}'
ask '{"cmd":"waitfor","path":"Canvas/Safe Area/Purposes/Play/Button","timeout":15}'
ask '{"cmd":"scene"}'
ask '{"cmd":"quit"}'
wait "$app_PID" || true
if ! grep -q '"scene":"MainMenu"' <<<"$answers" || ! grep -q "assets in $prefix/share/verapolo" "$work/stderr"; then
  echo "check-install: the installed program did not reach the main menu from its own assets" >&2
  echo "$answers" >&2
  tail -20 "$work/stderr" >&2
  exit 1
fi
[ -f "$work/home/.local/share/verapolo/verapolo.sqlite" ] || { echo "check-install: no database in the fresh HOME" >&2; exit 1; }
echo "check-install: $prefix validates and reaches the main menu"
