#!/usr/bin/env bash
# Fails when the engine's sources include Qt or a binary built from it links Qt.
set -u
sources=$1
binary=$2
status=0
if grep -rnE '^\s*#\s*include\s*[<"]Q' "$sources"; then
  echo "engine sources include Qt headers" >&2
  status=1
fi
if ldd "$binary" | grep -i 'libQt'; then
  echo "engine binary links Qt" >&2
  status=1
fi
exit $status
