#!/usr/bin/env bash
# Sets up the machine, builds the client and the local game server, starts the server with a scenario
# (SCENARIO=<name of a file in testserver/scenarios>, a login into Home by default), runs the client
# against it and stops the server again. Extra arguments go to the client; without a --script of their own
# the client plays scripts/run.script (Home, then a pause and a resume).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
echo "building the client and the test server (build/release) ..."
cmake --preset release >/dev/null
build_log="$(mktemp)"
if ! cmake --build --preset release --target vexa_client vexa_testserver >"$build_log" 2>&1; then
  cat "$build_log" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"

work="$(mktemp -d)"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

scenario="testserver/scenarios/${SCENARIO:-login_home}.json"
./build/release/testserver/vexa_testserver --scenario "$scenario" \
  --cert-dir "$work/certs" --port-file "$work/port" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/port" ] && break
  sleep 0.1
done
if [ ! -s "$work/port" ]; then
  echo "the test server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi

script=(--script scripts/run.script --seconds 30)
for argument in "$@"; do
  if [ "$argument" = "--script" ]; then script=(--seconds 10); fi
done
./build/release/src/vexa_client --host "localhost:$(cat "$work/port")" --ca-file "$work/certs/ca.pem" \
  --data-dir "$work/data" "${script[@]}" "$@"
