#!/usr/bin/env bash
# The program's speed and memory against plain Qt yardsticks that pay what it pays, on Qt's
# offscreen platform and, where xvfb-run is installed, under a virtual X server.
# Usage: bash bench/run.sh [build dir] [rounds]   (defaults: build, 31)
#
# Start-up: the program and its yardsticks are started round by round, interleaved, each timed
# from just before it is spawned until its first window has been painted. Limit: the program's
# median within 1.05 x the main-menu yardstick's (a plain Qt program with the main menu's widgets).
# Windows: every window opened by a click in the window before, timed from the release of the mouse
# button until the new window has been painted and the closed one deleted, in the event loop, against
# a plain Qt handler that closes its window and opens one with the same widgets, the two in processes
# of their own, taking turns; 31 passes, as this machine's speed changes from second to second. Limits: every window's median within 1.0 x
# its yardstick's and, offscreen, under 5 ms.
# Memory: resident memory after every window has been opened 20 times within 1.5 x the bare
# window's and at most 1 MB above the figure after the first pass; over 100 passes, within 2 MB
# of the figure after the tenth, and the live widgets back to their count after every switch.
# The exit status is 1 when a limit is broken.
set -euo pipefail

build=${1:-build}
rounds=${2:-31}
for p in bench_bare bench_bare_text bench_menu bench_start bench_windows bench_launch; do
  if [ ! -x "$build/bench/$p" ]; then
    echo "missing $build/bench/$p: build first (cmake --build $build --target benchmarks)" >&2
    exit 2
  fi
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

status=0
failed() {  # failed <what> <exit status>: a bench that stops says so, on this platform
  echo "FAIL $1 stopped with exit status $2 on ${QT_QPA_PLATFORM:-the default platform}" >&2
  exit 2
}
verdict() {  # verdict <ok?> <text>
  if [ "$1" = 1 ]; then echo "OK   $2"; else echo "FAIL $2"; status=1; fi
}

bench_platform() {
  local platform=$1
  export QT_QPA_PLATFORM=$platform
  echo "== Platform $platform"
  local launch
  set +e
  launch=$("$build/bench/bench_launch" "$rounds" 1.05 "$build/bench/bench_bare" "$build/bench/bench_bare_text" \
    "$build/bench/bench_menu" "$build/bench/bench_start")
  local rc=$?
  set -e
  echo "$launch" | grep -v '^bare-window-kb'
  [ $rc -le 1 ] || { echo "the start-up bench failed" >&2; exit 2; }
  [ $rc -eq 0 ] || status=1
  local bare_kb
  bare_kb=$(echo "$launch" | awk '$1 == "bare-window-kb" { print $2 }')

  local windows
  windows=$("$build/bench/bench_windows" --passes 31 2>/dev/null) || failed "the window bench" $?
  echo
  echo "Opening each window: program ms, plain-Qt ms, per-pass ratio min/median/max"
  echo "$windows" | awk '$1 == "window" { printf "  %-14s %6s %6s  %5s %5s %5s\n", $2, $3, $4, $5, $6, $7 }'
  local over slow
  over=$(echo "$windows" | awk '$1 == "window" && $3 > $4 { n++ } END { print n + 0 }')
  verdict $([ "$over" -eq 0 ] && echo 1 || echo 0) "$over window(s) slower than their plain-Qt yardstick"
  if [ "$platform" = offscreen ]; then
    slow=$(echo "$windows" | awk '$1 == "window" && $3 >= 5 { n++ } END { print n + 0 }')
    verdict $([ "$slow" -eq 0 ] && echo 1 || echo 0) "$slow window(s) take 5 ms or more"
    # For reading that figure against this machine's speed at the time.
    echo "     (their plain-Qt yardsticks: $(echo "$windows" | awk '$1 == "window" && $4 >= 5 { n++ } END { print n + 0 }') take 5 ms or more)"
  fi

  local mem20 mem100
  mem20=$("$build/bench/bench_windows" --memory 20 2>/dev/null) || failed "the memory bench (20 passes)" $?
  mem100=$("$build/bench/bench_windows" --memory 100 2>/dev/null) || failed "the memory bench (100 passes)" $?
  local menu first last tenth hundredth drift
  menu=$(echo "$mem20" | awk '$1 == "rss-menu" { print $2 }')
  first=$(echo "$mem20" | awk '$1 == "rss-pass" && $2 == 1 { print $3 }')
  last=$(echo "$mem20" | awk '$1 == "rss-pass" && $2 == 20 { print $3 }')
  tenth=$(echo "$mem100" | awk '$1 == "rss-pass" && $2 == 10 { print $3 }')
  hundredth=$(echo "$mem100" | awk '$1 == "rss-pass" && $2 == 100 { print $3 }')
  drift=$(echo "$mem100" | awk '$1 == "widget-drift" { print $2 }')
  echo
  echo "Resident memory (kB): bare window $bare_kb, main menu $menu, every window opened once $first," \
    "20 times $last; 10 times $tenth, 100 times $hundredth"
  verdict $(awk -v a="$last" -v b="$bare_kb" 'BEGIN { print (a <= 1.5 * b) }') \
    "after 20 openings of every window: $(awk -v a="$last" -v b="$bare_kb" 'BEGIN { printf "%.2f", a / b }')x the bare window (limit 1.5x)"
  verdict $(awk -v a="$last" -v b="$first" 'BEGIN { print (a - b <= 1024) }') \
    "after 20 openings of every window: $((last - first)) kB above the first pass (limit 1024 kB)"
  verdict $(awk -v a="$hundredth" -v b="$tenth" 'BEGIN { print (a - b <= 2048) }') \
    "after 100 openings of every window: $((hundredth - tenth)) kB above the tenth pass (limit 2048 kB)"
  verdict $([ "$drift" -eq 0 ] && echo 1 || echo 0) "$drift switch(es) left a different number of live widgets"
  echo
}

if [ -n "${OVINGAR_BENCH_INNER:-}" ]; then
  bench_platform xcb
  exit $status
fi
bench_platform offscreen
if command -v xvfb-run >/dev/null; then
  set +e
  OVINGAR_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" "$rounds"
  [ $? -eq 0 ] || status=1
  set -e
else
  echo "(xvfb-run is not installed: no figures under X; scripts/install-deps --bench installs it)"
fi
exit $status
