#!/usr/bin/env bash
# The whole program on a private X server, driven from outside as a pupil or
# a teacher would:  crossword_e2e.sh PROGRAM SCENARIO,  SCENARIO being
#   quit              Escape and the «закрыть» button end it, display back
#   endings           each other ending (a table of signals), display back,
#                     SIGTERM while it starts too
#   already_1024x768  a display already at 1024 x 768 is left untouched
#   refused           a display without 1024 x 768 (Xvfb) keeps its size
#   typing            the whole crossword typed at full speed: no keystroke
#                     is lost, and the completion message opens
#   shortcut_keys     letters pressed with Alt or Super among the answers
#                     type nothing: the crossword still comes out solved
#   bad_file          a crossword file with mistakes shows them in a message
#                     window, exits 1 once it is closed, and never touches the display
#   touch             (crossword_e2e.sh PROGRAM touch SCREEN_PROBE) with --touch,
#                     taps on the letter pad solve a row and then the whole
#                     crossword, «ОК» and «закрыть» are tapped; and the screen
#                     shows, outside the pad and the hint button, what it shows without it
set -uo pipefail
ulimit -c 0  # the crash cases leave no core files
program=$1
scenario=$2
probe=${3:-}
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"

# Runs the program, ends it with a command, and checks the display while it
# ran and after: ending_case NAME SIZE_WHILE_RUNNING WINDOW EXIT_CODE COMMAND...
ending_case() {
    case_name=$1
    local running=$2 geometry=$3 expected_exit=$4 start
    shift 4
    reset_display
    start=$(screen_size)
    before=$(randr_time)
    start_program || return
    expect "the screen while running" "$running" "$(screen_size)"
    expect "the window" "$geometry" "$(window_geometry)"
    "$@"
    wait_for_exit
    expect "the exit code" "$expected_exit" "$exit_code"
    eventually screen_is "$start" || fail "the screen stayed $(screen_size), not back at $start"
    expect_guardian_gone
    if [ "$untouched" = yes ]; then
        expect "the RandR change time" "$before" "$(randr_time)"
        expect_restored_by program  # that is, nobody: the guardian said nothing
    else
        expect_restored_by "$(restorer_of_exit "$expected_exit")"
    fi
}

# Whether the display must see no RandR change at all.
untouched=no


# A case that types Cyrillic: a second layout, as on a Russian classroom
# keyboard, and the program started: start_typing_case NAME
start_typing_case() {
    case_name=$1
    start_x_server dummy
    setxkbmap -layout us,ru || fail "setxkbmap could not add the Russian layout"
    reset_display
    start_program || exit 1
}

send_to_group() { kill "-$1" -- "-$program_pid"; }

# Taps on the letter pad, one per letter: tap_letters WORD. XTest, through
# which xdotool acts, has no touch events, and this server has no touch
# device to take them from: each tap is a click, as Qt makes one of a tap.
# The pad stands at (4, 675) on the form, which is at (2, 2) in the window;
# its keys, 40 x 40 at a pitch of 41, start 21 right of its edge and 3 below.
alphabet=абвгдежзийклмнопрстуфхцчшщъыьэюя
tap_letters() {
    local LC_ALL=C.UTF-8 word=$1 i letter before index taps=()
    for ((i = 0; i < ${#word}; i++)); do
        letter=${word:i:1}
        before=${alphabet%%"$letter"*}
        index=${#before}
        taps+=(mousemove --window "$window" $((6 + 21 + 41 * (index % 16) + 20)) $((677 + 3 + 41 * (index / 16) + 20))
               click 1)
    done
    xdotool "${taps[@]}"
}

# A digest of the screen without cell 1 (its caret blinks) and, as the pad
# changes them, the pad and both places of «подсказка».
screen_beside_pad() { "$probe" 345,147,40,36 6,677,720,87 632,695,103,29 736,695,103,29; }

# Asked to end long before its window is there, while Qt starts: it still
# ends its own way, and the display is back as it was.
ending_while_starting() {
    case_name=sigterm_while_starting
    reset_display
    local start
    start=$(screen_size)
    "$program" >"$x_server_dir/program.out" 2>&1 &
    program_pid=$!
    await_guardian_fork "$program_pid" || fail "the program forked no restore guardian"
    send TERM
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    eventually screen_is "$start" || fail "the screen stayed $(screen_size), not back at $start"
}

case $scenario in
quit)
    start_x_server dummy
    ending_case escape 1024x768 1024x768+0+0 0 press_escape
    ending_case close_button 1024x768 1024x768+0+0 0 click_close
    ;;
endings)
    start_x_server dummy
    ending_case sigterm 1024x768 1024x768+0+0 0 send TERM
    ending_case sigint_ctrl_c 1024x768 1024x768+0+0 0 send_to_group INT
    ending_case sighup 1024x768 1024x768+0+0 0 send HUP
    ending_case sigterm_over_the_hint 1024x768 1024x768+0+0 0 eval 'open_hint; send TERM'
    ending_while_starting
    ending_case sigsegv 1024x768 1024x768+0+0 139 send SEGV
    ending_case sigkill 1024x768 1024x768+0+0 137 send KILL
    ;;
already_1024x768)
    start_x_server dummy
    start_mode=1024x768
    untouched=yes
    ending_case untouched 1024x768 1024x768+0+0 0 press_escape
    ;;
refused)
    start_x_server xvfb
    untouched=yes
    ending_case refused 1280x1024 1280x1024+0+0 0 press_escape
    ;;
