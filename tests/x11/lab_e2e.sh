#!/usr/bin/env bash
# A computer lab of thirty: thirty games at once, each on an Xvfb of its own
# (one crossword runs on a display, as on each of a lab's computers), all
# started with --results on one folder:  lab_e2e.sh PROGRAM
# Each pupil types a name and a class on the name screen, then solves a
# different number of rows (0 to 10); some ask for a hint, some are killed
# with SIGKILL, the others end with Escape. Then `--report` of the folder
# lists the thirty pupils with their rows solved, hints and endings, as CSV
# and as the PDF. The displays are taken from X_TEST_DISPLAYS, 30 of them;
# without it from :70..:129, since a server killed earlier may have left
# its socket behind on some numbers of the other tests' range.
set -uo pipefail
program=$1
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
case_name=lab
pupils=30

for tool in Xvfb xdotool setxkbmap pdftotext; do
    command -v "$tool" >/dev/null || cannot_start_x_server xvfb "$tool is not installed"
done

results=$x_server_dir/results
mkdir -p "$results"

# Xvfb at 1024 x 768 on display :N, each in its own session: its own runtime
# folder (the one-crossword lock), state and settings.
servers=() displays=() games=()
stop_lab() {
    local i
    for i in "${!games[@]}"; do kill -KILL "${games[i]}" 2>/dev/null; done
    for i in "${!servers[@]}"; do end_server "${servers[i]}" "${displays[i]}"; done
    stop_x_server
}
trap stop_lab EXIT

