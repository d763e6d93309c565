#!/usr/bin/env bash
# Goes through the files the sanitizers wrote to the folder $1 (log_path):
#   check_reports.sh FOLDER SYMBOLIZER-PACKAGE
# An error, a leak or undefined behaviour is a report: it is shown and fails
# (exit 1). A runtime's warning about its own set-up is shown and passes,
# unless it is about the symbolizer, without which the reports lack the
# function names the leak suppressions match: then it fails, saying which
# package to install.
set -uo pipefail
folder=$1 package=$2

reports=() warnings=()
for file in "$folder"/*; do
    [ -e "$file" ] || continue
    if grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:|^SUMMARY: ' "$file"; then
        reports+=("$file")
    else
        warnings+=("$file")
    fi
done

if [ ${#warnings[@]} -gt 0 ]; then
    echo "test: sanitizer runtime warnings (not reports):"
    cat "${warnings[@]}"
fi
if [ ${#reports[@]} -gt 0 ]; then
    echo "test: sanitizer reports:" >&2
    cat "${reports[@]}" >&2
fi
if cat /dev/null "${reports[@]}" "${warnings[@]}" | grep -q 'WARNING: .*symbolizer'; then
    echo "test: sanitizers: the symbolizer failed, so the reports are incomplete: install the package $package" >&2
    exit 1
fi
if [ ${#reports[@]} -gt 0 ]; then
    echo "test: sanitizers: processes with reports: ${#reports[@]}" >&2
    exit 1
fi
exit 0
