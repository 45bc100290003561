#!/usr/bin/env bash
# Checks that every picture and file a Markdown document links to exists, relative to the
# document's folder (web addresses and links within a page are left alone).
# Usage: scripts/check-doc-links.sh DOCUMENT.md ...
set -euo pipefail
missing=0
for document in "$@"; do
  [ -f "$document" ] || { echo "$document: no such document" >&2; missing=1; continue; }
  folder=$(dirname "$document")
  links=0
  while IFS= read -r target; do
    links=$((links + 1))
    case "$target" in http://* | https://* | mailto:* | '#'*) continue ;; esac
    path=${target%%#*}
    if [ ! -e "$folder/$path" ]; then
      echo "$document: links to $target, which does not exist" >&2
      missing=1
    fi
  done < <(grep -o '](\([^)]*\))' "$document" | sed 's/^](\(.*\))$/\1/; s/ .*//')
  echo "$document: $links links"
done
exit $missing
