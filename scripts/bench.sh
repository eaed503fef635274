#!/bin/sh
# Builds the benchmarks (Release) and prints, for every control at its demo size, the median
# microseconds per repaint off the screen (render), on the screen (screen: paint, blit, wait for
# the X server) and of the blit alone (blit), then the instructions per off-screen repaint
# counted by callgrind. CG=0 skips the instruction counts; BENCH_FILTER limits the cases
# (a Google Benchmark regular expression, e.g. 'lcd6').
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BENCH_BUILD_DIR:-$root/build-bench}
out=${PWX_BENCH_OUT:-$build/results}

PWX_EXTRA_PACKAGES=valgrind "$root/scripts/setup.sh"
PWX_BUILD_DIR=$build PWX_BUILD_TYPE=Release "$root/scripts/build.sh" \
    -DPWX_BUILD_TESTS=OFF -DPWX_BUILD_DEMO=OFF -DPWX_BUILD_BENCHMARKS=ON
mkdir -p "$out"
bench=$build/bench/pwx_bench

"$root/scripts/with-display.sh" "$bench" --benchmark_format=csv \
    --benchmark_filter="${BENCH_FILTER:-.}" >"$out/times.csv" 2>"$out/times.log"

echo "# median us per repaint (10th-90th percentile)"
printf '%-8s %-24s %-24s %-24s\n' face render screen blit
# The columns are found by their names in the header: Google Benchmark writes one column per
# counter of any case, so a case with a counter of its own (the page's paints_per_frame) moves
# the others, and a case without it leaves its cell empty.
awk -F, '
    NR == 1 {
        for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); col[h] = i }
        next
    }
    {
        name = $1; gsub(/"/, "", name); split(name, part, "/")
        times = sprintf("%.1f (%.1f-%.1f)", $col["median_us"], $col["p10_us"], $col["p90_us"])
    }
    part[1] ~ /^(render|screen|blit)$/ {
        cell[part[2], part[1]] = times
        if (!(part[2] in seen)) { seen[part[2]] = 1; order[++faces] = part[2] }
    }
    part[1] == "page" {
        pages[++npages] = sprintf("page/%s: %s us per frame, %s paints per frame", part[2], times,
                                  $col["paints_per_frame"])
    }
    END {
        for (i = 1; i <= faces; ++i)
            printf "%-8s %-24s %-24s %-24s\n", order[i], cell[order[i], "render"],
                   cell[order[i], "screen"], cell[order[i], "blit"]
        for (i = 1; i <= npages; ++i)
            print pages[i]
    }' "$out/times.csv"

[ "${CG:-1}" = 0 ] && exit 0
echo "# instructions per repaint (callgrind, 50 repaints after 30 warm-up)"
faces=$(awk -F, 'NR > 1 && $1 ~ /^"?render\// { n = $1; gsub(/"/, "", n); split(n, p, "/"); print p[2] }' "$out/times.csv")
for face in $faces; do
    for mode in render screen; do
        "$root/scripts/with-display.sh" valgrind --tool=callgrind --instr-atstart=no \
            --collect-atstart=no --callgrind-out-file="$out/cg.$face.$mode" \
            "$bench" --callgrind "$face" "$mode" 50 >/dev/null 2>&1
        ir=$(grep -m1 '^totals:' "$out/cg.$face.$mode" | awk '{ print $2 }')
        echo "$face | $mode | $((ir / 50)) Ir/repaint"
    done
done
