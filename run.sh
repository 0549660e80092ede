#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments are passed on to it, such as --data DIR.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install-packages.sh
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target museum playtest
)
exec "$root/build/release/museum" "$@"
