#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every tracked source, build and script file whose first lines carry no SPDX licence
# identifier; exits 1 when there is one. Run from anywhere: scripts/spdx-check.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
missing=0
while IFS= read -r -d '' file; do
    # The identifier stands in the first lines (after a #! line or an XML declaration).
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "$file"
        missing=$((missing + 1))
    fi
done < <(git ls-files -z -- '*.cpp' '*.h' '*.h.in' '*.sh' '*CMakeLists.txt' '*.xml.in' '*.py' \
    '.ci/run' ':!:tests/**/golden/**')
if [ "$missing" -gt 0 ]; then
    echo "$missing files without an SPDX identifier" >&2
    exit 1
fi
echo "every source carries its SPDX identifier"
