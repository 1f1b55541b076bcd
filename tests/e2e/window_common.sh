# shellcheck shell=bash
# Sourced by the window scripts (window_check.sh, window_robustness.sh).

# LSAN_OPTIONS for the window program. When it is built with the sanitizers,
# LeakSanitizer passes over the leaks of the system libraries that lsan.supp
# names; the frame-pointer unwinder would stop inside those libraries, which
# have no frame pointers, before it reached the functions named there.
WINDOW_LSAN_OPTIONS="fast_unwind_on_malloc=0:suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
export WINDOW_LSAN_OPTIONS="$WINDOW_LSAN_OPTIONS${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# xdotool_keys SCRIPT prints xdotool's name of each key of a key script
# ("12{Enter}{F1}+"), one a line; a character beyond ASCII ("１", "ー") as
# its keysym UXXXX, which xdotool types on a spare key, so that the window
# receives it as text input.
xdotool_keys() {
  local LC_ALL=C.UTF-8
  local script=$1 out=() i=0 c name
  while [ $i -lt ${#script} ]; do
    c=${script:$i:1}
    if [ "$c" = "{" ]; then
      name=${script:$((i + 1))}
      name=${name%%\}*}
      i=$((i + ${#name} + 2))
      case "$name" in
        Enter) out+=(Return) ;; BS) out+=(BackSpace) ;; Esc) out+=(Escape) ;;
        *) out+=("$name") ;;
      esac
      continue
    fi
    case "$c" in
      +) out+=(plus) ;; -) out+=(minus) ;;
      [[:ascii:]]) out+=("$c") ;;
      *) out+=("$(printf 'U%04X' "'$c")") ;;
    esac
    i=$((i + 1))
  done
  [ ${#out[@]} -eq 0 ] || printf '%s\n' "${out[@]}"
}
export -f xdotool_keys

# keys_after PLAYED KEYS [OPTION]... prints the keys that the key script
# KEYS plays after PLAYED, each menu item that it names by its text
# ("{F:解答を見る}") as the keys that choose it there: the replay tool
# ($replay, with the window's options) plays both (tenarika_replay --keys).
keys_after() {
  local played=$1 keys=$2 before after
  shift 2
  before=$("$replay" "$@" --keys "$played" 2> >(grep -v '^beeps: ' >&2))
  after=$("$replay" "$@" --keys "$played$keys" 2> >(grep -v '^beeps: ' >&2))
  printf '%s' "${after#"$before"}"
}
export -f keys_after
