#!/bin/sh
# Plays a journey twice on one seed, the second time with every reply and push in small pieces, and fails unless
# both print the same: what the journey remembers, and what is on show at its end. So an end state that hangs on
# how the bytes come or how long anything took shows, on any seed. Usage: same-end.sh AUTOPLAY SEED JOURNEY
set -eu
autoplay=$1 seed=$2 journey=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

printf 'include %s\ntree\n' "$journey" >"$out/journey.play"
"$autoplay" --seed "$seed" "$out/journey.play" >"$out/whole" &
whole=$!
"$autoplay" --seed "$seed" --split "$out/journey.play" >"$out/split" &
split=$!
failed=
wait $whole || { cat "$out/whole"; failed=1; }
wait $split || { cat "$out/split"; failed=1; }
[ -z "$failed" ] || exit 1
if ! diff "$out/whole" "$out/split"; then
    echo "On seed $seed the journey ended otherwise with every reply and push in small pieces (the lines marked >)."
    exit 1
fi
