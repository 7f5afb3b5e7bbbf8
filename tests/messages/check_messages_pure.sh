#!/usr/bin/env bash
# Fails when the message core's sources (all but dialog/) include Qt or its tests link Qt.
set -u
sources=$1
binary=$2
status=0
if grep -rnE --exclude-dir=dialog '^\s*#\s*include\s*[<"]Q' "$sources"; then
  echo "message core sources include Qt headers" >&2
  status=1
fi
if ldd "$binary" | grep -i 'libQt'; then
  echo "message core binary links Qt" >&2
  status=1
fi
exit $status
