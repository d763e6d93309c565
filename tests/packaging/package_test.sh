#!/usr/bin/env bash
# Checks of what the build tree installs and of the Debian package made from it.
#   package_test.sh install  BUILD_DIR STAGE    cmake --install into STAGE (DESTDIR), /usr
#   package_test.sh desktop  STAGE              the installed desktop entries (the game with
#                                               its actions, the maker), the menu that they make,
#                                               the default for crossword files, and the icon
#   package_test.sh menu_rules                  the menu's reading of entries (menu_listing), on
#                                               a table of made-up entries
#   package_test.sh metainfo STAGE              the installed AppStream metadata
#   package_test.sh mime     STAGE              the crossword files' MIME type and the examples,
#                                               checked and printed by the installed program
#   package_test.sh deb      BUILD_DIR DEB_DIR  cpack -G DEB into DEB_DIR
#   package_test.sh contents DEB_DIR VERSION    the package's files, control fields and changelog
#   package_test.sh lintian  DEB_DIR            lintian finds no error
#   package_test.sh configure SOURCE WORK_DIR   the package's build (scripts/package) is
#                                               configured without the tests' and benchmarks' tools
set -euo pipefail

app_id=crossword-zelmarit
component_id=org.example.crossword_zelmarit
program=crossword
mime_type=text/x-crossword-lesson
examples=(biologiya-rasteniya geografiya-materiki)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
    echo "ok"
}
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (run scripts/setup)" >&2; exit 1; }
    done
}

# Every file the package installs below /usr, with its mode.
expected_files=(
    "0755 bin/$program"
    "0644 ${MAKER_MODULE:?the place of the maker module below /usr}"
    "0644 share/applications/$app_id.desktop"
    "0644 share/applications/$app_id.maker.desktop"
    "0644 share/mime/packages/$app_id.xml"
    "0644 share/$app_id/examples/${examples[0]}.crossword"
    "0644 share/$app_id/examples/${examples[1]}.crossword"
    "0644 share/icons/hicolor/48x48/apps/$app_id.png"
    "0644 share/icons/hicolor/scalable/apps/$app_id.svg"
    "0644 share/metainfo/$component_id.metainfo.xml"
    "0644 share/man/man6/$program.6.gz"
    "0644 share/man/ru/man6/$program.6.gz"
    "0644 share/doc/$app_id/changelog.gz"
    "0644 share/doc/$app_id/copyright"
)

# Compares the sorted list "$1" (mode path, one a line) with expected_files.
check_file_list() {
    local what=$1 actual=$2 expected
    expected=$(printf '%s\n' "${expected_files[@]}" | sort -k2)
    if [ "$actual" != "$expected" ]; then
        fail "$what holds other files or modes than expected:"
        diff <(echo "$expected") <(echo "$actual") >&2 || true
    fi
}

install_tree() {
    local build=$1 stage=$2
    need cmake readelf
    rm -rf "$stage"
    DESTDIR=$stage cmake --install "$build" --prefix /usr --component crossword --strip >/dev/null
    check_file_list "the installed tree" \
        "$(cd "$stage/usr" && find . -type f -printf '%#m %P\n' | sort -k2)"
    # The program and its maker find their libraries where the system keeps
    # them: no run path.
    local runpath file
    for file in "bin/$program" "$MAKER_MODULE"; do
        runpath=$(readelf -d "$stage/usr/$file" | grep -E '\((RPATH|RUNPATH)\)' || true)
        [ -z "$runpath" ] || fail "the installed $file has a run path: $runpath"
    done
    local outside
    outside=$(find "$stage" -mindepth 1 -maxdepth 1 -not -name usr)
    [ -z "$outside" ] || fail "installed outside /usr: $outside"
    finish
}

