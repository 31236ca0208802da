#!/bin/sh
# varnholt-server on its own: a used data folder, a taken port and missing content each stop it with one
# line and a non-zero exit, while the first server keeps serving; the operator's chat line reaches it.
server="$1"
dir=$(mktemp -d)
port=$((20000 + $$ % 20000))
"$server" --port "$port" --data-dir "$dir/a" > "$dir/first.log" 2>&1 &
first=$!
i=0
while ! grep -q serving "$dir/first.log" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
fail=0
check() {  # name, expected text, command...
    name=$1; text=$2; shift 2
    out=$("$@" 2>&1); code=$?
    lines=$(printf '%s\n' "$out" | wc -l)
    if [ $code -eq 0 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -q "$text"; then
        echo "FAILED $name: exit $code: $out"; fail=1
    else
        echo "ok $name: $out"
    fi
}
check "used data folder" "used by another server" "$server" --port $((port + 1)) --data-dir "$dir/a"
check "taken port" "taken" "$server" --port "$port" --data-dir "$dir/b"
mkdir -p "$dir/copy/bin" && cp "$server" "$dir/copy/bin/"
check "missing content" "content is missing" "$dir/copy/bin/$(basename "$server")" --data-dir "$dir/c"
# The operator's line goes into the running server's store; a line no operator channel takes does not.
if "$server" say notice "Servers restart at noon" --data-dir "$dir/a"; then echo "ok operator notice"; else
    echo "FAILED operator notice"; fail=1; fi
check "operator chat line" "notice or the admin channel" "$server" say chat "hello" --data-dir "$dir/a"
check "empty operator line" "empty" "$server" say admin "" --data-dir "$dir/a"
check "operator without a server" "no server" "$server" say admin "/kick" --data-dir "$dir/none"
kill -0 "$first" 2>/dev/null || { echo "FAILED the first server stopped"; fail=1; }
kill "$first"
wait "$first" 2>/dev/null
rm -rf "$dir"
exit $fail
