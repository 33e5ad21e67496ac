#!/usr/bin/env bash
# Start-up and window-opening times of the program, against a bare Qt Widgets window.
# Usage: bash bench/run.sh [build dir] [runs]   (defaults: build, 20)
#
# Start-up: each program runs <runs> times from process start until its first window has been
# painted (the process's own teardown afterwards does not count); the medians are compared (the program may take at most 1.3 times the bare window).
# Windows: each of the program's windows is opened by Skjermbyte, until it is painted;
# none may take more than 10 ms. The exit status is 1 when either limit is broken.
set -euo pipefail

build=${1:-build}
runs=${2:-20}
limit_ratio=1.3
limit_window_ms=10

for p in bench_bare bench_bare_text bench_start bench_windows; do
  if [ ! -x "$build/bench/$p" ]; then
    echo "missing $build/bench/$p: build first (cmake --build $build)" >&2
    exit 2
  fi
done

# A virtual X server where there is one, else Qt's offscreen platform.
if [ -z "${OVINGAR_BENCH_INNER:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && command -v xvfb-run >/dev/null; then
  OVINGAR_BENCH_INNER=1 exec xvfb-run -a env QT_QPA_PLATFORM=xcb bash "$0" "$build" "$runs"
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

now_ns() { date +%s%N; }

# Prints the median time in milliseconds of <runs> runs of a program, from just before its
# start to the moment it reports its window painted.
median_ms() {
  local program=$1 i start shown
  for ((i = 0; i < runs; i++)); do
    start=$(now_ns)
    shown=$("$program" 2>/dev/null)
    echo $(((shown - start) / 1000))
  done | sort -n | awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

echo "Platform: $QT_QPA_PLATFORM; $runs runs each"
# One run each first, so that both start from warm caches.
for p in bench_bare bench_bare_text bench_start; do "$build/bench/$p" >/dev/null 2>&1; done
bare=$(median_ms "$build/bench/bench_bare")
bare_text=$(median_ms "$build/bench/bench_bare_text")
start=$(median_ms "$build/bench/bench_start")
ratio=$(awk -v a="$start" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')
ratio_text=$(awk -v a="$start" -v b="$bare_text" 'BEGIN { printf "%.2f", a / b }')
printf '\n%-40s %10s %8s\n' "Start-up to first paint" "median ms" "ovingar"
printf '%-40s %10s %7sx\n' "bare Qt Widgets window (the yardstick)" "$bare" "$ratio"
printf '%-40s %10s %7sx\n' "the same with one line of text" "$bare_text" "$ratio_text"
printf '%-40s %10s\n' "ovingar, main menu" "$start"

windows=$("$build/bench/bench_windows" 2>/dev/null)
echo
echo "Opening each window (ms, median of 5 passes):"
echo "$windows" | awk '$1 == "window" { printf "  %-14s %6s%s", $2, $3, (++n % 4 ? "" : "\n") } END { if (n % 4) print "" }'
max=$(echo "$windows" | awk '$1 == "max" { print $2 }')
slowest=$(echo "$windows" | awk '$1 == "max" { print $3 }')
mean=$(echo "$windows" | awk '$1 == "mean" { print $2 }')
count=$(echo "$windows" | awk '$1 == "window"' | wc -l)
over=$(echo "$windows" | awk -v l="$limit_window_ms" '$1 == "window" && $3 > l { n++ } END { print n + 0 }')
echo "  $count windows: max $max ms ($slowest), mean $mean ms"

echo
status=0
if awk -v r="$ratio" -v l="$limit_ratio" 'BEGIN { exit !(r <= l) }'; then
  echo "OK   start-up is ${ratio}x the bare window (limit ${limit_ratio}x)"
else
  echo "FAIL start-up is ${ratio}x the bare window (limit ${limit_ratio}x);" \
    "${ratio_text}x the window with one line of text, which pays the font system's start too"
  status=1
fi
if [ "$over" -eq 0 ]; then
  echo "OK   no window takes more than $limit_window_ms ms"
else
  echo "FAIL $over window(s) take more than $limit_window_ms ms"
  status=1
fi
exit $status