# The value of KEY in the [Desktop Entry] group of file $1, or in group $3.
desktop_value() {
    awk -v key="$2" -v group="[${3:-Desktop Entry}]" '
        /^\[/ { in_entry = ($0 == group) }
        in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# desktop-file-validate accepts the entry $1 and says nothing of it: no
# error, no warning, no hint.
validate_entry() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate rejects ${1##*/}"
    [ -z "$report" ] || fail "desktop-file-validate reports: $report"
}

# The menu that the entries in directory $1 make on desktop $2 (GNOME, XFCE,
# ...): "CATEGORY DESKTOP-ID" for each place an entry is listed, sorted. As the
# menus read them: only applications, none Hidden (as if not installed) or
# NoDisplay, none that OnlyShowIn or NotShowIn keeps from this desktop; an
# entry is listed under each main category it names, under Other if it names
# none.
menu_listing() {
    local dir=$1 desktop=$2 entry
    for entry in "$dir"/*.desktop; do
        awk -v id="${entry##*/}" -v desktop="$desktop" '
            /^\[/ { in_entry = ($0 == "[Desktop Entry]"); next }
            !in_entry || !index($0, "=") { next }
            { key = substr($0, 1, index($0, "=") - 1); value[key] = substr($0, index($0, "=") + 1) }
            function has(list, item) { return index(";" list ";", ";" item ";") > 0 }
            END {
                if (value["Type"] != "Application" || value["Hidden"] == "true" || value["NoDisplay"] == "true") exit
                if ("OnlyShowIn" in value && !has(value["OnlyShowIn"], desktop)) exit
                if (has(value["NotShowIn"], desktop)) exit
                n = split("AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility", main, " ")
                listed = 0
                for (i = 1; i <= n; i++)
                    if (has(value["Categories"], main[i])) { print main[i], id; listed = 1 }
                if (!listed) print "Other", id
            }' "$entry"
    done | sort
}

# Each KEY=VALUE of the arguments after the first two holds in group $2 of entry $1.
expect_entry() {
    local entry=$1 group=$2 pair key value
    shift 2
    for pair in "$@"; do
        key=${pair%%=*}
        value=$(desktop_value "$entry" "$key" "$group")
        [ "$value" = "${pair#*=}" ] || fail "${entry##*/} [$group]: $key is '$value', expected '${pair#*=}'"
    done
}

# menu_listing on one made-up entry at a time: the lines of its [Desktop
# Entry] after its name (\n between them), the desktop, and the main
# categories it is listed under (comma-separated; none: not in the menu).
menu_rules() {
    local cases=(
        "Type=Application\nCategories=Education;|GNOME|Education"
        "Type=Application\nCategories=Education|GNOME|Education"
        "Type=Application\nCategories=Education;Game;|XFCE|Education,Game"
        "Type=Application\nCategories=Math;Geometry;|GNOME|Other"
        "Type=Application|GNOME|Other"
        "Type=Application\nCategories=Education;\nNoDisplay=true|GNOME|"
        "Type=Application\nCategories=Education;\nNoDisplay=false|GNOME|Education"
        "Type=Application\nCategories=Education;\nHidden=true|MATE|"
        "Type=Application\nCategories=Education;\nOnlyShowIn=KDE;|GNOME|"
        "Type=Application\nCategories=Education;\nOnlyShowIn=KDE;GNOME;|GNOME|Education"
        "Type=Application\nCategories=Education;\nNotShowIn=XFCE;|XFCE|"
        "Type=Application\nCategories=Education;\nNotShowIn=XFCE;|KDE|Education"
        "Type=Link\nURL=file:///tmp\nCategories=Education;|GNOME|"
        "Type=Application\nCategories=Education;\n[Desktop Action hide]\nNoDisplay=true|GNOME|Education"
    )
    local dir case body desktop expected listing
    dir=$(mktemp -d)
    for case in "${cases[@]}"; do
        IFS='|' read -r body desktop expected <<<"$case"
        printf '[Desktop Entry]\nName=Made up\n%b\n' "$body" >"$dir/made-up.desktop"
        expected=$(tr ',' '\n' <<<"$expected" | sed '/^$/d; s/$/ made-up.desktop/')
        listing=$(menu_listing "$dir" "$desktop")
        [ "$listing" = "$expected" ] || fail "$body on $desktop: listed as '$listing', expected '$expected'"
    done
    rm -rf "$dir"
    finish
}

desktop() {
    local stage=$1
    local applications=$stage/usr/share/applications
    local entry=$applications/$app_id.desktop
    local maker=$applications/$app_id.maker.desktop
    need desktop-file-validate file gio update-desktop-database update-mime-database
    [ -f "$entry" ] || { fail "no desktop entry at ${entry#"$stage"}"; finish; }
    [ -f "$maker" ] || { fail "no desktop entry at ${maker#"$stage"}"; finish; }
    local each
    for each in "$applications"/*.desktop; do
        validate_entry "$each"
    done

    expect_entry "$entry" "Desktop Entry" "Type=Application" "Exec=$program %f" "MimeType=$mime_type;" \
        "Terminal=false" "Categories=Education;" "Icon=$app_id" "Name[ru]=Кроссворд «Зелмарит»"
    local key
    for key in Name Comment "Comment[ru]"; do
        [ -n "$(desktop_value "$entry" "$key")" ] || fail "the entry has no $key"
    done
    # The menu's right-click and the docks offer the maker and the whiteboard.
    local action
    for action in create whiteboard; do
        [[ ";$(desktop_value "$entry" Actions)" == *";$action;"* ]] || fail "the entry's Actions lack '$action'"
        [ -n "$(desktop_value "$entry" Name "Desktop Action $action")" ] || fail "the action $action has no Name"
    done
    expect_entry "$entry" "Desktop Action create" "Name[ru]=Создать кроссворд" "Exec=$program --edit"
    expect_entry "$entry" "Desktop Action whiteboard" "Name[ru]=Играть на интерактивной доске" \
        "Exec=$program --touch %f"
    # The maker in the menu too (Xfce's shows no actions), and for a crossword
    # file's «Open with»: below the game's default 1 for KDE, and no window
    # class of its own, so a dock puts each crossword window under the game.
    expect_entry "$maker" "Desktop Entry" "Type=Application" "Exec=$program --edit %f" "MimeType=$mime_type;" \
        "Name=Crossword Maker" "Name[ru]=Конструктор кроссвордов" "Icon=$app_id" "Categories=Education;" \
        "NoDisplay=" "Hidden=" "InitialPreference=0" "StartupWMClass="
    expect_entry "$entry" "Desktop Entry" "InitialPreference=" "StartupWMClass=$program"

    # Each desktop's menu lists the game and the maker once, under Education.
    local desktop listing expected
    expected=$(printf 'Education %s\n' "$app_id.desktop" "$app_id.maker.desktop")
    for desktop in GNOME XFCE MATE KDE; do
        listing=$(menu_listing "$applications" "$desktop")
        [ "$listing" = "$expected" ] || fail "the menu of $desktop lists: $listing"
    done

    # A double-click opens the desktop's default, the game; «Open with» offers the maker.
    local data mime_report
    data=$(mktemp -d)
    mkdir -p "$data/share/mime/packages" "$data/config" "$data/bin"
    cp -r "$applications" "$data/share/"
    cp "$stage/usr/share/mime/packages/$app_id.xml" "$data/share/mime/packages/"
    update-mime-database "$data/share/mime" >/dev/null 2>&1
    update-desktop-database "$data/share/applications" 2>&1 || fail "update-desktop-database rejects the entries"
    ln -s "$(realpath "$stage/usr/bin/$program")" "$data/bin/$program"  # gio lists only entries whose program is on the PATH
    mime_report=$(PATH="$data/bin:$PATH" XDG_DATA_DIRS="$data/share" XDG_DATA_HOME="$data/none" \
        XDG_CONFIG_HOME="$data/config" XDG_CONFIG_DIRS="$data/config" gio mime "$mime_type" 2>&1)
    grep -q "^Default application for .*: $app_id.desktop\$" <<<"$mime_report" ||
        fail "the default for $mime_type is not the game: $mime_report"
    sed -n '/^Recommended applications:/,$p' <<<"$mime_report" | grep -q "^[[:space:]]*$app_id.maker.desktop\$" ||
        fail "the maker is not recommended for $mime_type: $mime_report"
    rm -rf "$data"

    # What the entries name must be there: the program on the PATH, the icon in the theme.
    local exec icon
    for each in "$entry" "$maker"; do
        exec=$(desktop_value "$each" Exec)
        [ -x "$stage/usr/bin/${exec%% *}" ] || fail "${each##*/}: Exec names '${exec%% *}', which is not installed in /usr/bin"
    done
    icon=$(desktop_value "$entry" Icon)
    local png=$stage/usr/share/icons/hicolor/48x48/apps/$icon.png
    local svg=$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg
    file -b "$png" | grep -q '^PNG image data, 48 x 48,' ||
        fail "the icon '$icon' is not a 48x48 PNG in hicolor/48x48/apps: $(file -b "$png")"
    file -b "$svg" | grep -q 'SVG' || fail "hicolor/scalable/apps/$icon.svg is no SVG: $(file -b "$svg")"
    finish
}

# "VERSION YYYY-MM-DD" for each entry of the Debian changelog on standard input, newest first.
changelog_releases() {
    local line version='' day
    while IFS= read -r line; do
        if [[ $line =~ ^[a-z0-9.+-]+\ \(([^\)]+)\) ]]; then
            version=${BASH_REMATCH[1]}
        elif [[ $line =~ ^\ --\ .*\>\ \ [A-Z][a-z]{2},\ ([0-9]{1,2}\ [A-Z][a-z]{2}\ [0-9]{4})\  ]]; then
            day=$(date -d "${BASH_REMATCH[1]}" +%F)
            echo "$version $day"
        fi
    done
}

