#!/usr/bin/env bash
# Plays the real window program with real key events under a private X
# server (characters beyond ASCII as text input) and checks, at every
# checkpoint, that the window shows exactly the image that the headless
# side composes for the same keys, that Ctrl+C is a key like any other and
# Pause on the title screen ends the program; then that a click on a menu
# item chooses it, and clicks beside the items or the picture nothing; that
# windows started together draw their puzzles from seeds of their own; and a
# puzzle of the free rule of the numbers' order, by keys and by clicks.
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

# shows_headless NAME WINDOW CROP KEYS [REPLAY OPTION]...: whether the window
# shows, within 20 s, the image that the headless side composes for the keys
# with the options given: the window's image, cut to the picture where CROP
# (an ImageMagick geometry) names it, brought back to 640 x 400, pixel for
# pixel. On a busy machine, or under the sanitizers, a key's screen can take
# a while. Leaves NAME.window.png and NAME.headless.png in $work, and in
# $why what differs.
shows_headless() {
  local name=$1 window=$2 crop=$3 keys=$4 crop_options=() differing
  shift 4
  [ -z "$crop" ] || crop_options=(-crop "$crop" +repage)
  if ! "$replay" "$@" --png "$work/$name.headless.png" "$keys" 2>/dev/null; then
    why="the headless side drew nothing"
    return 1
  fi
  for _ in $(seq 40); do
    sleep 0.5
    if ! import -window "$window" "$work/window.png" ||
      ! convert "$work/window.png" "${crop_options[@]}" -sample 640x400\! "$work/$name.window.png"; then
      why="no image of the window"
      return 1
    fi
    differing=$(compare -metric AE "$work/$name.window.png" "$work/$name.headless.png" null: 2>&1 || true)
    [ "$differing" = "0" ] && return 0
  done
  why="$differing pixels differ (images in $work)"
  touch "$work/keep"
  return 1
}
export -f shows_headless

play() {
  # The options of the window in play, which the headless side takes too.
  window_options=()
  start_window() {
    LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" "${window_options[@]}" 2>>"$work/program.log" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(window_of "$pid")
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
    if shows_headless "$name" "$window" "" "$played" "${window_options[@]}"; then
      echo "ok   $name"
    else
      echo "FAIL $name: $why"
      failures=$((failures + 1))
    fi
  }

  checkpoint title ""
  checkpoint menu-by-arrows "{Down}{Down}{Up}"
  checkpoint exercise-by-function-key "{Down}{F:テナリカ}"
  # Full-width digits and ー for a minus, as an input method types them,
  # count as their keys.
  # Backspace on an empty field goes back to the number before.
  checkpoint numbers "１{Enter}9{Enter}{BS}{BS}2{Enter}３{Enter}4{Enter}"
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
  # The judged expression mended: （ typed and put first by Home, ） by End,
  # then 完成 pressed twice, which comes back to the expression.
  checkpoint mend "{F:式をなおす}"
  checkpoint mend-by-typed-symbols "({Home}{Enter}){End}"
  checkpoint complete-pressed-twice "{Enter}{F:完成}{F:完成}"
  checkpoint mended-and-judged "{F:完成}"
  checkpoint plain-listing "{F:解答を見る}x{F:同じ式をまとめて見る}"
  checkpoint puzzle-levels "{F:メインメニューへ}{F:おまかせ問題}"
  # The window draws its puzzles from the clock: a puzzle of ふつう, not
  # compared, and back to the main menu.
  checkpoint main-menu "{F:ふつう}{F:メインメニューへ}"
  # On the title screen the Pause key chooses 終わり.
  xdotool key Pause
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL end-by-pause: the program is still running 20 s after Pause on the title screen"
    failures=$((failures + 1))
  else
    local code=0
    wait "$pid" || code=$?
    if [ "$code" = 0 ]; then
      echo "ok   end-by-pause"
    else
      echo "FAIL end-by-pause: exit status $code"
      failures=$((failures + 1))
    fi
  fi
  run_check taps_and_clicks || failures=$((failures + 1))
  run_check seeded_apart || failures=$((failures + 1))

  run_check free_rule_by_clicks || failures=$((failures + 1))

  # A puzzle of the free rule of the numbers' order by keys: 1 1 5 8, the
  # order picked by function keys and one pick taken back, ８÷（１－１÷５）
  # judged in it, the listing of every order, and another round back at the
  # order screen.
  window_options=(--free-order)
  start_window
  checkpoint free-title ""
  checkpoint free-order-screen "{F:テナリカ}1{Enter}1{Enter}5{Enter}8{Enter}{F:訂正しない}10{Enter}{F:訂正しない}{F:表示しない}"
  checkpoint free-order-picked-and-taken-back "{F4}{F2}{BS}"
  checkpoint free-expression-in-the-order-picked "{F1}{F2}{F3}"
  checkpoint free-judged "{F:÷}{Right}{Enter}{F:（}{Right}{Right}{Enter}{F:－}{Right}{Right}{Right}{Right}{Enter}{F:÷}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F:）}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}"
  checkpoint free-listing-of-every-order "{F:解答を見る}"
  checkpoint free-again-at-the-order "{F:同じ値でやり直す}"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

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
  if [ -e "$work/keep" ]; then
    cp -r "$work" "$work.kept"
    echo "images kept in $work.kept"
  fi
  return "$failures"
}
export -f play

