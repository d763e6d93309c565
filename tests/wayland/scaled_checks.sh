# The checks of the crossword scaled to an output of width x height, for the
# Wayland tests: source it after program_driver.sh, with
#   width, height  the output's size;  probe  image_probe;  shot  the picture
#   screenshot     a function that takes what the output shows into $shot
#   seat           a function that runs xdotool where its input reaches the program
# then start `crossword --touch` (program_pid) and run play_scaled.

# Where a point of the 1024 x 768 window lands on the output: the window is
# scaled by the factor, and the form centred in what the output holds of it.
read -r factor logical_width logical_height < <(awk -v w="$width" -v h="$height" 'BEGIN {
    f = w / 1024 < h / 768 ? w / 1024 : h / 768
    printf "%.6f %d %d\n", f, int(w / f + 0.5), int(h / f + 0.5) }')
on_output() {  # X Y in the 1024 x 768 window
    awk -v f="$factor" -v lw="$logical_width" -v lh="$logical_height" -v x="$1" -v y="$2" 'BEGIN {
        printf "%d %d\n", f * (int((lw - 1020) / 2) - 2 + x), f * (int((lh - 764) / 2) - 2 + y) }'
}

pixel() { "$probe" "$shot" --pixel "$@"; }
click_at() {  # X Y in the 1024 x 768 window
    local at
    read -r -a at < <(on_output "$1" "$2")
    seat mousemove "${at[0]}" "${at[1]}" click 1
}
yellow='250 250 170'
# Cell n of row 1 stands at (347 + 31 (n - 1), 149) in the form, 30 wide.
cell_centre() { on_output $((2 + 347 + 31 * ($1 - 1) + 15 + 6)) $((2 + 149 + 13)); }
cell_is_current() {  # n: drawn in the current cell's colour
    local at
    screenshot || return 1
    read -r -a at < <(cell_centre "$1")
    [ "$(pixel "${at[0]}" "${at[1]}")" = "$yellow" ]
}
cell_has_letter() {  # n: dark pixels inside its border
    local from to
    read -r -a from < <(on_output $((2 + 347 + 31 * ($1 - 1) + 4)) $((2 + 149 + 5)))
    read -r -a to < <(on_output $((2 + 347 + 31 * ($1 - 1) + 26)) $((2 + 149 + 22)))
    [ "$("$probe" "$shot" --dark "${from[0]}" "${from[1]}" $((to[0] - from[0])) $((to[1] - from[1])))" -gt 0 ]
}
shows_letter_in() { screenshot && cell_has_letter "$1"; }
# The pixels of another colour than the margin's span the form centred; those
# of the rectangle X Y W H, if given, left out (the pointer where it rests).
margin_all_round() {
    local expected_left expected_top
    screenshot || return 1
    read -r left top right bottom < <("$probe" "$shot" --bounds 32 32 32 "$@")
    read -r expected_left expected_top < <(on_output 2 2)
    near "$left" "$expected_left" && near "$top" "$expected_top" &&
        near "$left" $((width - 1 - right)) && near "$top" $((height - 1 - bottom))
}
# Within 3 output pixels: two of the window's, where rounding to the scale
# leaves the two margins a pixel or two apart.
near() { (($1 - $2 <= 3 && $2 - $1 <= 3)); }

# The design centred in the margin; a click on cell 3, the pad's «а», a
# typed «а»; Escape ends the program with status 0.
play_scaled() {
    if eventually margin_all_round; then
        # The form's own field and picture are drawn, up to its bottom-right corner.
        read -r -a corner < <(on_output 1010 756)
        [ "$(pixel "${corner[@]}")" != "255 255 255" ] || fail "the form's bottom-right corner is white"
    else
        fail "the non-margin pixels span ${left:-?} ${top:-?} ${right:-?} ${bottom:-?}," \
            "not the form centred from $(on_output 2 2)"
    fi

    click_at $((2 + 347 + 31 * 2 + 15)) $((2 + 149 + 13))
    eventually cell_is_current 3 || fail "a click on cell 3 did not make it the current cell"
    # The pad's «а»: its first key, 21 px into the pad at (4, 675) in the form, 40 px square.
    click_at $((2 + 4 + 21 + 20)) $((2 + 675 + 3 + 20))
    eventually cell_is_current 4 || fail "the pad's «а» did not move the cursor on to cell 4"
    cell_has_letter 3 || fail "the pad's «а» typed nothing into cell 3"
    seat key Cyrillic_a
    eventually shows_letter_in 4 || fail "the typed «а» is not in cell 4"

    seat key Escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
}
