#!/usr/bin/env bash
# Runs the screen walk of one interface language on a laptop screen as a user has it: a real
# X server of 1366 x 768, the openbox window manager and a 40 px panel at the bottom, which
# leave a work area of 1366 x 728. The X server takes a free display itself. Screenshots of
# every step are kept in the given folder.
# usage: screen_fit.sh <screen_fit_walk> <strut_panel> <screen_grab> <program folder>
#                      <language code> <screenshot folder>
set -u
walk=$1 panel=$2 grab=$3 program_folder=$4 language=$5 shots=$6

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Waits up to the given tenths of a second for a command to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
laptop_work_area() { xprop -root _NET_WORKAREA | grep -q "= 0, 0, 1366, 728"; }

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
wait_for 300 grep -q . "$scratch/display" || { echo "screen_fit: no X server" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")
# On a busy machine the server may take a moment to accept its first client.
wait_for 300 xprop -root _NET_WORKAREA ||
  { echo "screen_fit: the X server on $DISPLAY takes no clients" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }

# The window manager is ready once it names itself and has set the work area. One that
# could not connect or ended at once is started again.
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" &&
    xprop -root _NET_WORKAREA | grep -q "="
}
wm_up() { kill -0 "$wm_pid" && wm_ready; }
for attempt in 1 2 3; do
  openbox --sm-disable 2>>"$scratch/openbox.log" &
  wm_pid=$!
  pids+=($wm_pid)
  wait_for 150 wm_up && break
  kill "$wm_pid" 2>/dev/null
done
wm_up >/dev/null 2>&1 ||
  { echo "screen_fit: the window manager did not start" >&2; cat "$scratch/openbox.log" >&2; exit 1; }
# A panel mapped while the window manager still sets itself up can be missed: it is started
# again when the work area does not follow it.
for attempt in 1 2 3; do
  "$panel" 40 &
  panel_pid=$!
  pids+=($panel_pid)
  wait_for 100 laptop_work_area && break
  kill "$panel_pid" 2>/dev/null
done
laptop_work_area || { echo "screen_fit: the panel's strut never reached the work area" >&2; exit 1; }

mkdir -p "$shots" "$scratch/data" "$scratch/walk"
XDG_DATA_HOME=$scratch/data timeout 300 "$walk" "$language" "$program_folder" \
  "$scratch/walk" "$grab"
status=$?
cp "$scratch"/walk/*.png "$shots"/ 2>/dev/null
if [ "$status" -ne 0 ]; then
  echo "screen_fit: language $language failed with status $status" >&2
  exit 1
fi
