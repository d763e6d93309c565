#!/usr/bin/env bash
# Two starts on one display:  single_instance_e2e.sh PROGRAM SCREEN_PROBE
# The second brings the running crossword to the front (its message too,
# when one is open) and ends with status 0, without touching the display;
# with a file, the running one says which crossword runs; a file with
# mistakes shows them and hands nothing over; a running one that does not
# answer (stopped) ends the second start with status 1; every spelling of
# the display finds the running one; one killed leaves nothing that stops
# the next start.
set -uo pipefail
program=$1
screen_probe=$2
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"
start_x_server dummy

crossword_windows() { xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | wc -l; }
# second_start [STATUS [ARGUMENT...]]: the second start, which ends (well
# within 10 s) with that status, 0 unless given.
second_start() {
    local expected=${1:-0} status
    shift
    timeout 10 "$program" "$@" >"$x_server_dir/second.out" 2>&1
    status=$?
    expect "the second start's status" "$expected" "$status"
    [ "$status" = "$expected" ] || cat "$x_server_dir/second.out" >&2
}

built_in_title='Кроссворд "  Зелмарит"'
notice_caption='Кроссворд уже открыт'
# A title that would be bold, were it read as markup.
printf 'title: <b>Урок</b>\n1. [к]от | Зверь.\n' >"$x_server_dir/lesson.crossword"
printf 'title: Урок\n1. кот | Зверь.\n' >"$x_server_dir/bad.crossword"
notice_open() { program_window_named "$notice_caption" && notice=$named_window; }
notice_closed() { ! notice_open; }
# The notice's text as the teacher can copy it: a click into the text, Ctrl+A, Ctrl+C.
notice_says() {
    local x y w h
    read -r x y w h < <(absolute_geometry "$notice")
    xdotool mousemove "$((x + w / 2))" "$((y + 20))" click 1 key ctrl+a ctrl+c
    [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

case_name="second start"
reset_display
start_program || exit 1
switched=$(randr_time)
# Another program's window comes above the crossword. With no window
# manager the crossword raises itself over a window mapped after it, but not
# again over one that raises itself once more.
open_xterm 40x10+100+100
eventually find_xterm || fail "xterm did not open"
eventually shows_at 200 150 "$window" || fail "the crossword did not raise itself over xterm"
xdotool windowraise "$xterm_window"
shows_at 200 150 "$window" && fail "xterm did not come above the crossword"
second_start
expect "the RandR change time" "$switched" "$(randr_time)"
expect "the screen" 1024x768 "$(screen_size)"
expect "the crossword windows" 1 "$(crossword_windows)"
eventually shows_at 200 150 "$window" || fail "the crossword did not come to the front"
eventually has_focus "$window" || fail "the crossword did not get the keyboard"

case_name="second start over the hint"
open_hint
find_dialog Подсказка || fail "no hint"
find_xterm
xdotool windowraise "$xterm_window"
shows_at 200 150 "$window" && fail "xterm did not come above the crossword"
second_start
read -r dx dy dw dh < <(absolute_geometry "$dialog")
eventually shows_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$dialog" || fail "the hint is not in front"
expect "the crossword windows" 1 "$(crossword_windows)"
xdotool key Return
eventually dialog_closed || fail "the hint did not close"

case_name="second start with a file"
xdotool windowraise "$xterm_window"
second_start 0 "$x_server_dir/lesson.crossword"
eventually notice_open || fail "the running crossword shows no «$notice_caption»"
read -r dx dy dw dh < <(absolute_geometry "$notice")
eventually shows_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$notice" || fail "the notice is not in front"
said="Сейчас открыт кроссворд «$built_in_title». Чтобы играть в «<b>Урок</b>», закройте этот кроссворд и откройте файл снова."
eventually notice_says "$said" ||
    fail "the notice says «$(timeout 5 xclip -o -selection clipboard 2>&1)», not «$said»"
expect "the crossword windows" 1 "$(crossword_windows)"
expect "the RandR change time" "$switched" "$(randr_time)"
xdotool key Return
eventually notice_closed || fail "the notice did not close"
eventually has_focus "$window" || fail "the crossword did not get the keyboard back"

# A file with mistakes is not handed over to play: the running crossword
# names its mistakes, in front, and the second start ends with status 1.
case_name="second start with a bad file"
timeout 10 "$program" "$x_server_dir/bad.crossword" >"$x_server_dir/second.out" 2>&1
expect "the second start's status" 1 "$?"
mistakes=
for _ in $(seq 100); do program_window_named Кроссворд && { mistakes=$named_window; break; }; sleep 0.1; done
[ -n "$mistakes" ] || fail "the running crossword did not show the file's mistakes"
if [ -n "$mistakes" ]; then
    read -r dx dy dw dh < <(absolute_geometry "$mistakes")
    eventually shows_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$mistakes" || fail "the mistakes are not in front"
    notice=$mistakes
    eventually notice_says "Кроссворд из файла «$x_server_dir/bad.crossword» не открыт: в файле ошибки.

$x_server_dir/bad.crossword:2: в ответе «кот» нет буквы в квадратных скобках: так отмечается буква ключевого слова, например «ли[н]за»" ||
        fail "the mistakes say «$(timeout 5 xclip -o -selection clipboard 2>&1)»"
    xdotool windowfocus --sync "$mistakes" key Return
fi
notice_open && fail "the running crossword was handed a file with mistakes to play"
grep -q "bad.crossword:2: в ответе «кот» нет буквы в квадратных скобках" "$x_server_dir/second.out" ||
    fail "stderr lacks the error: $(cat "$x_server_dir/second.out")"
expect "the crossword windows" 1 "$(crossword_windows)"

case_name="the running one stopped"
send STOP
# More callers than its queue of connections holds: the last ones find it full.
second_pids=()
for i in $(seq 8); do
    timeout 10 "$program" "$x_server_dir/lesson.crossword" >"$x_server_dir/stopped-$i.out" 2>&1 &
    second_pids+=($!)
done
for i in $(seq 8); do
    wait "${second_pids[i - 1]}"
    expect "second start $i's status" 1 "$?"
    expect "second start $i's line" \
        "crossword: на этом экране уже открыт кроссворд, но он не ответил вовремя; второй не запущен" \
        "$(grep -v QStandardPaths "$x_server_dir/stopped-$i.out")"
done
expect "the crossword windows" 1 "$(crossword_windows)"
send CONT
# It answers again; the callers that gave up are not acted upon.
second_start
sleep 0.5
notice_open && fail "the crossword showed the notice of a second start that had given up"
expect "the crossword windows" 1 "$(crossword_windows)"

case_name="the display spelt unix:N.0"
xdotool windowraise "$xterm_window"
DISPLAY=unix:$x_server_display.0 second_start
eventually shows_at 200 150 "$window" || fail "the crossword did not come to the front"
expect "the crossword windows" 1 "$(crossword_windows)"
expect "the RandR change time" "$switched" "$(randr_time)"

case_name="after a crash"
kill -KILL "$program_pid"
wait_for_exit
eventually screen_is 1280x1024 || fail "the guardian did not restore the screen"
start_program || exit 1
expect "the screen" 1024x768 "$(screen_size)"
press_escape
wait_for_exit
expect "the exit code" 0 "$exit_code"
kill "$xterm_pid" 2>/dev/null
[ "$failures" -eq 0 ]
