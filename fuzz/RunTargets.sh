#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, some side by side, and reports each one's
# executions and corpus:   fuzz/RunTargets.sh BUILD_FOLDER SECONDS JOBS
# The targets read their seeds from fuzz/corpus/NAME and BUILD_FOLDER/fuzz-seeds/NAME and write
# what they find under BUILD_FOLDER/fuzz-out/NAME (corpus/, crashes/, log): nothing in the tree.
# A target's own libFuzzer flags (its longest input, say) are in fuzz/targets/NAME.flags.
set -u
build=$1 seconds=$2 jobs=$3
source_dir=$(cd "$(dirname "$0")" && pwd)

run_target() {
  local program=$1 name=${1##*/fuzz-}
  local out=$build/fuzz-out/$name
  mkdir -p "$out/corpus" "$out/crashes"
  local seeds=("$build/fuzz-seeds/$name")
  [ -d "$source_dir/corpus/$name" ] && seeds+=("$source_dir/corpus/$name")
  local flags=()
  [ -f "$source_dir/targets/$name.flags" ] && read -ra flags <"$source_dir/targets/$name.flags"
  "$program" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
    "${flags[@]}" -artifact_prefix="$out/crashes/" "$out/corpus" "${seeds[@]}" >"$out/log" 2>&1
  echo $? >"$out/status"
}

targets=("$build"/fuzz/fuzz-*)
for program in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n
  done
  echo "fuzz: ${program##*/} for $seconds s"
  run_target "$program" &
done
wait

failed=0
for program in "${targets[@]}"; do
  name=${program##*/fuzz-}
  out=$build/fuzz-out/$name
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/log" | grep -o '[0-9]*$')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$out/log" | grep -o '[0-9]*$')
  coverage=$(grep -o 'DONE *cov: [0-9]*' "$out/log" | grep -o '[0-9]*$')
  corpus=$(grep -o 'DONE .*corp: [0-9]*/[0-9a-zA-Z]*' "$out/log" | grep -o '[0-9]*/[0-9a-zA-Z]*$')
  files=$(find "$out/corpus" -type f | wc -l)
  bytes=$(du -sb "$out/corpus" | cut -f1)
  echo "fuzz: $name: ${runs:-?} executions (${rate:-?} a second), coverage ${coverage:-?}," \
    "corpus ${corpus:-?} in memory," \
    "$files new files ($bytes bytes) in $out/corpus, exit $(cat "$out/status")"
  for crash in "$out"/crashes/*; do
    [ -e "$crash" ] || continue
    echo "fuzz: $name found $crash; repeat: $program $crash"
    failed=1
  done
  [ "$(cat "$out/status")" = 0 ] || failed=1
done
exit $failed
