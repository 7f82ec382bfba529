#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang in build/fuzz,
# every library they link instrumented, and runs each for the given number of
# seconds, a few at a time under nice -n 19. Not part of test.sh.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 seconds, every target)
#
# ZAPIS_FUZZ_JOBS targets run at once (default 3). Each target keeps its corpus
# in build/fuzz/corpus/<target>, its log in build/fuzz/logs/<target>.log and
# what it finds (crash-*, leak-*, timeout-*) in build/fuzz/findings/<target>/,
# and takes the words of fuzz/<target>.dict when there is one.
# A summary per target follows: executions, edges covered, findings of this
# run; the exit status is 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang libclang-rt-dev

seconds=${1:-60}
shift || true
jobs=${ZAPIS_FUZZ_JOBS:-3}
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zapis-ccache}"
export QT_QPA_PLATFORM=offscreen

cmake --preset fuzz >/dev/null
nice -n 19 cmake --build --preset fuzz -j "$(nproc)"

build=build/fuzz
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

# The evaluation reads texts up to 14400 bytes; the rest need less.
max_len() {
  case $1 in
    gui_text_file_evaluation_fuzz | gui_document_reader_fuzz) echo 32768 ;;
    gui_typed_input_fuzz) echo 40000 ;;
    *) echo 8192 ;;
  esac
}

run_target() {
  local target=$1 dict=()
  mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/logs"
  # The words a target's format is made of, which the fuzzer cannot learn
  # from comparisons inside Qt (not instrumented).
  if [ -f "fuzz/$target.dict" ]; then
    dict=(-dict="fuzz/$target.dict")
  fi
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
    nice -n 19 "$build/fuzz/$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
    -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$build/findings/$target/" "$build/corpus/$target" \
    >"$build/logs/$target.log" 2>&1 || true
}

stamp=$(mktemp)
trap 'rm -f "$stamp"' EXIT
running=0
for target in "${targets[@]}"; do
  echo "fuzzing $target for $seconds s"
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-34s %14s %8s %9s %10s\n' target executions edges findings slow-units
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  # Slow units are inputs that took over 10 s, kept for a look, not faults.
  findings=$(find "$build/findings/$target" -type f -newer "$stamp" ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$build/findings/$target" -type f -newer "$stamp" -name 'slow-unit-*' | wc -l)
  printf '%-34s %14s %8s %9s %10s\n' "$target" "${executions:-?}" "${edges:-?}" "$findings" "$slow"
  [ "$findings" -eq 0 ] || status=1
done
exit "$status"
