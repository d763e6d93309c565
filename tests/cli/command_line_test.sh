#!/usr/bin/env bash
# The program's command line, run with no display at all:
#   command_line_test.sh PROGRAM
# Exit statuses, what goes to stdout and stderr, --check of good and bad
# files, the --example round trip and --print's command line (its PDFs:
# print_test.sh).
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

failures=0
as_user=()  # a command that runs the program as another user
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

# run NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENTS...: the program's
# exit status must be STATUS and its outputs match the (bash) patterns.
run() {
    case_name=$1
    local status=$2 out_pattern=$3 err_pattern=$4
    shift 4
    # A program that waits (on a FIFO, say) fails instead of hanging the test.
    timeout 20 "${as_user[@]}" "$program" "$@" >out 2>err
    local got=$?
    [ "$got" = "$status" ] || fail "exit status $got, expected $status; stderr: $(cat err)"
    # shellcheck disable=SC2053  # the patterns are globs on purpose
    [[ $(cat out) == $out_pattern ]] || fail "stdout is '$(cat out)', expected '$out_pattern'"
    [[ $(cat err) == $err_pattern ]] || fail "stderr is '$(cat err)', expected '$err_pattern'"
}

long_clue=$(printf 'очень длинное описание %.0s' {1..8})
printf 'title: Урок\n1. [к]от | Зверь.\n' >good.crossword
printf '\xEF\xBB\xBFtitle: Урок\r\n\r\n2. ко[т] | Зверь.\r\n' >crlf.crossword
printf 'title: Урок\n1. кот | Зверь.\n3. [п]ёс | Друг.\n2. [а] | Буква.\n' >bad.crossword
printf 'title: Урок\n1. [к]от | %s\n' "$long_clue" >long.crossword
printf 'title: \xCA\xF0\xEE\xF1\xF1\xE2\xEE\xF0\xE4\n' >cp1251.crossword
mkdir folder.crossword

run check_good 0 'good.crossword: ключевое слово «к», строк: 1, клеток: 3' '' --check good.crossword
run check_equals_form 0 'good.crossword: *' '' --check=good.crossword
run check_bom_and_crlf 0 'crlf.crossword: ключевое слово «т», строк: 1, клеток: 3' '' --check crlf.crossword
run check_bad 1 '' 'bad.crossword:2: в ответе «кот» нет буквы в квадратных скобках*
bad.crossword:3: в ответе «\[п\]ёс» 2-й знак — буква «ё»*
bad.crossword:4: строка 2 после строки 3*' --check bad.crossword
run check_long_clue 1 '' 'long.crossword:2: описание не помещается в строку*' --check long.crossword
run check_long_clue_in_letters 1 '' 'long.crossword:2: *: сократите его примерно на [0-9]* букв*' --check long.crossword
run check_not_utf8 1 '' 'cp1251.crossword:1: файл не в кодировке UTF-8, а в Windows-1251*Кодировка: UTF-8*' \
    --check cp1251.crossword
run check_missing 2 '' 'crossword: nothing.crossword: нет такого файла' --check nothing.crossword
run check_folder 2 '' 'crossword: folder.crossword: это каталог, а не файл' --check folder.crossword

# A character the window's fonts cannot draw is a warning, once per text, and
# the file still passes; with mistakes, the warnings come after them.
printf 'title: Урок\n1. [к]от | Зверь 😀, ещё раз 😀.\n' >emoji.crossword
printf 'title: Урок 😀\n1. кот | Зверь.\n' >emoji_and_mistake.crossword
run check_emoji_warns_once_and_passes 0 'emoji.crossword: ключевое слово «к», строк: 1, клеток: 3' \
    'emoji.crossword:2: предупреждение: символ U+1F600 не виден в шрифтах программы' --check emoji.crossword
run check_mistakes_before_warnings 1 '' 'emoji_and_mistake.crossword:2: в ответе «кот» нет буквы*
emoji_and_mistake.crossword:1: предупреждение: символ U+1F600 не виден в шрифтах программы' \
    --check emoji_and_mistake.crossword

