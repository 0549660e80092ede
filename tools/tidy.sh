#!/usr/bin/env bash
# Runs the checks of .clang-tidy and fails on any finding.
# Usage: [BUILD=build/release] [JOBS=N] tools/tidy.sh [FILE_OR_FOLDER...], with paths from the project's root.
# The build folder need only be configured. Without arguments it checks src/ and tools/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

(($#)) || set -- src tools

# Without carets, clang does not count aloud what it passed over in the libraries' headers.
find "$@" -name '*.cpp' -print0 |
    xargs -0 -r -P "${JOBS:-$(nproc)}" -n 1 \
        clang-tidy --quiet --extra-arg=-fno-caret-diagnostics -p "${BUILD:-build/release}"
