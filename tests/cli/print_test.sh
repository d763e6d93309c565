#!/usr/bin/env bash
# crossword --print with no display, its PDFs read back with poppler's tools:
#   print_test.sh PROGRAM BOARDS_DIR
# For each board of a table: two A4 pages and the crossword's title, every
# font embedded, the worksheet's task, its clues and numbers and no letter on
# its board nor in the keyword's boxes, the answer key's letters, answers and
# the keyword in its boxes, nothing in the margins. Then the files it must
# refuse, and outputs it cannot write.
# With WORKSHEET_REVIEW_DIR set, the pages are left there as pictures.
set -uo pipefail
program=$1
boards=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8  # Cyrillic capitals and lowercase for the shell's ${x^^}
for tool in pdfinfo pdffonts pdftotext pdftoppm; do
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

# A4 in points, as pdftotext gives the words' boxes, and the sheet's margins:
# text keeps 15 mm from every edge, a wide board 5 mm from the sides.
mm=2.8346457
page_width=595.28
page_height=841.89

# The crossword file's title, and its rows as "NUMBER<TAB>ANSWER<TAB>CLUE"
# with the answer's brackets taken out.
title_of() { sed -n 's/^[[:space:]]*title:[[:space:]]*//p' "$1" | sed 's/[[:space:]]*$//'; }
rows_of() {
    sed -n 's/^[[:space:]]*\([0-9][0-9]*\)\.[[:space:]]*\([^|]*[^|[:space:]]\)[[:space:]]*|[[:space:]]*\(.*[^[:space:]]\)[[:space:]]*$/\1\t\2\t\3/p' \
        "$1" | tr -d '[]'
}

# The words of page $2 of PDF $1, one a line: xMin yMin xMax yMax text.
words() {
    pdftotext -f "$2" -l "$2" -bbox "$1" - |
        sed -n 's|.*<word xMin="\([^"]*\)" yMin="\([^"]*\)" xMax="\([^"]*\)" yMax="\([^"]*\)">\(.*\)</word>.*|\1 \2 \3 \4 \5|p' |
        sed -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e "s/&apos;/'/g" -e 's/&amp;/\&/g'
}

# Words of the list on stdin outside the box LEFT TOP RIGHT BOTTOM (mm).
outside() {
    awk -v mm="$mm" -v l="$1" -v t="$2" -v r="$3" -v b="$4" '
        $1 < l * mm - 0.01 || $2 < t * mm - 0.5 || $3 > r * mm + 0.01 || $4 > b * mm + 0.5'
}