# Files that cannot be read: only a regular file is read, and nothing waits
# (a FIFO without a writer would block a plain open).
mkfifo pipe.crossword
truncate -s $((1024 * 1024 + 1)) big.crossword
run check_fifo 2 '' 'crossword: pipe.crossword: это канал (FIFO), а не файл' --check pipe.crossword
run play_fifo 2 '' 'crossword: pipe.crossword: это канал (FIFO), а не файл' pipe.crossword
run check_device 2 '' 'crossword: /dev/zero: это устройство, а не файл' --check /dev/zero
run play_device 2 '' 'crossword: /dev/zero: это устройство, а не файл' /dev/zero
run check_too_big 2 '' 'crossword: big.crossword: файл больше 1 МБ: это не файл кроссворда' --check big.crossword
run play_too_big 2 '' 'crossword: big.crossword: файл больше 1 МБ: это не файл кроссворда' big.crossword
run check_control_characters_in_a_name 2 '' 'crossword: a<U+001B>[2Jb: нет такого файла' --check $'a\e[2Jb'
# Root reads any file: as root, the check runs as nobody.
secret_dir=$(mktemp -d)
chmod 755 "$secret_dir"
cp good.crossword "$secret_dir/secret.crossword"
chmod 000 "$secret_dir/secret.crossword"
if [ "$(id -u)" != 0 ]; then
    run check_no_permission 2 '' "crossword: $secret_dir/secret.crossword: нет прав на чтение" \
        --check "$secret_dir/secret.crossword"
elif command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    run check_no_permission 2 '' "crossword: $secret_dir/secret.crossword: нет прав на чтение" \
        --check "$secret_dir/secret.crossword"
    as_user=()
else
    echo "skipped check_no_permission: running as root without setpriv"
