#!/bin/sh
# Runs every benchmark program of a build (`make bench` runs it on build/bench)
# and exits 0 when every goal is met, 1 when one is not, otherwise 2 when
# something could not be measured (a program that crashed included).
#   scripts/run_benchmarks.sh build/bench
build=${1:-build/bench}
status=0
# Only the benchmark programs: the build also leaves bench_*_autogen folders there.
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $b"
  "$b"
  code=$?
  if [ "$code" -eq 1 ]; then
    status=1
  elif [ "$code" -ne 0 ] && [ "$status" -eq 0 ]; then
    status=2
  fi
done
case $status in
  0) echo "benchmarks: every goal met" ;;
  1) echo "benchmarks: a goal NOT MET (exit code 1)" ;;
  *) echo "benchmarks: something could not be measured (exit code 2)" ;;
esac
exit $status
