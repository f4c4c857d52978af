#!/bin/bash
# The rest of ./run: ./run itself, a /bin/sh script, starts its target at
# once where nothing needs building, and otherwise hands its arguments to
# this script, which checks them, builds what changed and runs the programs.
set -euo pipefail

course_program=run
# shellcheck source=scripts/common.sh
source "${BASH_SOURCE[0]%/*}/common.sh"
root=$course_root
build_dir="$root/build/run"
chapters=(ch2 ch3 ch4 ch5 ch6 final)

usage() {
    # The header comment of the command itself: its lines after the first,
    # up to the first that is no comment.
    sed -n '1d; /^#/!q; s/^# \{0,1\}//p' "$root/run"
}

# One line per program, "chapter<TAB>name<TAB>description", in course order:
# the course_program() lines of the chapters' CMakeLists.txt.
catalog() {
    local chapter
    for chapter in "${chapters[@]}"; do
        sed -n -E "s/^course_program\\(([a-z0-9_]+) \"([^\"]*)\".*/$chapter\\t\\1\\t\\2/p" \
            "$root/$chapter/CMakeLists.txt"
    done
}

install=0
if [[ ${1:-} == --install-deps ]]; then
    install=1
    shift
fi

case "${1:-}" in
    -h | --help)
        course_print "$(usage)"
        exit 0
        ;;
    --list)
        if [[ $# -gt 1 ]]; then
            echo "run: --list takes nothing after it, not '$2'" >&2
            exit 2
        fi
        list=""
        while IFS=$'\t' read -r chapter name description; do
            printf -v line '%-6s %-26s %s' "$chapter" "$name" "$description"
            list+=${list:+$'\n'}$line
        done < <(catalog)
        course_print "$list"
        exit 0
        ;;
    -*)
        echo "run: unknown option '$1'" >&2
        usage >&2
        exit 2
        ;;
esac

declare -A chapter_of description_of
order=()
while IFS=$'\t' read -r chapter name description; do
    chapter_of[$name]=$chapter
    description_of[$name]=$description
    order+=("$name")
done < <(catalog)

if [[ $# -gt 0 ]]; then
    for name in "$@"; do
        # An empty name is no key of the table: it is unknown too.
        if [[ -z $name || -z "${chapter_of[$name]:-}" ]]; then
            suggestion=$(course_suggest "$name" "${order[@]}")
            echo "run: unknown program '$name'${suggestion:+; did you mean $suggestion?}" \
                "(./run --list shows them all)" >&2
            exit 2
        fi
    done
    names=("$@")
else
    names=("${order[@]}")
fi

if [[ ${#names[@]} -eq 1 ]]; then
    what=${names[0]}
else
    what="the ${#names[@]} programs"
fi
course_build_programs "$install" "./run" "$what" "${names[@]}"

if [[ $# -eq 1 ]]; then
    exec "$build_dir/bin/$1"
fi

# Several programs: a header before each.  In the full run, a program that
# reads standard input gets its example input, shown in its header.
first_failure=0
separator=""
for name in "${names[@]}"; do
    example="$root/${chapter_of[$name]}/expected/$name.in"
    header="==> ${chapter_of[$name]}/$name: ${description_of[$name]}"
    printf '%s' "$separator"
    separator=$'\n'
    status=0
    if [[ $# -eq 0 && -f "$example" ]]; then
        printf '%s (input: %s)\n' "$header" "$(tr '\n' ' ' <"$example" | sed 's/ *$//')"
        "$build_dir/bin/$name" <"$example" || status=$?
    else
        printf '%s\n' "$header"
        "$build_dir/bin/$name" || status=$?
    fi
    if [[ $status -ne 0 ]]; then
        printf '\n(%s ended with exit status %d)\n' "$name" "$status"
        if [[ $first_failure -eq 0 ]]; then
            first_failure=$status
        fi
    fi
done
exit "$first_failure"