fi
rm -rf "$secret_dir"
run check_without_file 2 '' 'crossword: после «--check» нужно имя файла*' --check
run check_two_files 2 '' 'crossword: лишний аргумент «bad.crossword»*' --check good.crossword bad.crossword
run play_missing 2 '' 'crossword: nothing.crossword: нет такого файла' nothing.crossword
run unknown_option 2 '' 'crossword: неизвестный параметр «--colour»
Подробнее: crossword --help' --colour
run qt_option 2 '' 'crossword: неизвестный параметр «-platform»*' -platform offscreen
run example_with_file 2 '' 'crossword: «--example» не принимает файла*' --example good.crossword
run print_without_output 2 '' 'crossword: для «--print» нужно имя PDF-файла: -o ЛИСТ.pdf*' --print good.crossword
run output_without_print 2 '' 'crossword: «-o» задаёт файл для «--print», «--html» или «--make»*' good.crossword -o sheet.pdf
run output_without_name 2 '' 'crossword: после «-o» нужно имя файла*' --print -o
run output_twice 2 '' 'crossword: имя файла для «-o» указано дважды*' --print -o a.pdf --output=b.pdf
run print_with_check 2 '' 'crossword: «--print» и «--check» вместе не указываются*' --print --check good.crossword -o a.pdf
run print_with_example 2 '' 'crossword: «--print» и «--example» вместе не указываются*' --print --example -o a.pdf
run print_two_files 2 '' 'crossword: лишний аргумент «bad.crossword»*' --print good.crossword bad.crossword -o a.pdf
run edit_with_check 2 '' 'crossword: «--edit» и «--check» вместе не указываются*' --edit --check good.crossword
run edit_with_print 2 '' 'crossword: «--edit» и «--print» вместе не указываются*' --edit --print -o a.pdf
run edit_with_example 2 '' 'crossword: «--edit» и «--example» вместе не указываются*' --example --edit
run edit_twice 2 '' 'crossword: «--edit» указан дважды*' --edit --edit good.crossword
run edit_two_files 2 '' 'crossword: лишний аргумент «bad.crossword»*' --edit good.crossword bad.crossword
# The maker is a window too: without a display it says so in one line.
run edit_without_display 1 '' 'crossword: нет доступа к экрану: переменная DISPLAY не задана;*' --edit good.crossword
# The maker is a module beside the program or in the package's place for it:
# a program without it says so, and the game still plays what it can.
mkdir alone && cp "$program" alone/crossword
program_in_place=$program program=$PWD/alone/crossword
run edit_without_module 1 '' 'crossword: конструктор кроссвордов не запускается: нет файла /*/crossword-maker.so — переустановите пакет crossword-zelmarit' --edit good.crossword
echo 'not a library' >alone/crossword-maker.so
run edit_damaged_module 1 '' 'crossword: конструктор кроссвордов не запускается: */alone/crossword-maker.so: * — переустановите пакет crossword-zelmarit' --edit good.crossword
run check_without_module 0 'good.crossword: ключевое слово «к», строк: 1, клеток: 3' '' --check good.crossword
program=$program_in_place
run help 0 'Использование: crossword \[ФАЙЛ\]*--edit \[ФАЙЛ\]*--check ФАЙЛ*--print \[ФАЙЛ\] -o ЛИСТ.pdf*--example*--version*' '' --help
run help_wins 0 'Использование:*' '' --check good.crossword --help
run version 0 'crossword 1.*' '' --version
run help_touch 0 '*--touch*интерактивной доске*--no-touch*' '' --help
run touch_and_no_touch 2 '' 'crossword: «--touch» и «--no-touch» вместе*' --touch --no-touch good.crossword
run touch_with_check 2 '' 'crossword: «--touch» — только для игры*' --touch --check good.crossword
run no_touch_with_example 2 '' 'crossword: «--no-touch» — только для игры*' --example --no-touch
run touch_missing_file 2 '' 'crossword: nothing.crossword: нет такого файла' --touch nothing.crossword
run help_results 0 '*crossword --results ПАПКА \[ФАЙЛ\]*--results ПАПКА*lab.conf*' '' --help
run results_without_folder 2 '' 'crossword: после «--results» нужна папка для результатов*' --results
run results_empty 2 '' 'crossword: пустое имя папки для результатов*' --results= good.crossword
run results_twice 2 '' 'crossword: «--results» указан дважды*' --results a --results=b good.crossword
run results_with_check 2 '' 'crossword: «--results» — только для игры*' --results a --check good.crossword
run results_with_edit 2 '' 'crossword: «--results» — только для игры*' --edit --results=a
run results_without_display 1 '' 'crossword: нет доступа к экрану: переменная DISPLAY не задана;*' --results . good.crossword
# The file after --check is a file, whatever it looks like.
cp good.crossword ./-x.crossword
run option_like_file 0 '-x.crossword: ключевое слово «к»*' '' --check -x.crossword
# "--" ends the options.
run check_after_end_of_options 0 '-x.crossword: ключевое слово «к»*' '' --check -- -x.crossword
run check_without_file_after_end_of_options 2 '' 'crossword: после «--check» нужно имя файла*' --check --
run play_after_end_of_options 2 '' 'crossword: -nothing.crossword: нет такого файла' -- -nothing.crossword

# --make: the crossword of a topic's word list, each row a word holding its
# keyword letter, with the list's clue; a letter no word holds is named and
# nothing is written.
printf 'линза — прозрачное тело\r\nпризма: стеклянное тело с гранями\r\nлуч\tпучок света\r\nочки;для глаз\r\nфокус | точка, где сходятся лучи\r\nзеркало\r\n' >optics.txt
# «луч — пучок света», «свет — лучи» in Windows-1251
printf '\xEB\xF3\xF7 \x97 \xEF\xF3\xF7\xEE\xEA \xF1\xE2\xE5\xF2\xE0\n\xF1\xE2\xE5\xF2 \x97 \xEB\xF3\xF7\xE8\n' >cp1251.txt
head -c 3000 /dev/urandom >binary.txt
run make_writes_the_rows 0 'made.crossword: ключевое слово «лиса», строк: 4' '' \
    --make Лиса optics.txt -o made.crossword --title 'Оптика' --credit '8 класс'