# A left click on the picture is a tap: on a menu item it chooses it,
# beside the items it is silent, while a key the menu has no use for beeps;
# a click on the margins around the picture is nothing. SDL's disk audio driver writes the sound into a
# file while the sound device is open, from a beep until the tone has
# sounded, and creates the file anew at each opening.
taps_and_clicks() {
  local sound="$work/sound.raw" failed=0 played=""
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" \
    2>"$work/taps.log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  local window
  window=$(window_of "$pid")
  # 1280 x 1000: the picture twice its size with margins of 100 pixels
  # above and below it.
  xdotool windowsize --sync "$window" 1280 1000
  local picture=1280x800+0+100
  if shows_headless taps-title "$window" "$picture" ""; then
    echo "ok   taps-window-at-1280x1000 (the picture twice its size between margins)"
  else
    echo "FAIL taps-window-at-1280x1000: $why"
    return 1
  fi
  # Whether the program holds the sound device open.
  sounding() {
    find "/proc/$pid/fd" -lname "$sound*" 2>/dev/null | grep -q .
  }
  # beeps_after NAME yes|no KEYS COMMAND...: whether the command, which the
  # headless side sees as KEYS, beeps. Heard: the file comes within 10 s.
  # Not heard: the program has handled the command once the window shows
  # {Down} typed after it (which moves the highlight without a beep), and
  # no file has come by then; {Up} takes the highlight back. Either way the
  # check waits until the device is closed again, so that the next beep
  # opens it anew.
  beeps_after() {
    local name=$1 expected=$2 keys=$3 heard=no
    shift 3
    rm -f "$sound"
    if ! "$@"; then
      echo "FAIL $name: $* failed"
      failed=1
      return
    fi
    played+=$keys
    if [ "$expected" = yes ]; then
      for _ in $(seq 100); do
        [ -e "$sound" ] && break
        sleep 0.1
      done
    else
      xdotool key --window "$window" Down
      if ! shows_headless "$name" "$window" "$picture" "$played{Down}"; then
        echo "FAIL $name: the window never showed the key typed after it: $why"
        failed=1
        return
      fi
    fi
    [ -e "$sound" ] && heard=yes
    if [ "$expected" = no ]; then
      xdotool key --window "$window" Up
      played+="{Down}{Up}"
      if ! shows_headless "$name-and-back" "$window" "$picture" "$played"; then
        echo "FAIL $name: the window never showed the highlight back: $why"
        failed=1
      fi
    fi
    for _ in $(seq 100); do
      sounding || break
      sleep 0.1
    done
    if sounding; then
      echo "FAIL $name: the sound device is still open 10 s later"
      failed=1
    elif [ "$heard" = "$expected" ]; then
      echo "ok   $name (beep: $heard)"
    else
      echo "FAIL $name: beep $heard, expected $expected"
      failed=1
    fi
  }
  beeps_after "escape-beeps-on-the-main-menu" yes "{Esc}" xdotool key --window "$window" Escape
  beeps_after "ctrl-c-beeps-on-the-main-menu" yes "{Other}" xdotool key --window "$window" ctrl+c
  # Picture pixel (600, 300): beside every item of the main menu.
  beeps_after "click-beside-the-items-is-silent" no "{Tap 600,300}" \
    xdotool mousemove --window "$window" 1200 700 click 1
  beeps_after "click-on-the-margin-above-is-nothing" no "" xdotool mousemove --window "$window" 300 99 click 1
  beeps_after "click-on-the-margin-below-is-nothing" no "" xdotool mousemove --window "$window" 1279 900 click 1
  # The first cell of the number of "終わり", where the headless side taps
  # it, in the window.
  local end_tap end_x end_y
  end_tap=$(keys_after "" "{TapNumber:終わり}")
  end_tap=${end_tap#\{Tap }
  end_tap=${end_tap%\}}
  end_x=$((2 * ${end_tap%,*}))
  end_y=$((2 * ${end_tap#*,} + 100))
  beeps_after "right-click-is-nothing" no "" xdotool mousemove --window "$window" "$end_x" "$end_y" click 3
  if kill -0 "$pid" 2>/dev/null; then
    echo "ok   nothing-chosen-yet"
  else
    echo "FAIL nothing-chosen-yet: the program ended"
    return 1
  fi
  xdotool mousemove --window "$window" "$end_x" "$end_y" click 1
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  local code=0
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL click-on-a-menu-item-chooses-it: the program still runs 20 s after a click on 終わり"
    return 1
  fi
  wait "$pid" || code=$?
  if [ "$code" = 0 ]; then
    echo "ok   click-on-a-menu-item-chooses-it (終わり ended the program)"
  else
    echo "FAIL click-on-a-menu-item-chooses-it: exit status $code"
    failed=1
  fi
  return "$failed"
}
export -f taps_and_clicks

# A puzzle of the free rule of the numbers' order by clicks, as taps on the
# picture: the menus' items, the order screen's numbers (one pick taken back
# by a click on 「１つ戻す」), the palette's boxes and the places of the band;
# the numbers typed. 4 3 2 1 picked as 1 2 3 4, and １＋２＋３＋４ judged in
# that order. The picture twice its size between margins of 100 pixels, as
# in taps_and_clicks; each step compared with the headless side.
free_rule_by_clicks() {
  local failed=0 played="" tapped key x y
  LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" --free-order 2>"$work/free-clicks.log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  local window
  window=$(window_of "$pid")
  xdotool windowsize --sync "$window" 1280 1000
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  local picture=1280x800+0+100
  # The band's places as 1 2 3 4 grows, and the palette's boxes of ＋ and
  # 完成 (tests/web/taps.mjs).
  local plus="{Tap 25,390}" complete="{Tap 420,390}"
  local band="$plus{Tap 224,144}{Tap 224,144}$plus{Tap 288,144}{Tap 288,144}$plus{Tap 352,144}{Tap 352,144}$complete"
  local steps=(
    "free-clicks-numbers|{Tap:テナリカ}4{Enter}3{Enter}2{Enter}1{Enter}"
    "free-clicks-order-screen|{Tap:訂正しない}10{Enter}{Tap:訂正しない}{Tap:表示しない}"
    "free-clicks-picked-and-taken-back|{Tap:１}{Tap:１つ戻す}"
    "free-clicks-expression-in-the-order-picked|{Tap:１}{Tap:２}{Tap:３}{Tap:４}"
    "free-clicks-judged|$band"
    "free-clicks-listing-of-every-order|{Tap:解答を見る}"
  )
  for step in "${steps[@]}"; do
    tapped=$(keys_after "$played" "${step#*|}" --free-order)
    played+=$tapped
    # Each tap a left click on its pixel of the picture, each other key a key.
    while [ -n "$tapped" ]; do
      if [[ $tapped =~ ^\{Tap\ ([0-9]+),([0-9]+)\}(.*)$ ]]; then
        x=$((2 * BASH_REMATCH[1])) y=$((2 * BASH_REMATCH[2] + 100)) tapped=${BASH_REMATCH[3]}
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 0.05
        continue
      fi
      key=$tapped
      [[ $key == \{* ]] && key=${key%%\}*}\}
      [[ $key == \{* ]] || key=${key:0:1}
      tapped=${tapped:${#key}}
      xdotool key --window "$window" "$(xdotool_keys "$key")"
      sleep 0.03
    done
    if shows_headless "${step%%|*}" "$window" "$picture" "$played" --free-order; then
      echo "ok   ${step%%|*}"
    else
      echo "FAIL ${step%%|*}: $why"
      failed=1
    fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return "$failed"
}
export -f free_rule_by_clicks

# Three windows started together draw their puzzles from seeds of their
# own: each says its seed (--print-seed), the three differ, and each shows
# the first puzzle of かんたん (おまかせ問題, then かんたん)
# that the headless side draws from its seed. The seeds are compared, not
# the puzzles: two seeds draw the same first puzzle about once in four
# thousand.
seeded_apart() {
  local i window seed seeds=() failed=0 levels_then_easy keys=()
  levels_then_easy=$(keys_after "" "{F:おまかせ問題}{F:かんたん}")
  mapfile -t keys < <(xdotool_keys "$levels_then_easy")
  pids=()
  trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
  for i in 0 1 2; do
    LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" --print-seed 2>"$work/seeded$i.log" &
    pids+=($!)
  done
  for i in 0 1 2; do
    window=$(window_of "${pids[$i]}")
    # The seed comes as the window opens.
    seed=""
    for _ in $(seq 100); do
      seed=$(sed -n 's/^seed: \([0-9]*\)$/\1/p' "$work/seeded$i.log")
      [ -n "$seed" ] && break
      sleep 0.1
    done
    if [ -z "$seed" ]; then
      echo "FAIL seeded-apart: window $((i + 1)) said no seed: $(head -c 200 "$work/seeded$i.log")"
      return 1
    fi
    seeds+=("$seed")
    # One window at a time on top, with the keyboard.
    xdotool windowraise "$window"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" "${keys[@]}"
    # The first puzzle comes once the levels are sorted, which takes a
    # while under the sanitizers.
    if shows_headless "seeded$i" "$window" "" "$levels_then_easy" --seed "$seed"; then
      echo "ok   seeded-apart-window-$((i + 1)) (seed $seed: the puzzle that the headless side draws from it)"
    else
      echo "FAIL seeded-apart-window-$((i + 1)): not the puzzle of its seed $seed: $why"
      failed=1
    fi
  done
  if [ "$(printf '%s\n' "${seeds[@]}" | sort -u | wc -l)" = 3 ]; then
    echo "ok   seeded-apart (three windows started together, three seeds: ${seeds[*]})"
  else
    echo "FAIL seeded-apart: three windows started together, seeds ${seeds[*]}"
    failed=1
  fi
  return "$failed"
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
"$root/scripts/with-xvfb.sh" bash -c "run_check play" || status=1
exit $status