range=${X_TEST_DISPLAYS:-70-129}
[[ $range =~ ^([0-9]+)-([0-9]+)$ ]] || { echo "lab_e2e.sh: X_TEST_DISPLAYS=$range is not FIRST-LAST" >&2; exit 2; }
low=$((10#${BASH_REMATCH[1]})) count=$((10#${BASH_REMATCH[2]} - 10#${BASH_REMATCH[1]} + 1))
first=$((RANDOM % count))
for ((i = 0; i < count && ${#servers[@]} < pupils; i++)); do
    n=$((low + (first + i) % count))
    display_taken "$n" && continue
    ready=$x_server_dir/ready-$n
    mkfifo "$ready"
    setpriv --pdeathsig TERM Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp -displayfd 3 \
        3>"$ready" >"$x_server_dir/xvfb-$n.log" 2>&1 &
    pid=$!
    shown=
    read -r -t 20 shown <"$ready"
    if [ "$shown" = "$n" ]; then
        servers+=("$pid")
        displays+=("$n")
    else
        end_server "$pid" "$n"
    fi
done
[ "${#servers[@]}" = "$pupils" ] ||
    cannot_start_x_server xvfb "only ${#servers[@]} of the $pupils displays it needs came up in :${range/-/..:}"

# Pupil i: a name and a class of their own, i % 11 rows solved, a hint on
# the next row for every third, SIGKILL for every fifth.
surnames=(Иванова Петров Сидорова Смирнов Кузнецова Попов Соколова Лебедев Козлова Новиков
          Морозова Волков Соловьёва Васильев Зайцева Павлов Семёнова Голубев Виноградова Богданов
          Воробьёва Фёдоров Михайлова Беляев Тарасова Белов Комарова Орлов Киселёва Макаров)
names=(Анна Игорь Мария Пётр Ольга Сергей Елена Дмитрий Ирина Алексей)
answers=(пифагор биссектриса тупоугольный сторона катет вершина медиана угол отрезок высота)
pupil_name() { echo "${surnames[$1]} ${names[$(($1 % 10))]}"; }
pupil_class() { echo "$((5 + $1 % 3))$([ $(($1 % 2)) = 0 ] && echo А || echo Б)"; }
solved_rows() { echo $(($1 % 11)); }
hinted() { [ $(($1 % 3)) = 1 ] && [ "$(solved_rows "$1")" -lt 10 ]; }
killed() { [ $(($1 % 5)) = 4 ]; }

# Runs for pupil i on its display, in the background: the game started, the
# name screen answered, the rows typed, the hint asked and closed.
play() {
    local i=$1 log=$x_server_dir/game-$1
    export DISPLAY=:${displays[i]}
    setxkbmap -layout us,ru || { echo "setxkbmap failed" >"$log.fail"; return; }
    local window='' id rows='' r
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window" >"$log.fail"; return; }
    echo "$window" >"$log.window"
    xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool type --delay 20 "$(pupil_name "$i")"
    xdotool key Return
    xdotool type --delay 20 "$(pupil_class "$i")"
    xdotool key Return
    sleep 0.5
    for ((r = 0; r < $(solved_rows "$i"); r++)); do rows+=${answers[r]}; done
    [ -n "$rows" ] && xdotool type --delay 10 "$rows"
    if hinted "$i"; then
        sleep 0.3
        xdotool mousemove --window "$window" 681 707 click 1
        local dialog=''
        for _ in $(seq 100); do
            for id in $(xdotool search --onlyvisible --name '^Подсказка$' 2>/dev/null); do dialog=$id; done
            [ -n "$dialog" ] && break
            sleep 0.1
        done
        [ -n "$dialog" ] || { echo "the hint did not open" >"$log.fail"; return; }
        xdotool windowfocus --sync "$dialog" key Return
    fi
    echo done >"$log.done"
}

# Every game started at once, with a session of its own.
for ((i = 0; i < pupils; i++)); do
    home=$x_server_dir/home-$i
    mkdir -p -m 700 "$home/runtime"
    set -m
    DISPLAY=:${displays[i]} XDG_RUNTIME_DIR=$home/runtime XDG_STATE_HOME=$home/state \
        XDG_CONFIG_HOME=$home/config "$program" --results "$results" >"$x_server_dir/game-$i.out" 2>&1 &
    games[i]=$!
    set +m
done
for ((i = 0; i < pupils; i++)); do play "$i" & done
wait_for_players() {
    local i
    for ((i = 0; i < pupils; i++)); do [ -e "$x_server_dir/game-$i.done" ] || [ -e "$x_server_dir/game-$i.fail" ] || return 1; done
}
for _ in $(seq 600); do wait_for_players && break; sleep 0.2; done
for ((i = 0; i < pupils; i++)); do
    [ -e "$x_server_dir/game-$i.fail" ] && fail "pupil $i: $(cat "$x_server_dir/game-$i.fail"); $(cat "$x_server_dir/game-$i.out")"
    [ -e "$x_server_dir/game-$i.done" ] || fail "pupil $i was not played to the end"
done

# All thirty are playing, each with a record in the folder.
for ((i = 0; i < pupils; i++)); do gone "${games[i]}" && fail "game $i ended early: $(cat "$x_server_dir/game-$i.out")"; done
records() { find "$results" -maxdepth 1 -name '*.crossword-result' | wc -l; }
eventually eval '[ "$(records)" = "$pupils" ]' || fail "$(records) records in the folder, not $pupils"

# The end of the lesson: some killed, the rest close their crossword (a
# solved one has its message open: Space closes it first).
for ((i = 0; i < pupils; i++)); do
    if killed "$i"; then
        kill -KILL "${games[i]}"
        continue
    fi
    (
        export DISPLAY=:${displays[i]}
        window=$(cat "$x_server_dir/game-$i.window")
        if [ "$(solved_rows "$i")" = 10 ]; then
            sleep 0.5
            xdotool key space
            sleep 0.3
        fi
        xdotool windowfocus --sync "$window" key Escape
    ) &
done
for ((i = 0; i < pupils; i++)); do
    eventually gone "${games[i]}" || fail "game $i did not end"
    wait "${games[i]}" 2>/dev/null
    status=$?
    if killed "$i"; then expected=137; else expected=0; fi
    expect "game $i's exit status" "$expected" "$status"
done
games=()

# The report of the folder: each pupil once, with what they did.
case_name=report_csv
"$program" --report "$results" -o "$x_server_dir/class.csv" 2>"$x_server_dir/report.err" ||
    fail "--report failed: $(cat "$x_server_dir/report.err")"
[ -s "$x_server_dir/report.err" ] && fail "--report said: $(cat "$x_server_dir/report.err")"
# pupil;class;rows solved;rows;hints;ending, as the CSV has them.
got=$(tail -n +2 "$x_server_dir/class.csv" | tr -d '\r' | awk -F';' '{ print $1 ";" $2 ";" $9 ";" $10 ";" $11 ";" $12 }' | sort)
expected=$(for ((i = 0; i < pupils; i++)); do
    s=$(solved_rows "$i")
    hints=0
    hinted "$i" && hints=1
    if killed "$i"; then ending='не окончен'; elif [ "$s" = 10 ]; then ending=решён; else ending=прерван; fi
    echo "$(pupil_name "$i");$(pupil_class "$i");$s;10;$hints;$ending"
done | sort)
[ "$got" = "$expected" ] || fail "the report's lines differ: $(diff <(echo "$expected") <(echo "$got"))"

case_name=report_pdf
"$program" --report "$results" -o "$x_server_dir/class.pdf" 2>"$x_server_dir/report.err" ||
    fail "--report failed: $(cat "$x_server_dir/report.err")"
text=$(pdftotext -layout "$x_server_dir/class.pdf" -)
for ((i = 0; i < pupils; i++)); do
    grep -q "$(pupil_name "$i")" <<<"$text" || fail "$(pupil_name "$i") is not in the PDF"
done
solved=$(for ((i = 0; i < pupils; i++)); do ! killed "$i" && [ "$(solved_rows "$i")" = 10 ] && echo; done | wc -l)
hints=$(for ((i = 0; i < pupils; i++)); do hinted "$i" && echo; done | wc -l)
grep -q "Попыток: $pupils, учеников: $pupils, решили: $solved, подсказок: $hints" <<<"$text" ||
    fail "the sum is not «Попыток: $pupils, учеников: $pupils, решили: $solved, подсказок: $hints»: $(grep Попыток <<<"$text")"

[ "$failures" -eq 0 ] && echo ok
