#!/usr/bin/env bash
# Checks that every C++ source follows the checked-in .clang-format; prints the files that
# do not and fails. `scripts/check-format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
# A relative include would reach past a layer's include root, where the build cannot stop it.
relative=$(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' "${sources[@]}" || true)
if [ -n "$relative" ]; then
  echo "Includes that climb out of their folder (name the layer instead: \"practice/X.h\"):"
  echo "$relative" | sed 's/^/  /'
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
unformatted=()
for file in "${sources[@]}"; do
  if ! clang-format --dry-run --Werror "$file" > /dev/null 2>&1; then
    unformatted+=("$file")
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (run scripts/check-format.sh --fix):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "format: ${#sources[@]} files follow .clang-format"
