#!/usr/bin/env bash
# Measures the ranking server on the loopback with wrk: position queries and full lists, with 10,000 and with
# 1,000,000 players, and the server's peak memory. The rankings are made once and kept in the output folder.
# Usage: run.sh PATH-OF-vorlan-ranking PATH-OF-ranking-seed OUTPUT-FOLDER [SECONDS]
set -euo pipefail
server=$1 seed=$2 out=$3 seconds=${4:-15}
here=$(dirname "$(readlink -f "$0")")
mkdir -p "$out"

# The user and system time a process has used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null' EXIT

for players in 10000 1000000; do
    db=$out/players-$players.db
    # The lists of today and of this week hold only what was seeded today.
    if [ ! -f "$db" ] || [ "$(date -u -r "$db" +%F)" != "$(date -u +%F)" ]; then
        rm -f "$db" "$db"-wal "$db"-shm
        echo "Seeding $players players..."
        started=$SECONDS
        "$seed" --players $players --db "$db" --ids "$out/ids-$players.txt"
        echo "  seeded in $((SECONDS - started)) s"
    fi
    "$server" --port 0 --db "$db" 2>"$out/server.log" &
    pid=$!
    url=
    for _ in $(seq 200); do
        url=$(sed -n 's/^vorlan-ranking: serving \(.*\)$/\1/p' "$out/server.log" 2>/dev/null || true)
        [ -n "$url" ] && break
        sleep 0.05
    done
    [ -n "$url" ] || { echo "the server did not start: $(cat "$out/server.log")"; exit 1; }
    echo "== $players players, $(du -h "$db" | cut -f1) on disk"
    for kind in positions list; do
        wrk -t 2 -c 16 -d 2s -s "$here/query.lua" "$url" -- "$out/ids-$players.txt" $kind >/dev/null
        # The server's own processor time per query does not depend on what else the machine is doing.
        before=$(cpu_ticks $pid)
        wrk -t 2 -c 16 -d "${seconds}s" --latency -s "$here/query.lua" "$url" -- "$out/ids-$players.txt" $kind \
            >"$out/wrk-$players-$kind.txt"
        awk -v kind=$kind -v ticks=$(($(cpu_ticks $pid) - before)) -v hz="$(getconf CLK_TCK)" '
            /requests in/ { count = $1 } /Requests\/sec/ { rate = $2 } / 50%/ { p50 = $2 } / 99%/ { p99 = $2 }
            /Non-2xx/ { bad = $NF }
            END { printf "  %-9s %9s queries/s   p50 %8s   p99 %8s   %5.0f us of processor a query   non-2xx %s\n",
                kind, rate, p50, p99, ticks / hz / count * 1e6, bad ? bad : 0 }' "$out/wrk-$players-$kind.txt"
    done
    echo "  peak memory of the server: $(awk '/VmHWM/ { printf "%.0f MB", $2 / 1024 }' /proc/$pid/status)"
    kill -TERM $pid
    wait $pid
    pid=
done
