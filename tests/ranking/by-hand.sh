#!/usr/bin/env bash
# Registers a player and reads a list with curl and openssl alone, over HTTP and over HTTPS, as anyone hosting a
# ranking can try it by hand. A certificate that does not verify must refuse the connection.
# Usage: by-hand.sh PATH-OF-vorlan-ranking
set -euo pipefail
server=$1
pass=q7Vn2sLk9RxT4bWm8ZcH
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "by-hand: $*" >&2; exit 1; }

# Runs the command given, which starts the server, and sets $url from the address it prints.
launch() {
    rm -f "$work/log"
    "$@" 2>"$work/log" &
    pid=$!
    for _ in $(seq 100); do
        url=$(sed -n 's/^vorlan-ranking: serving \(.*\)$/\1/p' "$work/log" 2>/dev/null || true)
        [ -n "$url" ] && return
        sleep 0.05
    done
    fail "the server did not start: $(cat "$work/log")"
}

# Starts the server on a fresh file with the given flags.
start() { launch "$server" --port 0 --db "$(mktemp -u "$work/ranking-XXXX.db")" "$@"; }

stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "the server did not stop cleanly"
    pid=
}

# A score as the game stores and sends it, encoded for a form.
score() {
    printf %s "$1" | openssl enc -aes-256-cbc -nosalt -pbkdf2 -a -A -pass "pass:$pass" |
        sed 's/+/%2B/g; s/\//%2F/g; s/=/%3D/g'
}

register_and_read() {
    local reply id list
    reply=$(curl -sS "$@" -d "n=Ada+L%C3%BA&c=BR&s=$(score 4321)&a=9&h=$(score 4321)&t=9&f=1&" "$url/profile.php")
    id=$(printf %s "$reply" | sed -n 's/^{"i":"\([0-9a-f]\{32\}\)"}$/\1/p')
    [ -n "$id" ] || fail "no id in the reply to the profile: $reply"
    list=$(curl -sS "$@" -d "r=3&i=$id&" "$url/ranking.php")
    case $list in
    *'{"a":1,"r":1,"t":3}'*'"i":"'"$id"'","n":"Ada Lú","p":4321,"r":1}'*) ;;
    *) fail "the list does not show the player: $list" ;;
    esac
    [ "$(curl -sS "$@" -d "r=3&m=1&i=$id&" "$url/ranking.php")" = '[[{"r":1},{"r":1},{"r":1},{"r":1}]]' ] ||
        fail "the positions are wrong"
}

start
register_and_read
stop

# As a service starts it: every flag from the environment, and one left empty as if it were not given.
launch env VORLAN_RANKING_PORT=0 VORLAN_RANKING_DB="$work/from-environment.db" VORLAN_RANKING_HOST=localhost \
    VORLAN_RANKING_CERT= VORLAN_RANKING_KEY= "$server"
register_and_read
stop

# A command line it cannot take: one line that says why, and the status 2.
for flags in "--db $work/x.db" "--port 70000 --db $work/x.db" "--port 0 --db $work/x.db --cert $work/none.pem"; do
    status=0
    # shellcheck disable=SC2086
    "$server" $flags 2>"$work/log" || status=$?
    [ "$status" = 2 ] && [ "$(wc -l <"$work/log")" = 1 ] ||
        fail "'$flags' ended with $status and said: $(cat "$work/log")"
done

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
start --cert "$work/cert.pem" --key "$work/key.pem"
case $url in https://*) ;; *) fail "HTTPS was asked for, got $url" ;; esac
register_and_read --cacert "$work/cert.pem"
if curl -sS -o /dev/null -d "r=3&" "$url/ranking.php" 2>/dev/null; then
    fail "a certificate that does not verify was taken"
fi
stop
echo "by-hand: registered and read a list over HTTP and HTTPS"
