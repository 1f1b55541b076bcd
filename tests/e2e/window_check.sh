#!/usr/bin/env bash
# Plays the real window program with real key events under a private X
# server (characters beyond ASCII as text input) and checks, at every
# checkpoint, that the window shows exactly the image that the headless
# side composes for the same keys, that Ctrl+C is a key like any other and
# Pause on the title screen ends the program; then that a click on a menu
# item chooses it, and clicks beside the items or the
# picture nothing.
#   tests/e2e/window_check.sh [BUILD_DIR]
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh e2e).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export program="$build/src/tenarika" replay="$build/src/tenarika_replay"
for tool in "$program" "$replay"; do
  [ -x "$tool" ] || { echo "window_check: $tool is missing; build first" >&2; exit 1; }
done
for command in xdotool import convert compare; do
  command -v "$command" >/dev/null || { echo "window_check: $command is missing (scripts/install-deps.sh e2e)" >&2; exit 1; }
done
source "$root/tests/e2e/window_common.sh"
export work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  set -euo pipefail
  # The options of the window in play, which the headless side takes too.
  window_options=()
  start_window() {
    LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" "${window_options[@]}" 2>>"$work/program.log" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(xdotool search --sync --pid "$pid" --class tenarika | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
    played=""
  }
  start_window

  failures=0
  # Menu items are chosen by their text ("{F:完成}"), by the keys that the
  # headless side finds for them (keys_after).
  checkpoint() {
    local name=$1 keys
    keys=$(keys_after "$played" "$2" "${window_options[@]}")
    played+=$keys
    for key in $(xdotool_keys "$keys"); do
      if [[ $key =~ ^U[0-9A-F]{4}$ ]]; then
        # xdotool puts the character on a spare key for the moment of the
        # press: the window must read it before the key is taken back.
        xdotool key "$key"
        sleep 0.1
      else
        xdotool key --delay 0 "$key"
        sleep 0.03
      fi
    done
    "$replay" "${window_options[@]}" --png "$work/$name.headless.png" "$played" 2>/dev/null
    # The window is looked at until it shows the same image, for up to 5 s:
    # on a busy machine, or under the sanitizers, a key's screen can take a
    # while.
    local differing tries
    for tries in $(seq 10); do
      sleep 0.5
      import -window "$window" "$work/window.png"
      convert "$work/window.png" -sample 640x400\! "$work/$name.window.png"
      differing=$(compare -metric AE "$work/$name.window.png" "$work/$name.headless.png" null: 2>&1 || true)
      [ "$differing" = "0" ] && break
    done
    if [ "$differing" = "0" ]; then
      echo "ok   $name"
    else
      echo "FAIL $name: $differing pixels differ (images in $work)"
      failures=$((failures + 1))
      keep=1
    fi
  }

  checkpoint title ""
  checkpoint menu-by-arrows "{Down}{Down}{Up}"
  checkpoint exercise-by-function-key "{Down}{F:テナリカ}"
  # Full-width digits and ー for a minus, as an input method types them,
  # count as their keys.
  checkpoint numbers "１{Enter}2{Enter}３{Enter}4{Enter}"
  # Ctrl+C and Ctrl+Shift+C, a copying habit, are keys like any other here:
  # the menu refuses them and the numbers stay.
  xdotool key --delay 0 ctrl+c ctrl+shift+c
  played+="{Other}{Other}"
  checkpoint ctrl-c-keeps-the-numbers ""
  checkpoint target-typed-with-an-input-method "{F:訂正しない}ー{BS}１０"
  checkpoint target "{Enter}{F:訂正しない}{Down:表示する}"
  checkpoint expression "{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}"
  checkpoint right-with-ring "{F:完成}"
  checkpoint solutions-first-page "{F:解答を見る}"
  checkpoint solutions-last-page "x"
  checkpoint wrong-with-value "{F:同じ値でやり直す}{F:×}{Right}{Enter}{F:×}{Right}{Right}{Right}{Enter}{F:×}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}"
  checkpoint syntax-error "{F:もう一度行う}{F:＋}{Enter}{F:－}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}"
  checkpoint expression-as-it-stood "{Enter}"
  checkpoint mended "{F:取消}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}"
  checkpoint working "{F:計算の順番を見る}"
  checkpoint hint "x{F:ヒントを見る}"
  checkpoint second-hint "x{F:ヒントを見る}"
  checkpoint judged-after-the-hints "x"
  checkpoint plain-listing "{F:解答を見る}x{F:同じ式をまとめて見る}"
  checkpoint puzzle-levels "{F:メインメニューへ}{F:おまかせ問題}"
  # The window draws its puzzles from the clock: a puzzle of ふつう, not
  # compared, and back to the main menu.
  checkpoint main-menu "{F:ふつう}{F:メインメニューへ}"
  # On the title screen the Pause key chooses 終わり.
  xdotool key Pause
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL end-by-pause: the program is still running after Pause on the title screen"
    failures=$((failures + 1))
  else
    wait "$pid" && echo "ok   end-by-pause" || { echo "FAIL end-by-pause: exit status $?"; failures=$((failures + 1)); }
  fi
  taps_and_clicks || failures=$((failures + 1))
  seeded_apart || failures=$((failures + 1))

  # A teacher's puzzles in easy words: the first at its numbers, the target
  # as if typed, judged, and on to the next.
  window_options=(--puzzles "8,3,8,3=24;1,1,9,9" --easy-words)
  start_window
  checkpoint lesson-numbers ""
  checkpoint lesson-target "{F:これでいい}"
  checkpoint lesson-expression "{F:これでいい}{F:出さない}"
  checkpoint lesson-judged "{F:÷}{Right}{Enter}{F:（}{Right}{Right}{Enter}{F:－}{Right}{Right}{Right}{Right}{Enter}{F:÷}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F:）}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F:できた}"
  checkpoint lesson-next-puzzle "{F:つぎのもんだい}"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "${keep:-0}" = 1 ] && cp -r "$work" "$work.kept" && echo "images kept in $work.kept"
  return "$failures"
}
export -f play