# appstreamcli's report $2 on $1 holds no issue of any level: no error,
# warning, info or pedantic note.
expect_clean_report() {
    if grep -Eq '^[[:space:]]*[EWIP]: ' <<<"$2"; then
        fail "appstreamcli $1 reports:"
        echo "$2" >&2
    fi
}

metainfo() {
    local stage=$1
    local data=$stage/usr/share/metainfo/$component_id.metainfo.xml
    need appstreamcli xmllint
    [ -f "$data" ] || { fail "no AppStream metadata at ${data#"$stage"}"; finish; }

    local report
    report=$(appstreamcli validate --pedantic --no-net --explain "$data" 2>&1) ||
        fail "appstreamcli validate rejects the installed metadata"
    expect_clean_report validate "$report"
    # validate-tree also checks that the launchable desktop entry is installed.
    report=$(appstreamcli validate-tree --pedantic --no-net --explain "$stage" 2>&1) ||
        fail "appstreamcli validate-tree rejects the installed tree"
    expect_clean_report validate-tree "$report"

    local pair xpath value
    for pair in "/component/@type=desktop-application" "/component/id=$component_id" \
                "/component/metadata_license=CC0-1.0" "/component/project_license=MIT" \
                "/component/launchable[@type='desktop-id']=$app_id.desktop" \
                "count(/component/provides/id)=2" \
                "count(/component/provides/id[text()='$app_id'])=1" \
                "count(/component/provides/id[text()='$app_id.desktop'])=1" \
                "count(/component/categories/category)=1" "/component/categories/category=Education" \
                "/component/content_rating/@type=oars-1.1"; do
        xpath=${pair%=*}
        value=$(xmllint --xpath "string($xpath)" "$data")
        [ "$value" = "${pair##*=}" ] || fail "$xpath is '$value', expected '${pair##*=}'"
    done
    for xpath in "/component/summary[not(@xml:lang)]" "/component/summary[@xml:lang='ru']" \
                 "/component/description/p[not(@xml:lang)]" "/component/description/p[@xml:lang='ru']" \
                 "/component/name[@xml:lang='ru']"; do
        [ -n "$(xmllint --xpath "normalize-space($xpath)" "$data")" ] || fail "no text at $xpath"
    done
    # The project has no web address yet: none of the placeholder domain's.
    local placeholder
    placeholder=$(grep -nE 'example\.(org|com|net)' "$data" || true)
    [ -z "$placeholder" ] || fail "the metadata names a placeholder address: $placeholder"

    # One release for each entry of the installed changelog, newest first, of its date.
    local releases=() count i expected actual
    count=$(xmllint --xpath 'count(/component/releases/release)' "$data")
    for ((i = 1; i <= count; i++)); do
        releases+=("$(xmllint --xpath "concat(/component/releases/release[$i]/@version, ' ', /component/releases/release[$i]/@date)" "$data")")
        [ -n "$(xmllint --xpath "normalize-space(/component/releases/release[$i]/description/p[not(@xml:lang)])" "$data")" ] ||
            fail "release ${releases[-1]} has no description"
    done
    actual=$(printf '%s\n' "${releases[@]}")
    expected=$(zcat "$stage/usr/share/doc/$app_id/changelog.gz" | changelog_releases)
    [ -n "$expected" ] || fail "no entry read from the installed changelog"
    [ "$actual" = "$expected" ] || fail "the releases are '$actual', the changelog's '$expected'"

    local binary
    binary=$(xmllint --xpath 'string(/component/provides/binary)' "$data")
    [ -n "$binary" ] && [ -x "$stage/usr/bin/$binary" ] ||
        fail "the provided binary '$binary' is not installed in /usr/bin"
    finish
}

