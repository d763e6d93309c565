#!/usr/bin/env bash
# `crossword --html`, the crossword as one web page, with no display:
#   html_test.sh PROGRAM
# The page written, a file with mistakes refused with --check's messages and
# no page, the files it cannot read or write, and its command line. The page
# played in a browser: tests/web/browser_test.py.
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

failures=0
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

# run NAME STATUS STDERR-PATTERN ARGUMENTS...
run() {
    case_name=$1
    local status=$2 err_pattern=$3
    shift 3
    timeout 60 "$program" "$@" >out 2>err
    local got=$?
    [ "$got" = "$status" ] || fail "exit status $got, expected $status; stderr: $(cat err)"
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    [[ $(cat err) == $err_pattern ]] || fail "stderr is '$(cat err)', expected '$err_pattern'"
}

# A build without Emscripten says so in one line, and that is all it can do.
"$program" --html -o page.html 2>err
if [ $? = 2 ] && grep -q 'эта сборка программы не умеет записывать веб-страницы' err; then
    case_name=without_web_pages
    [ "$(wc -l <err)" = 1 ] || fail "more than one line: $(cat err)"
    [ ! -e page.html ] || fail "a page was written"
    echo "ok (this build writes no web pages)"
    [ "$failures" -eq 0 ]
    exit
fi

printf 'title: Урок\ncredit: 5 «А»\n1. [к]от | Зверь.\n' >good.crossword
printf 'title: Урок\n1. кот | Зверь.\n3. [п]ёс | Друг.\n' >bad.crossword
printf 'title: Урок\n1. [к]от | %s\n' "$(printf 'очень длинное описание %.0s' {1..8})" >long.crossword

# page NAME FILE: FILE is one whole page of the crossword.
page() {
    case_name=$1
    [ "$(head -c 15 "$2")" = '<!DOCTYPE html>' ] || fail "not a page: $(head -c 60 "$2")"
    tail -c 8 "$2" | grep -q '</html>' || fail "the page is cut short"
    [ "$(stat -c %s "$2")" -le $((1024 * 1024)) ] || fail "larger than 1 MB: $(stat -c %s "$2")"
    grep -q 'Content-Security-Policy" content="default-src '"'none'" "$2" || fail "no policy that refuses the network"
}

run built_in 0 '' --html -o zelmarit.html
page built_in zelmarit.html
grep -q '<title>Кроссворд &quot;  Зелмарит&quot;</title>' zelmarit.html || fail "the built-in crossword's title"

run good 0 '' --html good.crossword -o урок.html
page good урок.html
grep -q '<title>Урок</title>' урок.html || fail "the file's title"
grep -q 'Зверь' урок.html && fail "the clue is readable in the page's source"

# Mistakes: --check's messages word for word, status 1, no page, and a page
# already there left as it was.
for bad in bad long; do
    "$program" --check $bad.crossword 2>expected
    [ -s expected ] || fail "--check found nothing in $bad.crossword"
    run "${bad}_file" 1 '*' --html $bad.crossword -o $bad.html
    cmp -s expected err || fail "not --check's messages: $(cat err)"
    [ ! -e $bad.html ] || fail "a page was written"
    cp урок.html kept.html
    run "${bad}_file_over_a_page" 1 '*' --html $bad.crossword -o kept.html
    cmp -s expected err || fail "not --check's messages: $(cat err)"
    cmp -s урок.html kept.html || fail "the page there was changed"
    [ -z "$(find . -name '.*' -newer kept.html)" ] || fail "a temporary file was left: $(ls -A)"
done

run missing 2 'crossword: nothing.crossword: нет такого файла' --html nothing.crossword -o x.html
run into_missing_folder 2 'crossword: no/such/x.html: *' --html good.crossword -o no/such/x.html
run over_its_own_file 2 'crossword: good.crossword: это сам файл кроссворда: страница записывается в другой файл' \
    --html good.crossword -o good.crossword
grep -q '^title: Урок$' good.crossword || fail "the crossword file was changed"

# To standard output, into a pipe.
case_name=stdout
"$program" --html good.crossword -o - 2>err | cat >piped.html
[ -s piped.html ] && page stdout piped.html
grep -q '<title>Урок</title>' piped.html || fail "the page did not come through the pipe; stderr: $(cat err)"

run without_output 2 'crossword: для «--html» нужно имя страницы: -o СТРАНИЦА.html*' --html good.crossword
run twice 2 'crossword: «--html» указан дважды*' --html --html -o a.html
run with_print 2 'crossword: «--html» и «--print» вместе не указываются*' --html --print -o a.html
run with_check 2 'crossword: «--html» и «--check» вместе не указываются*' --html --check good.crossword -o a.html
run with_edit 2 'crossword: «--html» и «--edit» вместе не указываются*' --edit --html -o a.html
run with_example 2 'crossword: «--html» и «--example» вместе не указываются*' --html --example -o a.html
run with_touch 2 'crossword: «--touch» — только для игры*' --html --touch -o a.html
run empty_output 2 'crossword: пустое имя страницы*' --html -o ''
run two_files 2 'crossword: лишний аргумент «bad.crossword»*' --html good.crossword bad.crossword -o a.html
run help 0 '' --help
grep -q -- '--html \[ФАЙЛ\] -o СТРАНИЦА.html' out || fail "--help names --html"

[ "$failures" -eq 0 ] && echo ok
