#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the formatting; builds everything twice, warnings as errors and with address and undefined-behaviour
# sanitizers, and runs every test in both builds, headless; checks the Debian package; then
# builds the fuzz targets with clang and runs each on a fixed number of inputs from the committed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
  local name=$1; shift
  local build="$root/build/$name"
  cmake -S "$root" -B "$build" -G Ninja -DKESTROVA_WERROR=ON "$@" >/dev/null
  ninja -C "$build"
  ctest --test-dir "$build" --output-on-failure -j2
}

run_suite checked -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite sanitized -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_BENCH=OFF

# The package as released: built twice in two folders to the same bytes, lint-clean and hardened.
"$root/scripts/check-package.sh"

# A crash leaves its input in build/fuzz/crashes and fails the run. Each run starts alike: from
# the committed corpus alone, with a fixed seed and number of inputs (the decoders' threads still
# vary the path a little); longer, open-ended runs are for a developer's machine.
fuzz_build="$root/build/fuzz"
run_fuzzer() {
  local target=$1 runs=$2
  shift 2
  rm -rf "$fuzz_build/corpus/$target" && mkdir -p "$fuzz_build/corpus/$target"
  "$fuzz_build/bin/fuzz_$target" -seed=1 -runs="$runs" -max_total_time=120 -rss_limit_mb=2048 -timeout=10 "$@" \
    -print_final_stats=1 -artifact_prefix="$fuzz_build/crashes/$target-" "$fuzz_build/corpus/$target" \
    "$root/fuzz/corpus/$target" 2>"$fuzz_build/$target.log" ||
    { tail -n 60 "$fuzz_build/$target.log"; exit 1; }
  grep -E "^(Done|stat::number_of_executed_units|INFO: exiting)" "$fuzz_build/$target.log" || true
}

cmake -S "$root" -B "$fuzz_build" -G Ninja -DKESTROVA_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKESTROVA_FUZZ=ON -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF >/dev/null
ninja -C "$fuzz_build" fuzz_stud_book fuzz_picture_horse fuzz_loader_answer fuzz_loader_request
mkdir -p "$fuzz_build/crashes"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan-suppressions.txt" QT_HASH_SEED=0
# A hang in the stud-book reader is the game's own and ends the run. A decoder that hangs costs a
# player the loader's three seconds and an error, not the game: the picture fuzzer runs its inputs
# in a child process, keeps such an input beside the crashes and goes on; crashes, leaks and
# exhausted memory still end the run.
run_fuzzer stud_book 250000
# The game's reader of a loader's answers and the loader's reader of the game's requests: a
# loader taken over by a picture writes whatever it likes.
run_fuzzer loader_answer 200000 -max_len=65536
run_fuzzer loader_request 200000 -max_len=65536
run_fuzzer picture_horse 100000 -fork=1 -ignore_timeouts=1 -ignore_ooms=0
for hang in "$fuzz_build/crashes"/picture_horse-timeout-*; do
  if [ -e "$hang" ]; then echo "a decoder took over 10 s on $hang"; fi
done
