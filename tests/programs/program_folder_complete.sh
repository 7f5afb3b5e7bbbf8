#!/usr/bin/env bash
# Building the program targets alone in a fresh build folder, as scripts/run does, gives a
# program folder that holds the programs side by side and everything they read from it:
# the window layouts of every translated language, the help pages, the pictures and
# sketches, the factory product database and the empty project's image.
# The build folder is emptied first and kept at the same place, so that a compiler cache
# finds the same compile commands from run to run.
# Usage: program_folder_complete.sh <source folder> <build folder> <C++ compiler>
#        <compiler launcher, or ""> <target>...
set -uo pipefail
source_dir=$1
build=$2
compiler=$3
launcher=$4
shift 4
targets=("$@")
rm -rf "$build"
mkdir -p "$build"

# Only what the target needs is built: no tests, no benchmarks.
options=(-G Ninja -DQUILORA_TESTS=OFF -DQUILORA_BENCH=OFF -DCMAKE_CXX_COMPILER="$compiler")
[ -n "$launcher" ] && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher")
cmake -S "$source_dir" -B "$build" "${options[@]}" >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; echo "configuring a fresh build folder failed"; exit 1; }
cmake --build "$build" --target "${targets[@]}" >"$build/build.log" 2>&1 ||
  { tail -50 "$build/build.log"; echo "building ${targets[*]} alone failed"; exit 1; }

folder=$build/mainwindow
expected=("${targets[@]}" u.talTechnik.mdb EmptyProject.img Graphic)
for page in "$source_dir"/data/help/*; do
  expected+=("$(basename "$page")")
done
for ts in "$source_dir"/data/translations/Quilora_*.ts; do
  expected+=("$(basename "${ts%.ts}").qm")
done
# The pictures the windows show: the start picture, the empty sketches, the component icons.
expected+=(Quilora_920_690.jpg leer320.bmp leer1000.bmp)
for key in Pipe Wall Duct Cylinder Cube Sphere; do
  expected+=("Icon_$key.png" "Icon_${key}_selected.png")
done

failed=0
for name in "${expected[@]}"; do
  if [ ! -s "$folder/$name" ] && [ ! -d "$folder/$name" ]; then
    echo "missing beside the programs after building ${targets[*]} alone: $name"
    failed=1
  fi
done
[ -d "$folder/Graphic" ] && [ -n "$(ls -A "$folder/Graphic")" ] ||
  { echo "the construction sketches are missing (Graphic is empty)"; failed=1; }
exit $failed
