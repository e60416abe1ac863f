#!/usr/bin/env bash
# The catalogues and the language the real binary shows:
#  - the committed template is what xgettext extracts from the code now, and
#    every catalogue passes msgfmt --check and translates every entry of it;
#  - LANG=fr_FR.UTF-8 alone gives French (the same screen as --lang fr);
#  - --lang xx and a damaged catalogue are one error line each, and English;
#  - a language picked with the globe is kept for the next run.
#   languages.sh PATH_TO_GAME
set -euo pipefail
bin=${1:?usage: languages.sh PATH_TO_GAME}
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir=$(mktemp -d /tmp/languages.XXXXXX)
trap 'rm -rf "$dir"' EXIT
fail() { echo "languages: $*"; exit 1; }

# --- the catalogues
"$root/po/extract" "$dir/fresh.pot"
diff <(grep -v '^"POT-Creation-Date' "$root/po/little-surgeon.pot") <(grep -v '^"POT-Creation-Date' "$dir/fresh.pot") ||
  fail "po/little-surgeon.pot is out of date: run po/extract, then msgmerge the catalogues"
while read -r lang; do
  [[ -z $lang || $lang == \#* ]] && continue
  po="$root/po/$lang.po"
  msgfmt --check --output-file=/dev/null "$po" 2>"$dir/msgfmt.txt" || fail "$lang.po: $(cat "$dir/msgfmt.txt")"
  msgcmp "$po" "$root/po/little-surgeon.pot" 2>"$dir/msgcmp.txt" || fail "$lang.po lacks entries: $(cat "$dir/msgcmp.txt")"
  if msgattrib --only-fuzzy "$po" | grep -q '^msgid'; then fail "$lang.po has fuzzy entries"; fi
done <"$root/po/LINGUAS"

# --- the binary: the selection screen shows a title and a card name.
# Runs see only the locale variables a case sets.
shot() { # NAME [ENV=VALUE...] -- [ARGS...]
  local name=$1 envs=()
  shift
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$bin" --headless --ads off --scene SelectionScene \
    --quit-after 1 --screenshot "0.9:$dir/$name.png" "$@" 2>"$dir/$name.err" || fail "$name exited with $?: $(cat "$dir/$name.err")"
}
errors() { grep -c 'error' "$dir/$1.err" || true; }

shot en -- --data-dir "$dir/d-en"
shot fr-cli -- --lang fr --data-dir "$dir/d-fr"
shot fr-env LANG=fr_FR.UTF-8 -- --data-dir "$dir/d-env"
cmp -s "$dir/fr-cli.png" "$dir/fr-env.png" || fail "LANG=fr_FR.UTF-8 does not show what --lang fr shows"
cmp -s "$dir/en.png" "$dir/fr-cli.png" && fail "--lang fr looks just like English"
[ "$(errors en)" -eq 0 ] && [ "$(errors fr-env)" -eq 0 ] || fail "unexpected error lines: $(cat "$dir"/*.err)"

shot xx -- --lang xx --data-dir "$dir/d-xx"
[ "$(wc -l <"$dir/xx.err")" -eq 1 ] && grep -q -- '--lang xx' "$dir/xx.err" || fail "--lang xx: $(cat "$dir/xx.err")"
cmp -s "$dir/en.png" "$dir/xx.png" || fail "--lang xx does not show English"

locale="$dir/locale"
mkdir -p "$locale"
cp "$(dirname "$bin")/../assets/locale/"*.mo "$locale/"
head -c 40 "$locale/de.mo" >"$dir/cut.mo" && mv "$dir/cut.mo" "$locale/de.mo"
shot damaged LITTLE_SURGEON_LOCALE="$locale" -- --lang de --data-dir "$dir/d-damaged"
[ "$(wc -l <"$dir/damaged.err")" -eq 1 ] && grep -q 'damaged' "$dir/damaged.err" || fail "damaged de.mo: $(cat "$dir/damaged.err")"
cmp -s "$dir/en.png" "$dir/damaged.png" || fail "a damaged catalogue does not show English"

# The globe (canvas -830, 215) then "Deutsch" (470, 170), as taps on a 1920x1080 screen.
cat >"$dir/pick.rec" <<REC
little-surgeon-recording 1
seed 1
fixed-dt 0.016666666666666666
scene MainMenu
ads off
time-scale 1
screen 1920 1080
utc-start-ms 1798154237028
events
60 down 130 325
61 up 130 325
120 down 1430 370
121 up 1430 370
end 180
REC
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$bin" --headless --replay "$dir/pick.rec" --data-dir "$dir/d-pick" \
  2>"$dir/pick.err" || fail "the picking run exited with $?: $(cat "$dir/pick.err")"
shot de-cli -- --lang de --data-dir "$dir/d-de"
shot restart LANG=fr_FR.UTF-8 -- --data-dir "$dir/d-pick"
cmp -s "$dir/de-cli.png" "$dir/restart.png" || fail "the language picked with the globe is not kept (or loses to LANG)"
echo "languages: ok"
