#!/usr/bin/env bash
# Settings files made by hand or by another version, with the real binary:
# each row gives a file, what the game must do with it (keep it, migrating a
# table of another shape, or set it aside as damaged) and the values it must
# hold afterwards. The set-aside name is dated by the wall clock, also in a
# replay, whose game clock starts in 1970.
#   store_schemas.sh PATH_TO_GAME
set -euo pipefail
bin=${1:?usage: store_schemas.sh PATH_TO_GAME}
work=$(mktemp -d /tmp/store_schemas.XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
fail() { echo "store_schemas ($name): $*"; exit 1; }
errors() { awk -F'\t' '$3 == "error"' "$1"; }
printf 'little-surgeon-recording 1\nseed 1\nfixed-dt 0.016666666666666666\nscene MainMenu\nads off\nscreen 1920 1080\nevents\nend 30\n' \
  >"$work/idle.rec"
right='key TEXT 0 1,value INTEGER 1 0'  # name, type, not null, primary key
columns() { sqlite3 "$1" "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ',') FROM pragma_table_info('settings')"; }

# name | how the file is made (SQL, or "garbage") | verdict | values after the run
cases=(
  "nullable value|CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER); INSERT INTO settings VALUES ('Music', 1), ('Volume', NULL), ('Mode2', 5);|kept|Mode2=5 Music=1"
  "INT value|CREATE TABLE settings(key TEXT PRIMARY KEY, value INT NOT NULL); INSERT INTO settings VALUES ('Music', 1), ('Volume', 1);|kept|Music=1 Volume=1"
  "an extra column|CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT); INSERT INTO settings VALUES ('SelectLevel', 2, 'arm done');|kept|SelectLevel=2"
  "the game's own table|CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO settings VALUES ('Volume', 1);|kept|Volume=1"
  "a missing column|CREATE TABLE settings(key TEXT PRIMARY KEY); INSERT INTO settings VALUES ('Music');|aside|"
  "no settings table|CREATE TABLE prefs(key TEXT, value INTEGER); INSERT INTO prefs VALUES ('Music', 1);|aside|"
  "garbage|garbage|aside|"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name make verdict values <<<"$row"
  data=$work/$(echo "$name" | tr ' ' _)
  mkdir -p "$data"
  file=$data/settings.sqlite3
  if [ "$make" = garbage ]; then
    head -c 3000 /dev/urandom >"$file"
  else
    sqlite3 "$file" "$make"
  fi
  cp "$file" "$work/before"
  "$bin" --headless --replay "$work/idle.rec" --data-dir "$data" --log "$work/log.tsv" 2>"$work/err.txt" ||
    fail "exited with $?: $(cat "$work/err.txt")"
  [ "$(errors "$work/log.tsv" | wc -l)" -le 1 ] || fail "more than one error line: $(errors "$work/log.tsv")"
  aside=$(find "$data" -name 'settings.sqlite3.damaged-*')
  case $verdict in
    kept)
      [ -z "$aside" ] || fail "a readable file was set aside"
      [ "$(columns "$file")" = "$right" ] ||
        fail "the table is not in the game's shape: $(sqlite3 "$file" .schema)"
      ;;
    aside)
      [ "$(echo "$aside" | wc -l)" -eq 1 ] && [ -n "$aside" ] || fail "the damaged file was not set aside"
      cmp -s "$aside" "$work/before" || fail "the set-aside file is not the old one"
      stamp=${aside##*damaged-}
      [[ $stamp =~ ^$(date -u +%Y)[0-9]{4}T[0-9]{6}Z$ ]] || [[ $stamp =~ ^$(date -u -d '1 minute ago' +%Y) ]] ||
        fail "the name is not dated by the wall clock: $(basename "$aside")"
      errors "$work/log.tsv" | grep -q damaged || fail "no error line says it was damaged"
      ;;
  esac
  got=$(sqlite3 "$file" "SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM settings ORDER BY key)")
  [ "$got" = "$values" ] || fail "holds '$got', expected '$values'"
done
echo "store_schemas: ok"
