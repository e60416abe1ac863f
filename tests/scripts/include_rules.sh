#!/usr/bin/env bash
# The include rules hold in this tree, and the check catches a planted break
# of each kind it guards (a room including upwards, SDL in the engine).
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
"$here/scripts/check-includes" "$here" || { echo "the tree breaks an include rule"; exit 1; }
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
plant() {  # FILE LINE WANT: a tree holding only FILE with LINE must fail naming WANT
  rm -rf "$tmp/t"; mkdir -p "$tmp/t/$(dirname "$1")"
  cp "$here/include-rules" "$tmp/t/"
  printf '%s\n' "$2" > "$tmp/t/$1"
  out=$("$here/scripts/check-includes" "$tmp/t") && { echo "no failure for $1: $2"; exit 1; }
  case "$out" in *"$3"*) ;; *) echo "'$out' does not name $3"; exit 1 ;; esac
}
plant game/core/LevelFrame.cpp '#include "game/levels/hand/HandWorkScript.h"' "names no operation"
plant engine/time/Tween.cpp '#include "engine/scene/World.h"' "time sits on core alone"
plant engine/core/Ref.h '  #  include "engine/ui/Image.h"' "core is the bottom"
plant engine/audio/Mixer.cpp '#include <SDL2/SDL.h>' "knows no SDL"
plant frontend/Window.cpp '#include "game/Game.h"' "meets the game only in app"
plant game/levels/arm/ArmRoute.cpp '#include "game/levels/hand/HandOperation.h"' "one operation, one room"
echo ok