typing)
    start_typing_case typing
    xdotool windowfocus --sync "$window"
    # Every answer, row after row, without a pause: the focus runs from cell
    # to cell by itself, so one lost or misplaced letter spoils a row.
    xdotool type --delay 0 'пифагорбиссектрисатупоугольныйсторонакатетвершинамедианауголотрезоквысота'
    eventually completion_open || fail "the completion message did not open: a keystroke was lost"
    # Space closes it on its release, which does not reach a cell.
    xdotool key space
    eventually completion_closed || fail "space did not close the completion message"
    sleep 0.3
    completion_closed || fail "the completion message opened again after space"
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
    ;;
shortcut_keys)
    start_typing_case shortcut_keys
    xdotool windowfocus --sync "$window"
    # Were any of them typed, every later letter would land one cell further on.
    xdotool type --delay 0 'пифаго'
    xdotool key alt+Cyrillic_er super+Cyrillic_er alt+shift+Cyrillic_er alt+1
    xdotool type --delay 0 'рбиссектрисатупоугольныйсторонакатетвершинамедианауголотрезоквысота'
    eventually completion_open || fail "the completion message did not open: a shortcut key typed something"
    xdotool key space
    eventually completion_closed || fail "space did not close the completion message"
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    ;;
bad_file)
    start_x_server dummy
    case_name=bad_file
    reset_display
    before=$(randr_time)
    printf 'title: Урок\n1. пифагор | Математик древности.\n' >"$x_server_dir/lesson.crossword"
    "$program" "$x_server_dir/lesson.crossword" >"$x_server_dir/program.out" 2>&1 &
    program_pid=$!
    eventually program_window_named 'Кроссворд' || fail "no message window named the mistakes"
    expect "the screen with the message open" "$start_mode" "$(screen_size)"
    gone "$program_pid" && fail "the program ended before its message window was closed"
    box=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
    xdotool windowfocus --sync "$box" key Return
    wait_for_exit
    expect "the exit code" 1 "$exit_code"
    expect "the screen after" "$start_mode" "$(screen_size)"
    expect "the RandR change time" "$before" "$(randr_time)"
    grep -q "lesson.crossword:2: в ответе «пифагор» нет буквы в квадратных скобках" "$x_server_dir/program.out" ||
        fail "stderr lacks the error: $(cat "$x_server_dir/program.out")"
    ;;
touch)
    start_x_server dummy
    case_name=without_the_pad
    start_mode=1024x768
    reset_display
    start_program || exit 1
    sleep 0.7  # its first frame
    without=$(screen_beside_pad)
    press_escape
    wait_for_exit

    case_name=touch
    program_args=(--touch)
    start_program || exit 1
    sleep 0.7
    expect "the screen beside the pad" "$without" "$(screen_beside_pad)"
    # Row 1's thumbs-up, beside its number once solved: a pixel of the thumb.
    thumb() { "$probe" --pixel 311 171; }
    before=$(thumb)
    tap_letters пифагор
    eventually eval '[ "$(thumb)" = "247 193 74" ]' || fail "no thumbs-up beside row 1: $before, then $(thumb)"
    tap_letters биссектрисатупоугольныйсторонакатетвершинамедианауголотрезоквысота
    eventually completion_open || fail "the completion message did not open: a tap was lost"
    # Its «ОК», 75 x 25 at (152, 136) in the message.
    xdotool mousemove --window "$named_window" 189 148 click 1
    eventually completion_closed || fail "«ОК» did not close the completion message"
    click_close
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    ;;
*)
    echo "crossword_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ]
