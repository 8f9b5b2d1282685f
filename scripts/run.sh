#!/usr/bin/env bash
# Sets up the machine, builds the client and the local game server, starts the server with a scenario
# (SCENARIO=<name of a file in testserver/scenarios>, a login into Home by default), runs the client
# against it and stops the server again. Extra arguments go to the client (e.g. --script FILE). Without a
# scenario and arguments the client plays the main road (main_road, scripts/main_road.script): it logs into
# Home, changes tab, starts and cancels a matchmaking search, goes to the background and back; then a tick
# announces a race, which is replayed for about a minute to its result, the reward is collected and the
# client is back in Home.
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

road=false
if [ -z "${SCENARIO:-}" ] && [ "$#" -eq 0 ]; then
  road=true
  SCENARIO=main_road
fi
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

client_args=(--seconds 10)
if [ "$road" = true ]; then
  # About 20 s in Home, a minute of racing and the way back; the client stops when the script ends.
  client_args=(--seconds 150 --script scripts/main_road.script)
fi
./build/release/src/vexa_client --host "localhost:$(cat "$work/port")" --ca-file "$work/certs/ca.pem" \
  --data-dir "$work/data" "${client_args[@]}" "$@"
