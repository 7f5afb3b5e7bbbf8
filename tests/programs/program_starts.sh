#!/usr/bin/env bash
# Starts a program headless over a scratch data folder. It passes when the program ends with
# 0 (or the expected status given as third argument) or is still running after the given
# seconds (a window waiting for the user); a crash or any other exit status fails.
set -u
program=$1
seconds=$2
expected=${3:-0}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
XDG_DATA_HOME=$data QT_QPA_PLATFORM=offscreen timeout "$seconds" "$program"
status=$?
if [ "$status" -ne "$expected" ] && [ "$status" -ne 124 ]; then
  echo "$program ended with status $status" >&2
  exit 1
fi