# The MIME database built from the installed type gives *.crossword that type,
# and every installed example passes the installed program's check with no
# display, and prints as two pages in embedded fonts.
mime() {
    local stage=$1
    local package=$stage/usr/share/mime/packages/$app_id.xml
    need update-mime-database xmllint pdfinfo pdffonts
    [ -f "$package" ] || { fail "no MIME type at ${package#"$stage"}"; finish; }
    xmllint --noout "$package" || fail "the MIME type is no well-formed XML"
    local database
    database=$(mktemp -d)
    mkdir -p "$database/packages"
    cp "$package" "$database/packages/"
    update-mime-database "$database" 2>&1 || fail "update-mime-database rejects the type"
    grep -qx "[0-9]*:$mime_type:\*\.crossword" "$database/globs2" ||
        fail "*.crossword is not of type $mime_type in the built database: $(cat "$database/globs2")"
    grep -qx "$mime_type text/plain" "$database/subclasses" || fail "$mime_type is no kind of text/plain"
    rm -rf "$database"

    local name file output sheets sheet
    sheets=$(mktemp -d)
    for name in "${examples[@]}"; do
        file=$stage/usr/share/$app_id/examples/$name.crossword
        output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/$program" --check "$file" 2>&1) ||
            fail "the example $name does not pass --check: $output"
        [[ $output == "$file: ключевое слово «"* ]] || fail "odd --check output for $name: $output"
        sheet=$sheets/$name.pdf
        output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/usr/bin/$program" --print "$file" -o "$sheet" 2>&1) ||
            fail "the example $name does not print: $output"
        pdfinfo "$sheet" | grep -qx 'Pages: *2' || fail "the sheet of $name is not two pages"
        pdffonts "$sheet" | awk 'NR > 2 && !/ yes +(yes|no) +yes +[0-9]+ +[0-9]+$/ { bad = 1 } END { exit bad }' ||
            fail "the sheet of $name has fonts not embedded: $(pdffonts "$sheet")"
    done
    rm -rf "$sheets"
    finish
}