# A left click on the picture is a tap, which the main menu refuses with a
# beep as it does any key it has no use for; a click on the margins around
# the picture is nothing. SDL's disk audio driver writes each beep into a
# file, which a beep creates anew.
taps_and_clicks() {
  set -euo pipefail
  local sound="$work/sound.raw" failed=0
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" \
    2>"$work/taps.log" &
  local pid=$!
  local window
  window=$(xdotool search --sync --pid "$pid" --class tenarika | head -n 1)
  # 1280 x 1000: the picture twice its size with margins of 100 pixels
  # above and below it.
  xdotool windowsize --sync "$window" 1280 1000
  sleep 0.5
  beeps_after() {
    local name=$1 expected=$2
    shift 2
    rm -f "$sound"
    "$@"
    sleep 0.5  # the beep has sounded, and the sound device is closed again
    local heard=no
    [ -e "$sound" ] && heard=yes
    if [ "$heard" = "$expected" ]; then
      echo "ok   $name (beep: $heard)"
    else
      echo "FAIL $name: beep $heard, expected $expected"
      failed=1
    fi
  }
  beeps_after "escape-beeps-on-the-main-menu" yes xdotool key --window "$window" Escape
  beeps_after "ctrl-c-beeps-on-the-main-menu" yes xdotool key --window "$window" ctrl+c
  # Picture pixel (600, 300): beside every item of the main menu.
  beeps_after "click-beside-the-items-is-silent" no xdotool mousemove --window "$window" 1200 700 click 1
  beeps_after "click-on-the-margin-above-is-nothing" no xdotool mousemove --window "$window" 300 99 click 1
  beeps_after "click-on-the-margin-below-is-nothing" no xdotool mousemove --window "$window" 1279 900 click 1
  # The first cell of the number of "終わり", where the headless side taps
  # it, in the window.
  local end_tap end_x end_y
  end_tap=$(keys_after "" "{TapNumber:終わり}")
  end_tap=${end_tap#\{Tap }
  end_tap=${end_tap%\}}
  end_x=$((2 * ${end_tap%,*}))
  end_y=$((2 * ${end_tap#*,} + 100))
  beeps_after "right-click-is-nothing" no xdotool mousemove --window "$window" "$end_x" "$end_y" click 3
  if kill -0 "$pid" 2>/dev/null; then
    echo "ok   nothing-chosen-yet"
  else
    echo "FAIL nothing-chosen-yet: the program ended"
    failed=1
  fi
  xdotool mousemove --window "$window" "$end_x" "$end_y" click 1
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL click-on-a-menu-item-chooses-it: the program still runs after a click on 終わり"
    failed=1
  elif wait "$pid"; then
    echo "ok   click-on-a-menu-item-chooses-it (終わり ended the program)"
    return "$failed"
  else
    echo "FAIL click-on-a-menu-item-chooses-it: exit status $?"
    failed=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return "$failed"
}
export -f taps_and_clicks

# Three windows started in the same second draw their puzzles from seeds of
# their own: the first puzzle ("おまかせ問題", then "かんたん") is not the
# same in all three. (Seeded from the clock they were; two different seeds
# give the same first puzzle about once in four thousand.)
# The prompt's rows of a window's image, at the picture's size.
prompt_of() {
  convert "$1" -sample 640x400\! -crop 640x40+0+76 +repage "$2"
}
export -f prompt_of

seeded_apart() {
  set -euo pipefail
  local pids=() i window levels easy
  read -r levels easy < <(xdotool_keys "$(keys_after "" "{F:おまかせ問題}{F:かんたん}")" | paste -sd ' ')
  for i in 0 1 2; do
    LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" 2>"$work/seeded$i.log" &
    pids+=($!)
  done
  for i in 0 1 2; do
    window=$(xdotool search --sync --pid "${pids[$i]}" --class tenarika | head -n 1)
    # One window at a time on top, with the keyboard.
    xdotool windowraise "$window"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
    # おまかせ問題, then かんたん. The first puzzle comes once the levels are
    # sorted, which takes a while under the sanitizers: the window is looked
    # at until its prompt is no longer the levels' question.
    xdotool key "$levels"
    sleep 0.6
    import -window "$window" "$work/levels$i.png"
    prompt_of "$work/levels$i.png" "$work/levels-prompt$i.png"
    xdotool key "$easy"
    local tries
    for tries in $(seq 40); do
      sleep 0.25
      import -window "$window" "$work/seeded$i.png"
      prompt_of "$work/seeded$i.png" "$work/seeded-prompt$i.png"
      [ "$(compare -metric AE "$work/seeded-prompt$i.png" "$work/levels-prompt$i.png" null: 2>&1 || true)" != "0" ] && break
    done
    sleep 0.3
    import -window "$window" "$work/seeded$i.png"
  done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  local first second
  first=$(compare -metric AE "$work/seeded0.png" "$work/seeded1.png" null: 2>&1 || true)
  second=$(compare -metric AE "$work/seeded0.png" "$work/seeded2.png" null: 2>&1 || true)
  if [ "$first" = "0" ] && [ "$second" = "0" ]; then
    echo "FAIL seeded-apart: three windows started together drew the same puzzle (images in $work)"
    keep=1
    return 1
  fi
  echo "ok   seeded-apart (three windows started together, not all the same puzzle)"
}
export -f seeded_apart
# A puzzle or an option that cannot be read: what is wrong, and status 2.
status=0
for options in "--puzzles 1,1,9,a" "--puzzles" "--answers" "extra"; do
  # shellcheck disable=SC2086
  if "$program" $options 2>"$work/options.log"; then code=0; else code=$?; fi
  if [ "$code" = 2 ] && [ -s "$work/options.log" ]; then
    echo "ok   refused: $options ($(head -n 1 "$work/options.log"))"
  else
    echo "FAIL refused: $options gave status $code"
    status=1
  fi
done
"$root/scripts/with-xvfb.sh" bash -c play || status=1
exit $status