# Whether the word is one capital letter: lowercasing changes it.
capital() { [ ${#1} -eq 1 ] && [ "$1" != "${1,,}" ]; }

# How many pixels of page $2 of PDF $1 are not white in the margins that
# nothing may enter: 4 mm at the sides, 14 mm at the top and bottom.
ink_in_margins() {
    pdftoppm -f "$2" -l "$2" -r 25.4 -gray "$1" ink || return 1  # one pixel a millimetre
    local picture
    picture=$(ls ink*.pgm) || return 1
    local header width height
    header=$(head -c 20 "$picture" | head -n 3 | tr '\n' ' ')
    read -r _ width height _ <<<"$header"
    od -An -v -tu1 -j "$(head -n 3 "$picture" | wc -c)" "$picture" |
        awk -v w="$width" -v h="$height" '
            { for (i = 1; i <= NF; i++) { x = n % w; y = int(n / w); n++
                if ((x < 4 || x >= w - 4 || y < 14 || y >= h - 14) && $i < 250) ink++ } }
            END { print ink + 0 }'
    rm -f "$picture"
}

# check_sheet NAME CROSSWORD_FILE ARGUMENTS...: crossword --print ARGUMENTS
# -o NAME.pdf, checked against the crossword's file.
check_sheet() {
    case_name=$1
    local data=$2
    shift 2
    local pdf=$case_name.pdf
    "$program" --print "$@" -o "$pdf" >out 2>err
    local status=$?
    [ "$status" = 0 ] || fail "exit status $status; stderr: $(cat err)"
    [ -s out ] || [ -s err ] && fail "said something: $(cat out err)"
    [ -f "$pdf" ] || { fail "no PDF"; return; }

    local info
    info=$(pdfinfo -f 1 -l 2 "$pdf")
    grep -qx 'Pages: *2' <<<"$info" || fail "not two pages: $(grep Pages <<<"$info")"
    [ "$(grep -c '^Page *[12] size:.*(A4)$' <<<"$info")" = 2 ] || fail "not A4: $(grep size <<<"$info")"
    local title
    title=$(title_of "$data")
    [ "$(sed -n 's/^Title: *//p' <<<"$info")" = "$title" ] || fail "title: $(grep Title <<<"$info")"

    # Every font embedded, with the map back to Unicode that text extraction needs.
    local fonts
    fonts=$(pdffonts "$pdf" | awk 'NR == 2 { n = split($0, dashes, " "); for (i = 1; i <= n; i++) {
                                       start[i] = pos + 1; pos += length(dashes[i]) + 1 } }
                                   NR > 2 { print $1, substr($0, start[4], 3), substr($0, start[6], 3) }')
    [ -n "$fonts" ] || fail "no fonts"
    if grep -v ' yes yes$' <<<"$fonts" | grep -q .; then fail "fonts not embedded or without Unicode: $fonts"; fi
    if grep -v 'Liberation' <<<"$fonts" | grep -q .; then fail "fonts other than the window's: $fonts"; fi

    local rows used_rows='' clue_rows='' answers='' keyword=''
    rows=$(rows_of "$data")
    while IFS=$'\t' read -r number answer clue; do
        used_rows+="$number "
        clue_rows+="$number. "
        answers+="${answer^^} "
    done <<<"$rows"
    keyword=$("$program" --check "$data" | sed -n 's/.*ключевое слово «\([^»]*\)».*/\1/p')

    # The worksheet: the task over the board, once; on the board between the
    # task and «Ключевое слово:» nothing but the rows' numbers, from the top down.
    words "$pdf" 1 >page1
    local task='Впишите ответы в строки. В выделенном столбце получится ключевое слово.'
    [ "$(pdftotext -f 1 -l 1 -raw "$pdf" - | tr '\n' ' ' | grep -o -F -- "$task" | wc -l)" = 1 ] ||
        fail "the task is not on the worksheet once"
    ! pdftotext -f 2 -l 2 "$pdf" - | grep -q -F 'Впишите' || fail "the task is on the answer key"
    local board_top board_bottom
    board_top=$(awk '$5 == "слово." { print $4 }' page1)
    board_bottom=$(awk '$5 == "Ключевое" { print $2 }' page1)
    [ -n "$board_top" ] && [ -n "$board_bottom" ] || { fail "no task or no «Ключевое слово:» on the worksheet"; return; }
    local on_board
    on_board=$(awk -v top="$board_top" -v bottom="$board_bottom" '$2 > top && $4 < bottom' page1 |
               sort -k2,2n -k1,1n | awk '{ printf "%s ", $5 }')
    [ "$on_board" = "$used_rows" ] || fail "the worksheet's board holds '$on_board', not the numbers '$used_rows'"
    # The keyword's boxes, on the label's line and above «по горизонтали»:
    # empty on the worksheet, each keyword letter in its own on the answer key.
    local spaced='' i
    for ((i = 0; i < ${#keyword}; i++)); do spaced+=" ${keyword:i:1}"; done
    words "$pdf" 2 >page2
    local page expected on_line
    for page in page1 page2; do
        expected="Ключевое слово:"
        [ "$page" = page2 ] && expected+="${spaced^^}"
        on_line=$(awk 'NR == FNR { if ($5 == "Ключевое") { top = $2 - 8; bottom = $4 + 8 }; next }
                       $2 >= top && $4 <= bottom' "$page" "$page" | sort -k1,1n | awk '{ printf "%s%s", sep, $5; sep = " " }')
        [ "$on_line" = "$expected" ] || fail "$page: the keyword's line reads '$on_line', expected '$expected'"
        awk '$5 == "Ключевое" { label = $4 } $5 == "горизонтали" { heading = $2 } END { exit !(label < heading) }' \
            "$page" || fail "$page: «Ключевое слово:» is not above «по горизонтали»"
    done
    local listed
    listed=$(awk -v bottom="$board_bottom" '$2 >= bottom && $5 ~ /^[0-9]+\.$/ { printf "%s ", $5 }' page1)
    [ "$listed" = "$clue_rows" ] || fail "clue numbers '$listed', expected '$clue_rows'"
    # Each clue once, after its number, however its lines are broken.
    local text
    text=" $(pdftotext -f 1 -l 1 -raw "$pdf" - | tr '\n' ' ' | tr -s ' ') "
    while IFS=$'\t' read -r number answer clue; do
        local needle
        needle=" $number. $(tr -s ' ' <<<"$clue") "
        [ "$(grep -o -F -- "$needle" <<<"$text" | wc -l)" = 1 ] || fail "clue$needle is not on the worksheet once"
    done <<<"$rows"

    # The answer key: each row's letters in its cells as capitals, and the answers.
    local key_top
    key_top=$(awk '$5 == "Ключевое" { print $2 }' page2)
    local filled
    filled=$(awk -v bottom="$key_top" '$4 < bottom' page2 | sort -k2,2n -k1,1n | while read -r x0 y0 _ _ word; do
                 capital "$word" && echo "$y0 $word"
             done | awk '$1 != row { if (NR > 1) printf " "; row = $1 } { printf "%s", $2 } END { print " " }')
    [ "$filled" = "$answers" ] || fail "the answer key's cells read '$filled', expected '$answers'"
    while IFS=$'\t' read -r number answer clue; do
        grep -q " $answer\$" page2 || fail "the answer $answer is not on the answer key"
    done <<<"$rows"

    # The board may reach 5 mm from the sides, all other text stays 15 mm inside.
    local stray
    for page in page1 page2; do
        stray=$(outside 5 15 205 282 <"$page")
        [ -z "$stray" ] || fail "$page: words in the margins: $stray"
        stray=$(grep -v -E ' ([0-9]+|[^ ])$' "$page" | outside 15 15 195 282)
        [ -z "$stray" ] || fail "$page: text outside the text column: $stray"
    done
    local ink
    for page in 1 2; do
        ink=$(ink_in_margins "$pdf" "$page") || fail "pdftoppm cannot render page $page"
        [ "$ink" = 0 ] || fail "page $page: $ink pixels drawn in the margins"
    done
    pdftoppm -f 1 -l 1 -r 100 -png "$pdf" picture || fail "pdftoppm cannot render page 1"
    if [ -n "${WORKSHEET_REVIEW_DIR:-}" ]; then
        mkdir -p "$WORKSHEET_REVIEW_DIR"
        pdftoppm -r 100 -png "$pdf" "$WORKSHEET_REVIEW_DIR/$case_name"
    fi
}

"$program" --example >builtin.crossword
check_sheet builtin builtin.crossword
for board in gaps widest single-row; do
    check_sheet "$board" "$boards/$board.crossword" "$boards/$board.crossword"
done

# A title with a character the window's fonts lack but another font of the
# system has (DejaVu Sans has «✓», U+2713): the warning of --check, and the
# character on both pages, from that other font, embedded.
case_name=glyph_of_a_system_font
if [ -z "$(fc-list ':charset=2713' family)" ]; then
    echo "skipped $case_name: no font of this system has U+2713"
else
    printf 'title: Урок ✓\n1. [к]от | Зверь.\n' >check_mark.crossword
    "$program" --print check_mark.crossword -o check_mark.pdf >out 2>err
    status=$?
    [ "$status" = 0 ] || fail "exit status $status; stderr: $(cat err)"
    [ "$(cat err)" = 'check_mark.crossword:1: предупреждение: символ U+2713 не виден в шрифтах программы' ] ||
        fail "stderr: $(cat err)"
    for page in 1 2; do
        pdftotext -f $page -l $page check_mark.pdf - | grep -qxF 'Урок ✓' || fail "page $page has no title «Урок ✓»"
    done
    fonts=$(pdffonts check_mark.pdf | tail -n +3)
    grep -v Liberation <<<"$fonts" | grep -q ' yes ' || fail "no other font than Liberation embedded: $fonts"
fi

# A new PDF is as readable as any new file.
case_name=permissions
(umask 022 && "$program" --print -o mode.pdf)
[ "$(stat -c %a mode.pdf)" = 644 ] || fail "a new PDF has mode $(stat -c %a mode.pdf), not 644 under umask 022"

# refused NAME STATUS STDERR-PATTERN ARGUMENTS...: crossword --print
# ARGUMENTS, run through the command prefix[@], fails with STATUS and the
# (bash) pattern on stderr; sheet.pdf, there before, is left as it was, and
# nothing else is left in the folder.
prefix=()
refused() {
    case_name=$1
    local status=$2 err_pattern=$3
    shift 3
    printf 'an earlier sheet\n' >sheet.pdf
    local before
    before=$(ls -A)
    "${prefix[@]}" "$program" --print "$@" >out 2>err
    local got=$?
    [ "$got" = "$status" ] || fail "exit status $got, expected $status; stderr: $(cat err)"
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    [[ $(cat err) == $err_pattern ]] || fail "stderr is '$(cat err)', expected '$err_pattern'"
    [ ! -s out ] || fail "stdout: $(cat out)"
    [ "$(cat sheet.pdf)" = "an earlier sheet" ] || fail "sheet.pdf was changed"
    [ "$(ls -A)" = "$before" ] || fail "left in the folder: $(comm -13 <(echo "$before") <(ls -A))"
    rm -f sheet.pdf
}

long_clue=$(printf 'очень длинное описание %.0s' {1..8})
printf 'title: Урок\n1. кот | Зверь.\n3. [п]ёс | Друг.\n' >bad.crossword
printf 'title: Урок\n1. [к]от | %s\n' "$long_clue" >long.crossword
for bad in bad long; do
    # The same messages as --check, word for word.
    "$program" --check $bad.crossword 2>expected
    refused "${bad}_file" 1 "$(sed 's/[][*?\\]/\\&/g' expected)" $bad.crossword -o sheet.pdf
done
refused missing_file 2 'crossword: nothing.crossword: нет такого файла' nothing.crossword -o sheet.pdf
refused no_folder 2 'crossword: nowhere/sheet.pdf: нет такого каталога' -o nowhere/sheet.pdf
mkdir folder.pdf
refused folder 2 'crossword: folder.pdf: это каталог, а не файл' -o folder.pdf
# A pipe or a device is written to, never replaced by a file.
mkfifo pipe.pdf
refused pipe 2 'crossword: pipe.pdf: это не обычный файл' -o pipe.pdf
[ -p pipe.pdf ] || fail "the pipe was replaced"
cp "$boards/gaps.crossword" lesson.crossword
refused output_is_the_crossword 2 'crossword: ./lesson.crossword: это сам файл кроссворда*' \
    lesson.crossword -o ./lesson.crossword
cmp -s lesson.crossword "$boards/gaps.crossword" || fail "the crossword file was changed"
# A file too large for the disk (here, for the process's limit): the earlier
# sheet stays whole, and the part written is removed.
cat >limited <<'EOF'
#!/usr/bin/env bash
trap '' XFSZ
ulimit -f 8
exec "$@"
EOF
chmod +x limited
prefix=(./limited)
refused file_size_limit 2 'crossword: sheet.pdf: файл слишком велик' -o sheet.pdf
prefix=()
if [ "$(id -u)" != 0 ]; then  # root writes anywhere
    mkdir locked
    chmod a-w locked
    refused locked_folder 2 'crossword: locked/sheet.pdf: нет прав на запись в каталог' -o locked/sheet.pdf
fi

# A disk that fills up: a tmpfs of the test's own (unshare gives a mount
# namespace, as root or in a user namespace), with the earlier sheet on it
# and only so much room left; with room for the new sheet beside the old,
# it is written.
if unshare -rm true 2>/dev/null; then
    full_pdf=$(unshare -rm bash -c '
        program=$1
        mkdir disk && mount -t tmpfs -o size=256k tmpfs disk && cd disk || exit 99
        for free in 0 4 20 40 200; do
            printf "an earlier sheet\n" >sheet.pdf
            rm -f filler
            avail=$(( $(stat -f -c "%a * %S" .) ))
            [ $((avail / 1024)) -ge "$free" ] || { echo "$free: only $((avail / 1024)) KiB"; continue; }
            head -c $((avail - free * 1024)) /dev/zero >filler 2>/dev/null
            "$program" --print -o sheet.pdf 2>../err
            status=$?
            echo "$free: $status $(cat ../err) | $(head -c 5 sheet.pdf) | $(ls -A | tr "\n" " ")"
        done' - "$program" 2>&1)
    for free in 0 4 20; do
        case_name="full_disk_$free"
        expected="$free: 2 crossword: sheet.pdf: нет места на диске | an ea | filler sheet.pdf "
        grep -qxF "$expected" <<<"$full_pdf" || fail "expected '$expected' in: $full_pdf"
    done
    case_name=room_on_the_disk
    grep -qxF "200: 0  | %PDF- | filler sheet.pdf " <<<"$full_pdf" || fail "no PDF written: $full_pdf"
else
    echo "SKIP [full_disk]: no mount namespace here (unshare -rm)"
fi

# Standard output takes the PDF as a stream: appended to a log, into a pipe;
# a terminal is refused.
for output in - /dev/stdout; do
    case_name="stream_${output//\//_}"
    printf 'log line\n' >log
    "$program" --print -o "$output" >>log 2>err || fail "exit status $?: $(cat err)"
    [ "$(head -n 1 log)" = "log line" ] || fail "the log was replaced: $(head -c 20 log)"
    tail -n +2 log >streamed.pdf
    [ "$(pdfinfo streamed.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" = 2 ] || fail "no PDF of two pages after the log line"
    piped=$("$program" --print -o "$output" 2>err | pdfinfo - 2>&1 | sed -n 's/^Pages: *//p')
    [ "$piped" = 2 ] || fail "piped: $piped pages; stderr: $(cat err)"
done
case_name=stream_to_a_terminal
if command -v script >/dev/null; then
    script -qec "$program --print -o - 2>err" /dev/null >terminal
    [[ $(cat err) == "crossword: -: стандартный вывод — терминал, а PDF не текст"* ]] || fail "stderr: $(cat err)"
    ! grep -q '%PDF' terminal || fail "the PDF was written to the terminal"
fi
rm -f log streamed.pdf err terminal

[ "$failures" -eq 0 ] && echo ok
