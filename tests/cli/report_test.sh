#!/usr/bin/env bash
# crossword --report with no display: the class's results from a folder of
# records as CSV and as a PDF, read back with poppler's tools; the files of
# the folder it lists as unread or passes over; its exit statuses.
#   report_test.sh PROGRAM
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export TZ=UTC LC_ALL=C.UTF-8
for tool in pdfinfo pdffonts pdftotext; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (run scripts/setup)" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
cd "$dir" || exit 1

failures=0
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

# record FILE PUPIL CLASS TITLE ENDING SECONDS ROW...: a record as the game
# writes it, started at 2027-01-02T08:15:00Z; each ROW as the file has it
# («95», «240 hint», «- hint», «unused»).
record() {
    local file=$1 pupil=$2 class=$3 title=$4 ending=$5 seconds=$6
    shift 6
    {
        printf 'crossword-zelmarit result 1.0\npupil: %s\nclass: %s\ncomputer: lab-01\nlogin: pupil\n' \
            "$pupil" "$class"
        printf 'title: %s\nsha256: %s\nstarted: 2027-01-02T08:15:00Z\n' "$title" \
            "$(printf '%s' "$title" | sha256sum | cut -c1-64)"
        [ "$ending" != playing ] && printf 'ended: 2027-01-02T08:%02d:00Z\n' $((15 + seconds / 60))
        printf 'ending: %s\nseconds: %s\n' "$ending" "$seconds"
        local r=1 row
        for row in "$@"; do
            printf 'row %s: %s\n' "$r" "$row"
            r=$((r + 1))
        done
    } >"$file"
}

mkdir lab
record lab/a.crossword-result 'Иванова Мария' '5Б' 'Растения' solved 761 95 '240 hint' unused 300
record lab/b.crossword-result 'Петров Борис' '5А' 'Растения' ended-before 300 '100 hint' - unused -
record lab/c.crossword-result 'Алиев Тимур' '5Б' '=1+1; "Материки"' playing 120 - - - - -
head -c 70000 /dev/zero | tr '\0' 'x' >lab/big.crossword-result
printf 'crossword-zelmarit result 1.0\npupil: <b>Хакер</b>\n' >lab/markup.crossword-result
printf '\x7fELF\x02\x01\x01' >lab/binary.crossword-result
# Not records: a note, a record being written, a FIFO, a link out of the folder.
echo 'не запись' >lab/readme.txt
cp lab/a.crossword-result lab/.a.crossword-result.123.tmp
mkfifo lab/fifo.crossword-result
record outside.crossword-result 'Снаружи Сам' '5Б' 'Растения' solved 60 10
ln -s ../outside.crossword-result lab/link.crossword-result

# run NAME STATUS STDERR-PATTERN ARGUMENTS...: nothing on stdout.
run() {
    case_name=$1
    local status=$2 err_pattern=$3
    shift 3
    # A read that waits (on the FIFO) fails instead of hanging the test.
    timeout 30 "$program" "$@" >out 2>err
    local got=$?
    [ "$got" = "$status" ] || fail "exit status $got, expected $status; stderr: $(cat err)"
    [ -s out ] && fail "said on stdout: $(cat out)"
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    [[ $(cat err) == $err_pattern ]] || fail "stderr is '$(cat err)', expected '$err_pattern'"
}

unread='lab/big.crossword-result: не прочитан: файл больше 64 КБ: это не запись результата
lab/binary.crossword-result: не прочитан: *
lab/markup.crossword-result: не прочитан: *'

# The CSV: a byte-order mark, «;», CRLF; by class, then by name; the title
# that looks like a formula guarded and quoted; the unread files last.
run csv 0 "$unread" --report lab -o class.csv
bom=$(printf '\xEF\xBB\xBF')
expected="${bom}Ученик;Класс;Компьютер;Пользователь;Кроссворд;Начало;Окончание;Минуты;Решено строк;Всего строк;Подсказки;Итог;Файл
Петров Борис;5А;lab-01;pupil;Растения;02.01.2027 08:15;02.01.2027 08:20;5,0;1;3;1;прерван;b.crossword-result
Алиев Тимур;5Б;lab-01;pupil;\"'=1+1; \"\"Материки\"\"\";02.01.2027 08:15;;2,0;0;5;0;не окончен;c.crossword-result
Иванова Мария;5Б;lab-01;pupil;Растения;02.01.2027 08:15;02.01.2027 08:27;12,7;3;3;1;решён;a.crossword-result
;;;;;;;;;;;не прочитан: файл больше 64 КБ: это не запись результата;big.crossword-result"
got=$(tr -d '\r' <class.csv | head -n 5)
[ "$got" = "$expected" ] || fail "CSV: $(diff <(echo "$expected") <(echo "$got"))"
[ "$(grep -c $'\r$' class.csv)" = "$(wc -l <class.csv)" ] || fail "not every line ends in CRLF"
[ "$(wc -l <class.csv)" = 7 ] || fail "not the header, three records and three unread files: $(wc -l <class.csv) lines"
run csv_upper_case 0 "$unread" --report=lab -o CLASS.CSV
cmp -s class.csv CLASS.CSV || fail "another CSV for .CSV"

