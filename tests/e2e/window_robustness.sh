#!/usr/bin/env bash
# Puts the real window program through what a desktop does to a window: odd
# sizes, full screen on and off, minimising and restoring, and closing it at
# every screen of the road, by the window manager's close request and by
# SIGTERM. After each change the window must show the image that the
# headless side composes for the same keys, scaled as large as the window
# allows, exactly at a whole scale and sharply between (in a window too
# small for the whole picture, the picture is shrunk and only the program's
# life is checked); a closed program must end, with exit status 0 and
# without a sanitizer report. Without a display the program must say so in
# one line and end with a status not 0; without a sound device its beeps
# must be silent on the terminal too. How long each took to end is printed,
# not checked: a generous timeout stands for "never".
#   tests/e2e/window_robustness.sh [BUILD_DIR]
# Needs xvfb, xdotool, imagemagick, g++ and libx11-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export root program="$build/src/tenarika" replay="$build/src/tenarika_replay"
for tool in "$program" "$replay"; do
  [ -x "$tool" ] || { echo "window_robustness: $tool is missing; build first" >&2; exit 1; }
done
for command in xdotool import convert compare g++; do
  command -v "$command" >/dev/null || { echo "window_robustness: $command is missing" >&2; exit 1; }
done
source "$root/tests/e2e/window_common.sh"
work=$(mktemp -d)
export work
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -Wall -Wextra -Werror -O1 "$root/tests/e2e/close_window.cpp" -lX11 -o "$work/close_window"

