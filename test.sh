#!/usr/bin/env bash
# Sets up and runs every check: formatting and clang-tidy, then all tests as released and again under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh

find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

cmake --preset release --log-level=WARNING
tools/tidy.sh

for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
