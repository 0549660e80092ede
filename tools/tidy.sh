#!/usr/bin/env bash
# Runs the checks of .clang-tidy over src/ and tools/, and fails on any finding.
# Usage: [JOBS=N] tools/tidy.sh [BUILD_FOLDER], where the folder (build/release if not given) has been configured.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The filter drops the count of what was passed over in other people's headers.
find src tools -name '*.cpp' -print0 |
    xargs -0 -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p "${1:-build/release}" 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d'
