#!/usr/bin/env bash
# Installs what is missing, builds an optimised game in build-release/ (its own
# folder, so that switching between playing and testing rebuilds nothing) and
# starts it. Extra arguments go to the game; without a display it says so and
# points to --headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --dir "$root/build-release" --type Release
exec "$root/build-release/app/verapolo" "$@"