# The installed program finds the maker's module where the package puts it:
# `--edit` opens the maker (on Qt's offscreen platform, with folders of its
# own), which maps the module and ends with status 0 at SIGTERM, as at a logout.
installed_maker() {
    local stage=$1 home pid loaded=no status=0
    home=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home" \
        XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" \
        "$stage/usr/bin/$program" --edit "$home/new.crossword" >"$home/out" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        grep -q "/usr/$MAKER_MODULE\$" "/proc/$pid/maps" 2>/dev/null && { loaded=yes; break; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ "$loaded" = yes ] || fail "--edit did not load /usr/$MAKER_MODULE: $(cat "$home/out")"
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the installed maker ended with status $status: $(cat "$home/out")"
    rm -rf "$home"
    finish
}

deb() {
    local build=$1 out=$2
    need cpack dpkg-deb dpkg-shlibdeps
    rm -rf "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$build/package-cpack.log" 2>&1 || {
        cat "$build/package-cpack.log" >&2
        fail "cpack failed"
        finish
    }
    local debs=("$out"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
    local name version arch
    name=$(dpkg-deb -f "${debs[0]}" Package)
    version=$(dpkg-deb -f "${debs[0]}" Version)
    arch=$(dpkg --print-architecture)
    [ "$(basename "${debs[0]}")" = "${name}_${version}_${arch}.deb" ] ||
        fail "the package is named $(basename "${debs[0]}"), not ${name}_${version}_${arch}.deb"
    finish
}

# Whether the installed version of package $1 satisfies the relation "$2 $3"
# (may be empty); for a virtual package (qt6-base-abi, which Qt's private
# API binds the program to), a version an installed package provides.
installed_satisfies() {
    local have provided
    if have=$(dpkg-query -W -f='${Status} ${Version}' "$1" 2>/dev/null) &&
        [[ $have == "install ok installed "* ]]; then
        [ -z "$2" ] || dpkg --compare-versions "${have##* }" "$2" "$3"
        return
    fi
    while read -r provided; do
        [ -z "$2" ] && return 0
        [[ $provided =~ \(=\ ([^\)]+)\)$ ]] && dpkg --compare-versions "${BASH_REMATCH[1]}" "$2" "$3" && return 0
    done < <(dpkg-query -W -f='${Status}\t${Provides}\n' 2>/dev/null |
        awk -F'\t' '$1 == "install ok installed" { print $2 }' | sed 's/, /\n/g' | grep -E "^$1( |$)")
    return 1
}

