#!/usr/bin/env bash
# A private PostgreSQL server for the tests and benchmarks of the shared plan:
#
#   scripts/pgserver.sh start DIR [PID]
#                                   makes a cluster in DIR/daten unless it is
#                                   there, and starts it, listening only on a
#                                   Unix socket in DIR; with PID it is stopped
#                                   and DIR removed once that process is gone,
#                                   also when it ended by a crash
#   scripts/pgserver.sh stop DIR    stops it at once; DIR stays for the caller
#                                   to remove, or to start again
#
# The superuser is "kw36"; a client connects with
# postgresql:///postgres?host=DIR&user=kw36. initdb refuses to run as root, so
# as root the server runs as the user "postgres" that Debian's package makes,
# and DIR becomes that user's.
set -euo pipefail

aktion=${1:-}
ordner=${2:-}
waechter=${3:-}
if [ -z "$aktion" ] || [ -z "$ordner" ]; then
    echo "usage: $0 start|stop DIR" >&2
    exit 2
fi

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "kw36: no PostgreSQL server found in /usr/lib/postgresql (Debian: postgresql)" >&2
    exit 1
fi

als=()
if [ "$(id -u)" -eq 0 ]; then
    als=(runuser -u postgres --)
fi

case "$aktion" in
    start)
        if [ ! -d "$ordner/daten" ]; then
            mkdir -p "$ordner"
            [ ${#als[@]} -eq 0 ] || chown postgres: "$ordner"
            "${als[@]}" "$bin/initdb" -D "$ordner/daten" -U kw36 -A trust -E UTF8 \
                --locale=C.UTF-8 >"$ordner/initdb.log" 2>&1 || {
                cat "$ordner/initdb.log" >&2
                exit 1
            }
        fi
        # Without fsync a test's server is fast; every commit still reaches the
        # server's log before it is confirmed, so a server stopped at once
        # (pg_ctl -m immediate) loses nothing that it confirmed.
        "${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -l "$ordner/server.log" -w -t 60 \
            -o "-c listen_addresses='' -c unix_socket_directories='$ordner' -c fsync=off \
                -c full_page_writes=off -c max_connections=100 -c shared_buffers=16MB" \
            start >/dev/null || {
            cat "$ordner/server.log" >&2
            exit 1
        }
        if [ -n "$waechter" ]; then
            (
                while kill -0 "$waechter" 2>/dev/null; do sleep 1; done
                "${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -m immediate -w stop >/dev/null 2>&1
                rm -rf "$ordner"
            ) </dev/null >/dev/null 2>&1 &
        fi
        ;;
    stop)
        [ -d "$ordner/daten" ] || exit 0
        "${als[@]}" "$bin/pg_ctl" -D "$ordner/daten" -m immediate -w stop >/dev/null
        ;;
    *)
        echo "usage: $0 start|stop DIR" >&2
        exit 2
        ;;
esac
