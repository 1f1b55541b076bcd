# shellcheck shell=bash
# Sourced by the window scripts (window_check.sh, window_robustness.sh).

# LSAN_OPTIONS for the window program. When it is built with the sanitizers,
# LeakSanitizer passes over the leaks of the system libraries that lsan.supp
# names; the frame-pointer unwinder would stop inside those libraries, which
# have no frame pointers, before it reached the functions named there.
WINDOW_LSAN_OPTIONS="fast_unwind_on_malloc=0:suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
export WINDOW_LSAN_OPTIONS="$WINDOW_LSAN_OPTIONS${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# window_of PID prints the window of the program's process PID once it is
# there (up to 20 s). Conditions of xdotool search hold all (--all): by
# default any one of them is enough, and with several windows open the
# class alone would match another program's window.
window_of() {
  timeout 20 xdotool search --all --sync --pid "$1" --class tenarika | head -n 1
}
export -f window_of

# xdotool_keys SCRIPT prints xdotool's name of each key of a key script
# ("12{Enter}{F1}+", "{Home}"), one a line; a character beyond ASCII ("１", "ー") as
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
      +) out+=(plus) ;; -) out+=(minus) ;; '*') out+=(asterisk) ;; /) out+=(slash) ;;
      '(') out+=(parenleft) ;; ')') out+=(parenright) ;;
      [[:ascii:]]) out+=("$c") ;;
      *) out+=("$(printf 'U%04X' "'$c")") ;;
    esac
    i=$((i + 1))
  done
  [ ${#out[@]} -eq 0 ] || printf '%s\n' "${out[@]}"
}
export -f xdotool_keys

# run_check FUNCTION: runs an exported check function in a bash of its own
# with set -e, so that a command of it that fails ends it as a failure, with
# a line that names the command. (Bash ignores set -e inside a function
# called in a condition or with ||, as in "f || failures=...": there a
# failing command would go unnoticed.) Its status is the function's.
run_check() {
  bash -c "set -eEuo pipefail; trap 'command_failed $1 \$? \"\$BASH_COMMAND\"' ERR; $1"
}
export -f run_check

# The ERR trap of run_check: names the command that failed inside the check
# function. The check's own status at the end, from its own checks, it has
# reported itself.
command_failed() {
  local check=$1 status=$2 command=$3
  [ "${#FUNCNAME[@]}" -gt 1 ] || return 0
  echo "FAIL $check: a command failed with status $status: $command"
}
export -f command_failed

# keys_after PLAYED KEYS [OPTION]... prints the keys that the key script
# KEYS plays after PLAYED, each menu item that it names by its text
# ("{F:解答を見る}") as the keys that choose it there: the replay tool
# ($replay, with the window's options) plays both (tenarika_replay --keys).
# The count of beeps that the replay tool writes on standard error is left
# out; a grep that then passes no line fails, and must not set off the ERR
# trap of run_check, whose line would be taken for keys.
keys_after() {
  local played=$1 keys=$2 before after
  shift 2
  before=$("$replay" "$@" --keys "$played" 2> >(grep -v '^beeps: ' >&2 || true))
  after=$("$replay" "$@" --keys "$played$keys" 2> >(grep -v '^beeps: ' >&2 || true))
  printf '%s' "${after#"$before"}"
}
export -f keys_after
