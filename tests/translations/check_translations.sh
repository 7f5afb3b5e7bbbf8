#!/usr/bin/env bash
# Every window text of the three programs has a finished translation in each of the eight
# translated layouts: a scratch copy of the translation sources is brought up to date with
# the code (a text new in the code arrives there unfinished) and lrelease must then report
# no unfinished and no empty translation. Each layout also names its language.
# Usage: check_translations.sh <source folder> <lrelease>
set -uo pipefail
source_dir=$1
lrelease=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

declare -A languages=([1033]=en_US [2057]=en_GB [1036]=fr_FR [3082]=es_ES [1043]=nl_NL
                      [1040]=it_IT [11]=fi_FI [17]=ja_JP)
failed=0
for id in "${!languages[@]}"; do
  ts=$source_dir/data/translations/Quilora_$id.ts
  if [ ! -f "$ts" ]; then
    echo "missing translation source $ts"
    failed=1
    continue
  fi
  grep -q "<TS [^>]*language=\"${languages[$id]}\"" "$ts" ||
    { echo "Quilora_$id.ts: language is not ${languages[$id]}"; failed=1; }
  grep -q "<TS [^>]*sourcelanguage=\"de\"" "$ts" ||
    { echo "Quilora_$id.ts: source language is not de"; failed=1; }
  cp "$ts" "$scratch/"
done

"$source_dir/scripts/update-translations" "$scratch" || { echo "lupdate failed"; exit 1; }

for ts in "$scratch"/Quilora_*.ts; do
  report=$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1)
  unfinished=$(sed -n 's/.*Generated [0-9]* translation(s) ([0-9]* finished and \([0-9]*\) unfinished).*/\1/p' <<<"$report")
  untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated source text(s).*/\1/p' <<<"$report")
  if [ -z "$unfinished" ]; then
    echo "$(basename "$ts"): lrelease gave no count: $report"
    failed=1
  elif [ "$unfinished" != 0 ] || [ "${untranslated:-0}" != 0 ]; then
    echo "$(basename "$ts"): $unfinished unfinished, ${untranslated:-0} untranslated window texts"
    failed=1
  fi
done
exit $failed
