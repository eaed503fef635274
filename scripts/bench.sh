#!/bin/sh
# Builds the benchmarks (Release) and prints, for every control at its demo size, the median
# microseconds per repaint off the screen (render), on the screen (screen: paint, blit, wait for
# the X server) and of the blit alone (blit), then the instructions per off-screen repaint
# counted by callgrind; the page of 100 dials and 100 bars (ms and instructions per frame, on a
# screen that shows the whole page); the memory per control; the demo's CPU while idle; and last
# one table of all of it with the targets. CG=0 skips the instruction counts; BENCH_FILTER limits
# the cases (a Google Benchmark regular expression, e.g. 'lcd6'; the memory cases take it as an
# extended regular expression on the face's name, the demo's idle runs unless it is set).
# PEER_LOG names a saved output of ../shared/peerbench/run: the table then shows our figures'
# ratios to the peers' and whether each target is met. IDLE_SECONDS sets how long the demo's
# idle is measured (20 s).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BENCH_BUILD_DIR:-$root/build-bench}
out=${PWX_BENCH_OUT:-$build/results}

PWX_EXTRA_PACKAGES=valgrind "$root/scripts/setup.sh"
PWX_BUILD_DIR=$build PWX_BUILD_TYPE=Release "$root/scripts/build.sh" \
    -DPWX_BUILD_TESTS=OFF -DPWX_BUILD_DEMO=ON -DPWX_BUILD_BENCHMARKS=ON
mkdir -p "$out"
bench=$build/bench/pwx_bench
demo=$build/demo/ostrel
export NO_AT_BRIDGE=1

# The screen of the peer page: the page (2000 x 3000) is shown whole. Every case runs on it; a
# single face's window is the same on any screen at least its size.
big_screen() {
    xvfb-run -a -s "-screen 0 2100x3100x24" "$@"
}

big_screen "$bench" --benchmark_format=csv \
    --benchmark_filter="${BENCH_FILTER:-.}" >"$out/times.csv" 2>"$out/times.log"

# The page once more with GDK's double buffer on the client side (GDK_RENDERING=image), which a
# host program can choose for itself: one upload a frame to the X server in place of one for
# each control's copy.
if echo page/meters | grep -Eq "${BENCH_FILTER:-.}"; then
    GDK_RENDERING=image big_screen "$bench" --benchmark_format=csv \
        --benchmark_filter='^page/' >"$out/times-image.csv" 2>>"$out/times.log"
else
    : >"$out/times-image.csv"
