# Writes a replay that opens the main menu's settings panel and then presses
# the sound and music switches in turn, one press every 2 frames, N presses in
# all (screen 1920x1080: window pixels are canvas px from the top-left corner).
# Each press logs the switch's old value ("0" or "1") before it is stored.
# Sourced by the store scripts; not a test of its own.
write_toggle_replay() {  # file presses
  local file=$1 presses=$2 frame=30 i x
  {
    printf 'little-surgeon-recording 1\nseed 1\nfixed-dt 0.016666666666666666\nscene MainMenu\nads off\n'
    printf 'screen 1920 1080\nevents\n'
    printf '%d down 130 120\n%d up 130 120\n' "$frame" "$((frame + 1))"  # the settings button
    frame=$((frame + 10))
    for ((i = 0; i < presses; i++)); do
      x=$(( i % 2 == 0 ? 770 : 1150 ))  # sound switch, music switch
      printf '%d down %d 490\n%d up %d 490\n' "$frame" "$x" "$((frame + 1))" "$x"
      frame=$((frame + 2))
    done
    printf 'end %d\n' "$((frame + 5))"
  } >"$file"
}
