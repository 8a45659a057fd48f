#!/usr/bin/env bash
# Rasterises the SVGs listed in the manifest ("name width height [l t r b]") into PNGs,
# redoing only those whose SVG is newer, and writes the 9-slice sidecars.
#   rasterise.sh <rsvg-convert> <manifest> <svg dir> <sprites dir>
set -euo pipefail
rsvg="$1"; manifest="$2"; svgdir="$3"; outdir="$4"
mkdir -p "$outdir"
todo=()
while read -r name w h l t r b; do
  [ -n "$name" ] || continue
  png="$outdir/$name.png"
  if [ ! -f "$png" ] || [ "$svgdir/$name.svg" -nt "$png" ]; then
    todo+=("$name $w $h")
  fi
  if [ -n "${l:-}" ]; then
    # The engine reads "border"; the named edges are for people and other tools.
    json="{\"border\":[$l,$t,$r,$b],\"left\":$l,\"top\":$t,\"right\":$r,\"bottom\":$b}"
    sidecar="$outdir/$name.slice.json"
    if [ ! -f "$sidecar" ] || [ "$(cat "$sidecar")" != "$json" ]; then
      printf '%s' "$json" > "$sidecar"
    fi
  fi
done < "$manifest"
[ ${#todo[@]} -gt 0 ] || exit 0
export RSVG="$rsvg" SVGDIR="$svgdir" OUTDIR="$outdir"
printf '%s\n' "${todo[@]}" | xargs -P "$(nproc 2>/dev/null || echo 2)" -L 1 \
  bash -c '"$RSVG" -w "$2" -h "$3" -o "$OUTDIR/$1.png" "$SVGDIR/$1.svg"' _
echo "rasterise: ${#todo[@]} sprites drawn"
