#!/usr/bin/env bash
# The tool reads every golden stream, refuses damaged ones with exit 2, and checks files.
set -euo pipefail
tool="$1"
golden="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for f in "$golden"/*.bin; do
  "$tool" dump "$f" >"$tmp/out.json"
  grep -q '"record": "' "$tmp/out.json" || { echo "no records in dump of $f"; exit 1; }
  "$tool" check "$f" >/dev/null
  head -c "$(( $(stat -c %s "$f") - 1 ))" "$f" >"$tmp/cut.bin"
  set +e
  "$tool" dump "$tmp/cut.bin" >/dev/null 2>"$tmp/err"
  rc=$?
  set -e
  [ "$rc" = 2 ] || { echo "truncated $f: exit $rc, wanted 2"; exit 1; }
  grep -q 'damaged stream' "$tmp/err" || { echo "no clear message for truncated $f"; exit 1; }
done
set +e
"$tool" dump "$tmp/missing.bin" 2>/dev/null
[ $? = 2 ] || { echo "missing file should exit 2"; exit 1; }
"$tool" frobnicate "$golden/primitives.bin" 2>/dev/null
[ $? = 64 ] || { echo "bad command should exit 64"; exit 1; }
echo "savetool: all streams handled"
