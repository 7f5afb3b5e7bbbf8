#!/usr/bin/env bash
# Fails when the engine's sources include Qt (its windows/ folder, a Qt target of its own,
# aside), the engine library refers to a Qt symbol, or a binary built from it links Qt. The
# symbol check covers every object of the library, also those that no test binary pulls in.
set -u
sources=$1
library=$2
binary=$3
status=0
if grep -rnE --exclude-dir=windows '^\s*#\s*include\s*[<"]Q' "$sources"; then
  echo "engine sources include Qt headers" >&2
  status=1
fi
if nm -u -C "$library" | grep -E '(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*::|qt_)'; then
  echo "engine library refers to Qt symbols" >&2
  status=1
fi
if ldd "$binary" | grep -i 'libQt'; then
  echo "engine binary links Qt" >&2
  status=1
fi
exit $status