exercise() {
  failures=0
  trap 'kill "${pid:-}" 2>/dev/null || true' EXIT

  fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
  }

  # Starts the program and waits for its window.
  start() {
    runs=$((${runs:-0} + 1))
    log="$work/program.$runs.log"
    LSAN_OPTIONS=$WINDOW_LSAN_OPTIONS "$program" 2>"$log" &
    pid=$!
    window=$(window_of "$pid")
    focus
    played=""
  }

  window_size() {
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd ' '
  }

  # Resizes the window and waits until X has done it.
  resize() {
    timeout 5 xdotool windowsize --sync "$window" "$1" "$2" || fail "resize to $1x$2 did not happen"
  }

  focus() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.4
  }

  # Types a key script into the window, its menu items chosen by their text
  # ("{F:完成}") with the keys that the headless side finds for them.
  type_keys() {
    local typed keys
    typed=$(keys_after "$played" "$1")
    played+=$typed
    mapfile -t keys < <(xdotool_keys "$typed")
    [ ${#keys[@]} -eq 0 ] || xdotool key --delay 30 "${keys[@]}"
    sleep 0.2
  }

  # Waits until the picture has stood still for about half a second: the
  # program has worked through the events sent to it.
  settle() {
    local last="" now same=0
    for _ in $(seq 40); do
      import -window "$window" "$work/settle.png"
      now=$(convert "$work/settle.png" -format '%#' info:)
      if [ "$now" = "$last" ]; then
        same=$((same + 1))
        [ "$same" -ge 3 ] && return
      else
        same=0
      fi
      last=$now
      sleep 0.15
    done
    fail "the picture never stood still"
  }

  alive() {
    if kill -0 "$pid" 2>/dev/null; then
      echo "ok   $1 (responds)"
    else
      fail "$1: the program has ended"
    fi
  }

  # Where the program places its picture in a window of WIDTH x HEIGHT
  # (picture/scaling.h): the largest size that fits, its other side rounded,
  # centred. Prints the picture's width, height, left and top.
  placement() {
    local width=$1 height=$2 picture_width picture_height
    if ((width * 400 <= height * 640)); then
      picture_width=$width picture_height=$(((2 * width * 400 + 640) / 1280))
    else
      picture_height=$height picture_width=$(((2 * height * 640 + 400) / 800))
    fi
    echo "$picture_width $picture_height $(((width - picture_width) / 2)) $(((height - picture_height) / 2))"
  }

  # The window must show the headless image of the keys played so far. At a
  # whole scale the picture, cut out of its letterbox and brought back to
  # 640 x 400, must be that image exactly. Between whole scales the whole
  # window must be, to within a level or two of rounding, that image scaled
  # by another implementation of the sharp scaling (ImageMagick: blocks of
  # the next whole scale, reduced bilinearly) on black margins; plain
  # bilinear or nearest-neighbour scaling differs in thousands of pixels. A
  # window smaller than the picture shrinks it, and only the program's life
  # is checked.
  shows() {
    local name=$1 width height picture_width picture_height left top scale how differing
    read -r width height < <(window_size)
    read -r picture_width picture_height left top < <(placement "$width" "$height")
    if ! kill -0 "$pid" 2>/dev/null; then
      fail "$name: the program has ended"
      return
    fi
    if [ "$picture_width" -lt 640 ]; then
      echo "ok   $name (${width}x${height}: shrunk, the picture is not compared)"
      return
    fi
    "$replay" --png "$work/$name.headless.png" "$played" 2>/dev/null
    scale=$((picture_width / 640))
    local expected="$work/$name.headless.png" fuzz=0
    if ((picture_width % 640 == 0 && picture_height == scale * 400)); then
      how="scale $scale"
    else
      how="${picture_width}x${picture_height} at +$left+$top, sharp"
      convert "$work/$name.headless.png" -sample "$(((picture_width + 639) / 640 * 640))x$(((picture_height + 399) / 400 * 400))"\! \
        -interpolate bilinear -interpolative-resize "${picture_width}x${picture_height}"\! "$work/$name.scaled.png"
      convert -size "${width}x${height}" xc:black "$work/$name.scaled.png" -geometry "+$left+$top" -composite \
        "$work/$name.expected.png"
      expected="$work/$name.expected.png" fuzz=1%
    fi
    # The program may still be working through the events of the moment
    # before; it has ten seconds to show the picture.
    for _ in $(seq 50); do
      import -window "$window" "$work/window.png"
      if [ "$fuzz" = 0 ]; then
        convert "$work/window.png" -crop "${picture_width}x${picture_height}+$left+$top" +repage \
          -sample 640x400\! "$work/$name.window.png"
      else
        cp "$work/window.png" "$work/$name.window.png"
      fi
      differing=$(compare -metric AE -fuzz "$fuzz" "$work/$name.window.png" "$expected" null: 2>&1 || true)
      [ "$differing" = "0" ] && break
      sleep 0.2
    done
    if [ "$differing" = "0" ]; then
      echo "ok   $name (${width}x${height}, $how)"
    else
      fail "$name: $differing pixels differ at ${width}x${height}, $how (images in $work.kept)"
      keep=1
    fi
  }

  # Waits up to 30 s for the program to end; it must end with exit status
  # 0 and leave no sanitizer report. Prints how long it took.
  ended() {
    local name=$1 started=$2 status=0
    for _ in $(seq 600); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
      fail "$name: still running 30 s later"
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return
    fi
    wait "$pid" || status=$?
    local took=$((($(date +%s%N) - started) / 1000000))
    if [ "$status" -ne 0 ]; then
      fail "$name: exit status $status"
    elif grep -qE 'Sanitizer|runtime error' "$log"; then
      fail "$name: sanitizer report in $work.kept/$(basename "$log")"
      keep=1
    else
      echo "ok   $name (ended in $took ms)"
    fi
  }

  # Sizes, full screen and minimising, on one run of the program.
  start
  local original_width original_height
  read -r original_width original_height < <(window_size)
  shows title
  type_keys "{F:テナリカ}12"
  shows numbers
  xdotool windowmove --sync "$window" 0 0
  local size step=0
  local steps=("3{Enter}" "4{Enter}" "5{Enter}" "" "" "" "6{Enter}")
  for size in 1280x900 1000x333 100x100 2100x1200 1366x768 641x401 2500x1640; do
    resize "${size%x*}" "${size#*x}"
    type_keys "${steps[$step]}"
    step=$((step + 1))
    shows "size-$size"
  done
  # Without a window manager nothing answers xdotool windowminimize; what a
  # window manager does to a minimised window is to unmap it.
  xdotool windowunmap --sync "$window"
  sleep 0.3
  xdotool windowmap --sync "$window"
  focus
  shows "restored-after-unmap"
  # Nor does anything carry out a full-screen request: SDL takes the window
  # for the size of the screen while X keeps it as it was, so the picture is
  # compared only once a resize has made the two agree again. SDL waits
  # about a tenth of a second for the window manager's answer to each
  # toggle, so the resize waits until the toggles are all done.
  local toggle toggles=0
  for toggle in F11 F11 alt+Return alt+Return; do
    xdotool key "$toggle"
    type_keys "{Down}"
    toggles=$((toggles + 1))
    alive "full-screen-toggle-$toggles-by-$toggle"
  done
  xdotool key F11
  xdotool windowunmap --sync "$window"
  xdotool windowmap --sync "$window"
  focus
  xdotool key F11
  # Ten toggles in quick succession end where they began.
  for _ in $(seq 10); do xdotool key F11; done
  type_keys "{Up}"
  alive "full-screen-ten-toggles"
  settle
  resize "$original_width" "$original_height"
  type_keys "{Up:訂正しない}"
  shows "original-size-after-full-screen"
  # Twenty resizes as fast as X takes them, then back to the original size.
  for size in 700x450 1300x820 333x999 2000x1300 1x1 1920x1080 900x900 1281x801 160x100 2560x1600 \
    640x400 1279x799 3000x2000 2x1 1000x1000 450x450 1600x1000 999x333 1280x800 2100x1400; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  done
  resize "$original_width" "$original_height"
  type_keys "10{Enter}"
  shows "after-twenty-resizes"
  type_keys "{F:訂正しない}{F:表示しない}{F:メインメニューへ}"
  shows "main-menu"
  type_keys "{F:終わり}"
  ended "end-by-choice" "$(date +%s%N)"

  # Beeps with the sound driver of SDL's own choice: where there is no sound
  # device (ALSA finds no card under Xvfb) they are silent, also on standard
  # error, where the sound library would otherwise complain at every beep.
  local audio_driver=${SDL_AUDIODRIVER-}
  unset SDL_AUDIODRIVER
  start
  [ -z "$audio_driver" ] || export SDL_AUDIODRIVER=$audio_driver
  type_keys "{Esc}{Esc}{Left}"
  shows "main-menu-after-beeps"
  type_keys "{F:終わり}"
  ended "end-after-beeps" "$(date +%s%N)"
  if grep -qiE 'alsa|snd_|audio|sound' "$log"; then
    fail "beeps wrote on standard error: $(grep -iE 'alsa|snd_|audio|sound' "$log" | head -n 3)"
  else
    echo "ok   beeps-write-nothing"
  fi

  # Closing at every screen of the road, both ways.
  local numbers="{F:テナリカ}1{Enter}2{Enter}3{Enter}4{Enter}"
  local palette="$numbers{F:訂正しない}10{Enter}{F:訂正しない}{F:表示しない}"
  local building="{F:＋}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Enter}{F:＋}{Right}{Right}{Right}{Right}{Right}{Enter}{F:完成}"
  local judged="$palette$building"
  # Seventeen expressions reach 2: the first page waits for a key.
  local listed="$numbers{F:訂正しない}2{Enter}{F:訂正しない}{F:表示しない}$building{F:解答を見る}"
  local screens=(main-menu "" numbers "{F:テナリカ}1{Enter}2" target "$numbers{F:訂正しない}1"
    palette "$palette" insertion-mode "$palette{F:＋}{Right}" outcome-menu "$judged" working "$judged{F:計算の順番を見る}"
    listing-page-wait "$listed" follow-up-menu "$judged{F:解答を見る}x")
  local i how
  for ((i = 0; i < ${#screens[@]}; i += 2)); do
    for how in close-request sigterm; do
      start
      type_keys "${screens[i + 1]}"
      shows "${screens[i]}-before-$how"
      local started
      started=$(date +%s%N)
      if [ "$how" = close-request ]; then
        "$work/close_window" "$window"
      else
        kill -TERM "$pid"
      fi
      ended "$how-at-${screens[i]}" "$started"
    done
  done

  [ "${keep:-0}" = 1 ] && cp -r "$work" "$work.kept" && echo "images and logs kept in $work.kept"
  return "$failures"
}
export -f exercise

# Without a display the program says so in one line on standard error and
# ends with a non-zero exit status (within 30 s; the time is printed).
without_display() {
  local status=0 started took lines
  started=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS="$WINDOW_LSAN_OPTIONS" timeout 30 "$program" \
    >"$work/no-display.out" 2>"$work/no-display.err" || status=$?
  took=$((($(date +%s%N) - started) / 1000000))
  lines=$(wc -l <"$work/no-display.err")
  if [ "$status" -eq 124 ]; then
    echo "FAIL without-display: still running 30 s later"
  elif [ "$status" -eq 0 ]; then
    echo "FAIL without-display: exit status 0"
  elif [ "$lines" -ne 1 ] || [ -s "$work/no-display.out" ]; then
    echo "FAIL without-display: $lines lines on standard error, not one:"
    cat "$work/no-display.err" "$work/no-display.out"
  else
    echo "ok   without-display (status $status in $took ms: $(cat "$work/no-display.err"))"
    return 0
  fi
  return 1
}
export -f without_display

status=0
run_check without_display || status=1
# Big enough for a 2500 x 1640 window at the top left; the window opens at
# 2560 x 1600, four times the picture.
"$root/scripts/with-xvfb.sh" --screen 2560x1648x24 bash -c "run_check exercise" || status=1
exit "$status"