# The PDF: one A4 page with embedded fonts, every pupil's line, the sum.
run pdf 0 "$unread" --report lab -o class.pdf
case_name=pdf
info=$(pdfinfo class.pdf 2>&1)
grep -qx 'Pages: *1' <<<"$info" || fail "not one page: $info"
grep -q '^Page size:.*(A4)$' <<<"$info" || fail "not A4: $info"
grep -qx 'Title: *Результаты класса' <<<"$info" || fail "title: $(grep Title <<<"$info")"
# Each font's «emb» and «uni» columns: embedded, with the map back to Unicode.
fonts=$(pdffonts class.pdf | tail -n +3)
[ -n "$fonts" ] || fail "no fonts"
awk '$(NF - 4) != "yes" || $(NF - 2) != "yes" { bad = 1 } END { exit bad }' <<<"$fonts" ||
    fail "fonts not embedded with Unicode: $fonts"
text=$(pdftotext -layout class.pdf -)
for line in 'Результаты класса' "Папка: $dir/lab" \
    'Петров Борис +5А +Растения +02.01.2027 08:15 +5,0 +1 из 3 +1 +прерван' \
    'Алиев Тимур +5Б +=1\+1; "Материки" +02.01.2027 08:15 +2,0 +0 из 5 +0 +не окончен' \
    'Иванова Мария +5Б +Растения +02.01.2027 08:15 +12,7 +3 из 3 +1 +решён' \
    'big.crossword-result .*не прочитан' \
    'Попыток: 3, учеников: 3, решили: 1, подсказок: 2, в среднем на решение: 12,7 мин; не прочитано файлов: 3' \
    'Лист 1 из 1'; do
    grep -qE -- "$line" <<<"$text" || fail "no line like '$line' in: $text"
done
grep -q 'Снаружи' <<<"$text" && fail "the link out of the folder was read"
# Pupils' lines in the order of the CSV: by class, then by name.
order=$(grep -oE 'Петров Борис|Алиев Тимур|Иванова Мария' <<<"$text" | tr '\n' ' ')
[ "$order" = 'Петров Борис Алиев Тимур Иванова Мария ' ] || fail "order: $order"

# A class of 120: pages enough, each numbered, every pupil once.
mkdir many
for i in $(seq 100 219); do
    record "many/p$i.crossword-result" "Ученик Номер" "$((i % 4 + 5))А" 'Растения' solved $((i * 2)) 10 20
done
run many_pages 0 '' --report many -o many.pdf
case_name=many_pages
pages=$(pdfinfo many.pdf | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 3 ] || fail "$pages pages for 120 lines"
for ((p = 1; p <= ${pages:-0}; p++)); do
    page=$(pdftotext -f "$p" -l "$p" -layout many.pdf -)
    grep -q "Лист $p из $pages" <<<"$page" || fail "page $p is not numbered"
    grep -q 'Ученик  *Класс  *Кроссворд' <<<"$page" || fail "page $p has no headings"
done
[ "$(pdftotext -layout many.pdf - | grep -c 'Ученик Номер')" = 120 ] || fail "not 120 lines"

# An empty folder: the headings and the sum.
mkdir empty
run empty_csv 0 '' --report empty -o empty.csv
[ "$(tr -d '\r' <empty.csv)" = "${bom}Ученик;Класс;Компьютер;Пользователь;Кроссворд;Начало;Окончание;Минуты;Решено строк;Всего строк;Подсказки;Итог;Файл" ] ||
    fail "empty CSV: $(cat empty.csv)"
run empty_pdf 0 '' --report empty -o empty.pdf
pdftotext empty.pdf - | grep -q 'Попыток: 0' || fail "no sum in the empty report"

# What it refuses, and what it cannot read or write; nothing is written then.
touch plain
run missing_folder 2 'crossword: nothing: нет такой папки' --report nothing -o x.csv
run file_as_folder 2 'crossword: plain: это не папка' --report plain -o x.csv
run no_output 2 'crossword: для «--report» нужно имя файла: -o ОТЧЁТ.csv или -o ОТЧЁТ.pdf*' --report lab
run other_ending 2 'crossword: отчёт «--report» записывается в файл .csv или .pdf, а не «x.txt»*' \
    --report lab -o x.txt
run standard_output 2 'crossword: отчёт «--report» записывается в файл .csv или .pdf, а не «-»*' \
    --report lab -o -
run no_folder 2 'crossword: после «--report» нужна папка с результатами*' --report
run twice 2 'crossword: «--report» указан дважды*' --report lab --report lab -o x.csv
run with_print 2 'crossword: «--report» указывается без других действий*' --report lab --print -o x.pdf
run extra_argument 2 'crossword: лишний аргумент «good.crossword»*' --report lab good.crossword -o x.csv
mkdir folder.csv
run folder_as_output 2 'crossword: folder.csv: *' --report empty -o folder.csv
[ -e x.csv ] || [ -e x.pdf ] || [ -e x.txt ] && { case_name=refused; fail "a refused report wrote a file"; }
if [ "$(id -u)" != 0 ]; then  # root writes anywhere
    mkdir locked
    chmod a-w locked
    run locked_output 2 'crossword: locked/class.csv: нет прав на запись в каталог' --report lab -o locked/class.csv
fi
case_name=help
grep -q -- '--report ПАПКА -o ОТЧЁТ.csv|ОТЧЁТ.pdf' <<<"$("$program" --help)" || fail "--help has no --report"

[ "$failures" -eq 0 ] && echo ok
