#!/bin/sh
# Plays an.play and bo.play at once against one server. Usage: run.sh BIN_FOLDER COVERAGE_FILE
set -eu
bin=$1 coverage=$2 scripts=$(dirname "$0")
data=$(mktemp -d)
started=
trap 'kill $started 2>/dev/null || true; wait; rm -rf "$data"' EXIT

mkfifo "$data/greeting" "$data/ready"
"$bin/tarno-server" --data "$data/server" --test-clock 1767614400 >"$data/greeting" &
started=$!
exec 3<"$data/greeting"
read -r greeting <&3

play() {
    exec "$bin/tarno-autoplay" --services "http://127.0.0.1:${greeting##*http=}" --coverage "$coverage" "$scripts/$1.play"
}
play an >"$data/ready" &
an=$! started="$started $!"
# Chat reaches only those who are online, so Bo sets out when An has printed a line from the chat screen.
exec 4<"$data/ready"
read -r _ <&4
play bo &
bo=$! started="$started $!"
wait $an
wait $bo