contents() {
    local out=$1 version=$2 deb
    need dpkg-deb readelf
    deb=$(ls "$out"/*.deb)

    local listing
    listing=$(dpkg-deb -c "$deb")
    check_file_list "the package" "$(awk '$1 ~ /^-/ { print $1, $6 }' <<<"$listing" |
        sed -e 's|^-rwxr-xr-x|0755|' -e 's|^-rw-r--r--|0644|' -e 's| \./usr/| |' | sort -k2)"
    awk '$2 != "root/root" { bad = 1; print "  " $0 } END { exit !bad }' <<<"$listing" >&2 &&
        fail "files not owned by root/root"
    awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1; print "  " $0 } END { exit !bad }' <<<"$listing" >&2 &&
        fail "directories whose mode is not 755"
    local members
    members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - | awk '$1 ~ /^-/ && $1 != "-rw-r--r--"')
    [ -z "$members" ] || fail "control members whose mode is not 644: $members"

    local pair field value
    for pair in "Package=crossword-zelmarit" "Version=$version" "Architecture=$(dpkg --print-architecture)" \
                "Section=education" "Priority=optional"; do
        field=${pair%%=*}
        value=$(dpkg-deb -f "$deb" "$field")
        [ "$value" = "${pair#*=}" ] || fail "$field is '$value', expected '${pair#*=}'"
    done
    for field in Maintainer Description Installed-Size; do
        [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
    done

    # Depends: what dpkg-shlibdeps found the program to need, the fonts and Qt's translations.
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # Each relation must hold here, where the program was built and tested.
    local relation package op ver names=" "
    while IFS= read -r relation; do
        [[ $relation =~ ^([a-z0-9.+-]+)( \(([<>=]+) ([^\)]+)\))?$ ]] || { fail "odd relation '$relation'"; continue; }
        package=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]} ver=${BASH_REMATCH[4]}
        names+="$package "
        installed_satisfies "$package" "$op" "$ver" || fail "'$relation' does not hold on this machine"
    done < <(sed 's/, /\n/g' <<<"$depends")
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb-randr0 libx11-6 libhunspell-1.7-0 libjpeg62-turbo fonts-liberation2 qt6-translations-l10n; do
        [[ $names == *" $package "* ]] || fail "Depends lacks $package"
    done
    # The maker's Russian dictionary: recommended, the maker works without it.
    local recommends
    recommends=$(dpkg-deb -f "$deb" Recommends)
    [ "$recommends" = "hunspell-ru" ] || fail "Recommends is '$recommends', expected 'hunspell-ru'"

    local root=$out/extracted
    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"
    # The print dialog's library is a dependency exactly when the program or
    # the maker's module links it (the PDF of a sheet needs QtGui only).
    local links_print=no depends_print=no
    cat <(readelf -d "$root/usr/bin/$program") <(readelf -d "$root/usr/$MAKER_MODULE") |
        grep -q 'NEEDED.*\[libQt6PrintSupport\.so' && links_print=yes
    [[ $names == *" libqt6printsupport6 "* ]] && depends_print=yes
    [ "$links_print" = "$depends_print" ] ||
        fail "the program or its maker links Qt's print support: $links_print; Depends has libqt6printsupport6: $depends_print"
    # The changelog is the package's own, and its latest entry is this version.
    local top
    top=$(zcat "$root/usr/share/doc/crossword-zelmarit/changelog.gz" | head -n 1)
    [[ $top == "crossword-zelmarit ($version) "* ]] || fail "the changelog's latest entry is not version $version: $top"
    # One contact address: the maintainer signs the changelog and is the copyright file's contact.
    local maintainer signed contact
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    signed=$(zcat "$root/usr/share/doc/crossword-zelmarit/changelog.gz" | sed -n 's/^ -- \(.*>\)  .*/\1/p' | head -n 1)
    contact=$(sed -n 's/^Upstream-Contact: //p' "$root/usr/share/doc/crossword-zelmarit/copyright")
    [ "$signed" = "$maintainer" ] || fail "the changelog is signed '$signed', the maintainer is '$maintainer'"
    [ "$contact" = "$maintainer" ] || fail "the copyright file's contact is '$contact', the maintainer is '$maintainer'"
    # Compressed as gzip -n does: no file name and no time in the header, so that
    # the same sources give the same package.
    local gz header
    while IFS= read -r gz; do
        header=$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')
        [ "$header" = " 0 0 0 0 0" ] || fail "${gz#"$root"} has a name or time stamp in its gzip header"
    done < <(find "$root" -name '*.gz')
    finish
}

run_lintian() {
    local out=$1
    need lintian
    # lintian warns when it runs as root; that is no finding about the package.
    lintian --fail-on error --display-info "$out"/*.deb 2> >(grep -v 'running with root privileges' >&2) ||
        fail "lintian finds errors"
    finish
}

# What only the tests and benchmarks use, the package's build must not look for.
configure_package_build() {
    local source=$1 work=$2
    need cmake
    rm -rf "$work"
    if ! cmake -S "$source" -B "$work" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work.log" 2>&1; then
        cat "$work.log" >&2
        fail "the package's build does not configure without GoogleTest and Google Benchmark"
    elif grep -q '^VALGRIND' "$work/CMakeCache.txt"; then
        fail "the package's build looks for valgrind"
    fi
    rm -rf "$work" "$work.log"
    finish
}

step=$1
shift
case $step in
    install) install_tree "$@" ;;
    desktop) desktop "$@" ;;
    menu_rules) menu_rules ;;
    metainfo) metainfo "$@" ;;
    mime) mime "$@" ;;
    maker) installed_maker "$@" ;;
    deb) deb "$@" ;;
    contents) contents "$@" ;;
    lintian) run_lintian "$@" ;;
    configure) configure_package_build "$@" ;;
    *) echo "usage: $0 install|desktop|menu_rules|metainfo|mime|maker|deb|contents|lintian|configure ARGS" >&2; exit 2 ;;
esac