run make_checks_as_made 0 'made.crossword: ключевое слово «лиса», строк: 4, клеток: *' '' --check made.crossword
grep -q '^title: Оптика$' made.crossword && grep -q '^credit: 8 класс$' made.crossword &&
    grep -q '^3\. фоку\[с\] | точка, где сходятся лучи$' made.crossword ||
    { case_name=make_title_credit_and_clues; fail "$(cat made.crossword)"; }
run make_names_each_blocked_letter 1 '' 'optics.txt: строка 2 кроссворда: для буквы «ж» в списке нет слова — добавьте слово с «ж»
optics.txt: строка 4 кроссворда: для буквы «ж» в списке нет слова*' --make лжож optics.txt -o blocked.crossword
[ ! -e blocked.crossword ] || { case_name=make_blocked_writes_nothing; fail "a file was written"; }
run make_word_without_a_clue 1 '' 'optics.txt: строка 1 кроссворда: для буквы «е» в списке есть слово «зеркало», но без описания*' \
    --make е optics.txt -o blocked.crossword
run make_title_defaults_to_the_keyword 0 '*' '' --make ЛС cp1251.txt -o -
grep -q '^title: Лс$' out || { case_name=make_title_defaults_to_the_keyword; fail "$(cat out)"; }
run make_list_missing 2 '' 'crossword: nothing.txt: нет такого файла' --make луч nothing.txt -o a.crossword
run make_list_binary 2 '' 'crossword: binary.txt: файл не в кодировке UTF-8*' --make луч binary.txt -o a.crossword
run make_list_a_folder 2 '' 'crossword: folder.crossword: это каталог, а не файл' --make луч folder.crossword -o a.crossword
run make_bad_keyword 2 '' 'crossword: луч1: в ключевом слове 4-й знак*' --make луч1 optics.txt -o a.crossword
run make_keyword_too_long 2 '' 'crossword: *: в ключевом слове больше 10 букв*' --make абвгдежзийк optics.txt -o a.crossword
run make_without_output 2 '' 'crossword: для «--make» нужно имя файла кроссворда*' --make луч optics.txt
run make_without_list 2 '' 'crossword: после «--make» нужны ключевое слово и файл списка слов*' --make луч
run make_over_its_list 2 '' 'crossword: optics.txt: это сам список слов*' --make луч optics.txt -o optics.txt
run title_without_make 2 '' 'crossword: «--title» — только для «--make»*' --title Урок good.crossword
run make_with_check 2 '' 'crossword: «--make» и «--check» вместе не указываются*' --make луч optics.txt --check good.crossword
[ "$(head -c 5 optics.txt)" = "$(printf '\xd0\xbb\xd0\xb8\xd0')" ] || { case_name=make_list_kept; fail "the list changed"; }

# The example reads back as the built-in crossword.
run example 0 '*title: Кроссворд "  Зелмарит"*10. высот\[а\] | Отрезок в треугольнике.' '' --example
cp out example.crossword
run example_round_trip 0 'example.crossword: ключевое слово «гипотенуза», строк: 10, клеток: 73' '' \
    --check example.crossword

# Output that cannot be written is a failure, not success, and not the
# status of a file with mistakes.
if [ -w /dev/full ]; then
    for option in --example --help --version "--check example.crossword"; do
        case_name="$option to a full disk"
        # shellcheck disable=SC2086  # the option and its file are two words
        "$program" $option >/dev/full 2>err
        status=$?
        [ "$status" = 2 ] || fail "exit status $status writing to /dev/full, expected 2"
        grep -q 'не удалось вывести результат' err || fail "stderr says: $(cat err)"
    done
fi

[ "$failures" -eq 0 ] && echo ok
