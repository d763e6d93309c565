#!/usr/bin/env bash
# check_reports.sh tells the sanitizers' reports, which fail the stage, from
# their runtimes' warnings, which pass, and stops on a failing symbolizer.
set -uo pipefail
check=$(dirname "$0")/check_reports.sh
folder=$(mktemp -d "${TMPDIR:-/tmp}/check-reports.XXXXXX")
trap 'rm -rf "$folder"' EXIT
failures=0

asan='=================================================================
==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010 at pc 0x55d0 bp 0x7ffc sp 0x7ffc
READ of size 4 at 0x602000000010 thread T0
    #0 0x55d0 in crossword::Game::Hint() crossword/game.cpp:42:9
SUMMARY: AddressSanitizer: heap-use-after-free crossword/game.cpp:42:9 in crossword::Game::Hint()'
leak='==4243==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 24 byte(s) in 1 object(s) allocated from:
    #0 0x4a10 in operator new(unsigned long)
SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).'
ubsan="crossword/board_layout.cpp:17:9: runtime error: signed integer overflow: 2147483647 + 1 cannot be represented in type 'int'"
setup_warning="==4244==WARNING: ASan doesn't fully support makecontext/swapcontext functions and may produce false positives in some cases!"
no_symbolizer='==23426==WARNING: invalid path to external symbolizer!
==23426==WARNING: Failed to use and restart external symbolizer!'

# name | files, one text each, as "VARIABLE VARIABLE..." | exit status | a text the output must hold
cases=(
    "no files||0|"
    "an ASan error|asan|1|heap-use-after-free on address"
    "a leak|leak|1|detected memory leaks"
    "undefined behaviour without a summary|ubsan|1|signed integer overflow"
    "a set-up warning alone|setup_warning|0|makecontext/swapcontext"
    "a set-up warning beside a leak|setup_warning leak|1|processes with reports: 1"
    "a failing symbolizer|no_symbolizer|1|install the package llvm-14"
    "a failing symbolizer beside an error|no_symbolizer asan|1|install the package llvm-14"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name files want_status want_text <<<"$entry"
    rm -rf "${folder:?}"/*
    i=0
    for text in $files; do
        i=$((i + 1))
        printf '%s\n' "${!text}" >"$folder/report.$((4240 + i))"
    done
    output=$("$check" "$folder" llvm-14 2>&1)
    status=$?
    if [ "$status" -ne "$want_status" ]; then
        echo "FAIL: $name: exit status $status, not $want_status; output:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    elif ! grep -qF -- "$want_text" <<<"$output"; then
        echo "FAIL: $name: the output does not say '$want_text':" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ]