fi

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
awk -F, '
    FNR == 1 { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
    { printf "page/meters, GDK_RENDERING=image: %.1f (%.1f-%.1f) us per frame, %s paints per frame\n",
             $col["median_us"], $col["p10_us"], $col["p90_us"], $col["paints_per_frame"] }' \
    "$out/times-image.csv"

# Instruction counts: "FACE MODE IR" a line, per repaint (per frame for the page).
: >"$out/ir.txt"
if [ "${CG:-1}" != 0 ]; then
    echo "# instructions per repaint (callgrind, 50 repaints after 30 warm-up)"
    faces=$(awk -F, 'NR > 1 && $1 ~ /^"?render\// { n = $1; gsub(/"/, "", n); split(n, p, "/"); print p[2] }' "$out/times.csv")
    for face in $faces; do
        for mode in render screen; do
            big_screen valgrind --tool=callgrind --instr-atstart=no \
                --collect-atstart=no --callgrind-out-file="$out/cg.$face.$mode" \
                "$bench" --callgrind "$face" "$mode" 50 >/dev/null 2>&1
            ir=$(grep -m1 '^totals:' "$out/cg.$face.$mode" | awk '{ print $2 }')
            echo "$face | $mode | $((ir / 50)) Ir/repaint"
            echo "$face $mode $((ir / 50))" >>"$out/ir.txt"
        done
    done
    if grep -q '^"\{0,1\}page/' "$out/times.csv"; then
        echo "# instructions per frame of the page (callgrind, 5 frames after 10 warm-up)"
        big_screen valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
            --callgrind-out-file="$out/cg.page" "$bench" --callgrind page 5 >"$out/cg.page.log" 2>&1
        ir=$(grep -m1 '^totals:' "$out/cg.page" | awk '{ print $2 }')
        echo "page | screen | $((ir / 5)) Ir/frame, $(grep -o 'paints per frame.*' "$out/cg.page.log")"
        echo "page screen $((ir / 5))" >>"$out/ir.txt"
        GDK_RENDERING=image big_screen valgrind --tool=callgrind --instr-atstart=no \
            --collect-atstart=no --callgrind-out-file="$out/cg.page-image" "$bench" --callgrind page 5 \
            >"$out/cg.page-image.log" 2>&1
        ir=$(grep -m1 '^totals:' "$out/cg.page-image" | awk '{ print $2 }')
        echo "page | screen, GDK_RENDERING=image | $((ir / 5)) Ir/frame"
        echo "page-image screen $((ir / 5))" >>"$out/ir.txt"
    fi
fi

# Memory: one process a control, 100 controls shown and painted after one to warm up. The
# figure leaves out cairo's pool of shared memory for uploads to the X server, which serves
# every window of the display and grows to the largest repaint (see bench/bench_memory.cpp);
# it is printed beside it.
echo "# memory per control (RSS growth per control over 100 shown and painted, kB)"
: >"$out/memory.txt"
for face in dial bar knob slider lcd6 clock checkbox switcher; do
    if [ -n "${BENCH_FILTER:-}" ] && ! echo "$face" | grep -Eq "$BENCH_FILTER"; then
        continue
    fi
    big_screen "$bench" --memory "$face" 2>>"$out/memory.log" | grep '^memory|' >>"$out/memory.txt" || true
done
awk -F'|' '{ printf "%-8s %7.1f kB per control (%d x %d, lent bitmaps %.1f kB, %d paints; cairo upload pool %.1f kB)\n", $2, $5, $3, $4, $6, $7, $8 }' \
    "$out/memory.txt"

# The demo idle, only the clock running: the CPU time (utime + stime) the demo spends in
# IDLE_SECONDS after 5 s to start, and with CG its instructions per second under callgrind.
: >"$out/idle.txt"
if [ -z "${BENCH_FILTER:-}" ]; then
    seconds=${IDLE_SECONDS:-20}
    echo "# the demo idle, only the clock running ($seconds s)"
    # Fields 14 and 15 of /proc/PID/stat (the name, field 2, is ostrel: no spaces).
    "$root/scripts/with-display.sh" sh -c '
        "$1" >/dev/null 2>&1 & pid=$!
        sleep 5
        t0=$(awk "{ print \$14 + \$15 }" /proc/$pid/stat)
        sleep "$2"
        t1=$(awk "{ print \$14 + \$15 }" /proc/$pid/stat)
        kill $pid; wait $pid 2>/dev/null || true
        tick=$(getconf CLK_TCK)
        echo "cpu $(( (t1 - t0) * 1000 / tick )) $2 $(( 1000 / tick ))"' sh "$demo" "$seconds" >>"$out/idle.txt"
    awk '$1 == "cpu" { printf "demo idle: %d ms CPU in %d s (counted in ticks of %d ms), %.2f ms per second\n", $2, $3, $4, $2 / $3 }' \
        "$out/idle.txt"
    if [ "${CG:-1}" != 0 ]; then
        rm -f "$out"/cg.idle*
        "$root/scripts/with-display.sh" sh -c '
            valgrind --tool=callgrind --callgrind-out-file="$3/cg.idle" "$1" >/dev/null 2>&1 & pid=$!
            sleep 25  # the start under callgrind, on a busy machine too
            callgrind_control -z $pid >/dev/null 2>&1
            sleep "$2"
            callgrind_control -d $pid >/dev/null 2>&1
            kill $pid; wait $pid 2>/dev/null || true' sh "$demo" "$seconds" "$out"
        dump=$(ls "$out"/cg.idle.* 2>/dev/null | head -n 1)
        ir=$(grep -m1 '^summary:' "$dump" | awk '{ print $2 }')
        echo "ir $((ir / seconds))" >>"$out/idle.txt"
        echo "demo idle: $((ir / seconds)) Ir per second (callgrind)"
    fi
fi

# The table of all of it. Targets: render at most half the peer's instructions and median time,
# screen at most 0.8 of them, the page at most half the peer page's; memory at most the peer's
# figure (the issue's, measured the same way) plus one picture of the control's size, the
# bitmap controls at most their bitmaps plus one picture; the demo idle at most the baseline
# measured on the tree that added this table.
idle_cpu_bound=1.00  # ms CPU per second: 20 ms in 20 s, Release, on the tree that added this table
idle_ir_bound=940000  # Ir per second: 928 k and 939 k measured then
echo "# all figures with their targets (ratios to the peers' with PEER_LOG=<output of ../shared/peerbench/run>)"
awk -F'|' -v peerlog="${PEER_LOG:-}" -v cpubound="$idle_cpu_bound" -v irbound="$idle_ir_bound" '
    function met(ok) { return ok ? "met" : "NOT met" }
    function ratio(ours, peer) { return peer > 0 && ours != "" ? sprintf("%.2f", ours / peer) : "-" }
    function check(ours_us, peer_us, ours_ir, peer_ir, bound,    r1, r2) {
        if (peer_us == "" || peer_ir == "" || ours_us == "" || ours_ir == "") return "-"
        r1 = ours_us / peer_us; r2 = ours_ir / peer_ir
        return sprintf("%.2f/%.2f %s", r1, r2, met(r1 <= bound && r2 <= bound))
    }
    FILENAME == "times" || FILENAME ~ /times\.csv$/ {
        if (FNR == 1) {
            n = split($0, h, ","); for (i = 1; i <= n; ++i) { x = h[i]; gsub(/"/, "", x); col[x] = i }
            next
        }
        split($0, f, ","); name = f[1]; gsub(/"/, "", name); split(name, part, "/")
        us[part[2], part[1]] = f[col["median_us"]]
        if (part[1] == "render" && !(part[2] in seen)) { seen[part[2]] = 1; order[++faces] = part[2] }
        if (part[1] == "page") { pagems = f[col["median_us"]] / 1000; pagepaints = f[col["paints_per_frame"]] }
        next
    }
    FILENAME ~ /times-image\.csv$/ {
        if (FNR == 1) {
            n = split($0, h, ","); for (i = 1; i <= n; ++i) { x = h[i]; gsub(/"/, "", x); icol[x] = i }
            next
        }
        split($0, f, ","); imagems = f[icol["median_us"]] / 1000; imagepaints = f[icol["paints_per_frame"]]
        next
    }
    FILENAME ~ /ir\.txt$/ { split($0, w, " "); ir[w[1], w[2]] = w[3]; next }
    FILENAME ~ /memory\.txt$/ { mem[$2] = $5; lent[$2] = $6; msize[$2] = $3 * $4 * 4 / 1024.0; next }
    FILENAME ~ /idle\.txt$/ {
        split($0, w, " ")
        if (w[1] == "cpu") { idlecpu = w[2] / w[3]; idletick = w[4] / w[3] } else idleir = w[2]
        next
    }
    FILENAME == peerlog {
        # "xcb|dial|render|median|p10|p90|n", "dial | render | N Ir/repaint",
        # "peer page: X ms per frame ...", "page | screen | N Ir/frame"
        line = $0; gsub(/ /, "", line); k = split(line, w, "|")
        if (k >= 7 && w[1] == "xcb") peerus[w[2], w[3]] = w[4]
        else if (k == 3 && w[3] ~ /Ir\//) { v = w[3]; sub(/Ir.*/, "", v); peerir[w[1], w[2]] = v }
        if ($0 ~ /^peer page:/) { split($0, p, " "); peerpage = p[3] }
        next
    }
    END {
        # The issue: the peer widgets RSS growth per control, kB.
        peermem["dial"] = 188; peermem["bar"] = 16; peermem["knob"] = 17; peermem["slider"] = 16
        peermem["lcd6"] = 2.7; peermem["clock"] = 2.7; peermem["checkbox"] = 0; peermem["switcher"] = 0
        printf "%-9s| %-22s| %-17s| %-22s| %-17s| %-9s| %-10s| %s\n", "face", "render us (Ir)",
               "<=0.5 peer us/Ir", "screen us (Ir)", "<=0.8 peer us/Ir", "memory kB", "target kB", "memory"
        for (i = 1; i <= faces; ++i) {
            face = order[i]
            if (face ~ /^floor/) continue
            r = sprintf("%.1f (%s)", us[face, "render"], (face SUBSEP "render") in ir ? ir[face, "render"] : "-")
            s = sprintf("%.1f (%s)", us[face, "screen"], (face SUBSEP "screen") in ir ? ir[face, "screen"] : "-")
            m = face in mem ? sprintf("%.1f", mem[face]) : "-"
            t = face in mem ? sprintf("%.1f", peermem[face] + lent[face] + msize[face]) : "-"
            mm = face in mem ? met(mem[face] <= peermem[face] + lent[face] + msize[face]) : "-"
            printf "%-9s| %-22s| %-17s| %-22s| %-17s| %-9s| %-10s| %s\n", face, r,
                   check(us[face, "render"], peerus[face, "render"], ir[face, "render"], peerir[face, "render"], 0.5), s,
                   check(us[face, "screen"], peerus[face, "screen"], ir[face, "screen"], peerir[face, "screen"], 0.8), m, t, mm
        }
        if (pagems != "")
            printf "page     | %.2f ms per frame (%s Ir), %s paints per frame | <=0.5 peer ms/Ir: %s\n", pagems,
                   ("page" SUBSEP "screen") in ir ? ir["page", "screen"] : "-", pagepaints,
                   check(pagems, peerpage, ir["page", "screen"], peerir["page", "screen"], 0.5)
        if (imagems != "")
            printf "page, GDK_RENDERING=image | %.2f ms per frame (%s Ir), %s paints per frame | <=0.5 peer ms/Ir: %s\n",
                   imagems, ("page-image" SUBSEP "screen") in ir ? ir["page-image", "screen"] : "-", imagepaints,
                   check(imagems, peerpage, ir["page-image", "screen"], peerir["page", "screen"], 0.5)
        if (idlecpu != "")
            # The CPU time is counted in clock ticks: one tick more than the baseline is within
            # what the count can tell.
            printf "idle     | %.2f ms CPU per second (bound %.2f, to one tick: %s)%s\n", idlecpu, cpubound,
                   met(idlecpu <= cpubound + idletick),
                   idleir != "" ? sprintf(", %d Ir per second (bound %d: %s)", idleir, irbound, met(idleir <= irbound)) : ""
    }' "$out/times.csv" "$out/times-image.csv" "$out/ir.txt" "$out/memory.txt" "$out/idle.txt" ${PEER_LOG:+"$PEER_LOG"}
