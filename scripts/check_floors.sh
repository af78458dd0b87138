#!/usr/bin/env bash
# Fails, naming the file and the include, when a file includes a folder above its own floor.
# Tests, fuzzers, test helpers and benchmarks may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder         | what it holds                                        | what it may include
floors='
platform         | the runtime: DOS, screen, keyboard, printer, sort kit | platform
basic            | BASIC text and number routines, date texts            | platform basic
datafiles        | every record format of the system                     | platform basic datafiles
common           | the library every program shares                      | platform basic datafiles common
companyfiles     | creating, enlarging and checking the company files    | platform basic datafiles common companyfiles
session          | suite menu, login, access keys, site parameters       | platform basic datafiles common session
catalog          | the catalogue editors                                 | platform basic datafiles common catalog
lookup           | views, queries and pick windows                       | platform basic datafiles common lookup
reports/recipes  | recipe reports                                        | platform basic datafiles common reports/recipes
reports/items    | item reports, lists and query forms                   | platform basic datafiles common reports/items
pos              | point-of-sale links and prices                        | platform basic datafiles common pos
batch            | mass changes, exports, substitutions, forms           | platform basic datafiles common batch
outside          | stand-ins for the sibling systems                     | platform basic datafiles common companyfiles session catalog lookup reports/recipes reports/items pos batch outside
app              | main and the table of programs                        | *
'

failed=0
while IFS='|' read -r folder _ allowed; do
  folder="$(echo "$folder" | xargs)"
  [ -n "$folder" ] || continue
  allowed="$(echo "$allowed" | xargs)"
  [ "$allowed" = "*" ] && continue
  for file in $(git ls-files -co --exclude-standard -- "$folder/*.cpp" "$folder/*.h"); do
    # Only the folder's own files, not those of a folder beneath it (reports/ holds two floors).
    [ "$(dirname "$file")" = "$folder" ] || continue
    case "$file" in *_test.cpp | *_test.h | *_fuzzer.cpp) continue ;; esac
    while IFS= read -r line; do
      target="${line#*\"}"
      target="${target%%\"*}"
      target_folder="$(dirname "$target")"
      ok=0
      for a in $allowed; do [ "$target_folder" = "$a" ] && ok=1; done
      if [ "$ok" -eq 0 ]; then
        echo "$file: #include \"$target\" sube a $target_folder"
        failed=1
      fi
    done < <(grep -E '^#include "[a-z_/]+/' "$file" || true)
  done
done <<<"$floors"
exit "$failed"
