#!/bin/bash
# The rest of ./compare: ./compare itself, a /bin/sh script, starts its target at
# once where nothing needs building, and otherwise hands its arguments to
# this script, which checks them, builds the tool where something changed and starts it.
set -euo pipefail

course_program=compare
# shellcheck source=scripts/common.sh
source "${BASH_SOURCE[0]%/*}/common.sh"
root=$course_root

usage() {
    # The header comment of the command itself: its lines after the first,
    # up to the first that is no comment.
    sed -n '1d; /^#/!q; s/^# \{0,1\}//p' "$root/compare"
}

# One line per problem, "problem<TAB>programs<TAB>description", in the order
# of the compare_problem() lines of problems/CMakeLists.txt.
problems() {
    sed -n -E 's/^compare_problem\(([a-z_]+) "([^"]*)" "([^"]*)"\)$/\1\t\2\t\3/p' \
        "$root/problems/CMakeLists.txt"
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
    "")
        echo "compare: name a problem (./compare --list shows them all)" >&2
        usage >&2
        exit 2
        ;;
    --list)
        if [[ $# -gt 1 ]]; then
            echo "compare: --list takes nothing after it, not '$2' (./compare PROBLEM --help" \
                "shows the format of one problem's instances)" >&2
            exit 2
        fi
        list=""
        while IFS=$'\t' read -r problem programs description; do
            printf -v line '%-10s %s\n           instance: %s' "$problem" "$programs" "$description"
            list+=${list:+$'\n'}$line
        done < <(problems)
        course_print "$list"
        exit 0
        ;;
    -*)
        echo "compare: unknown option '$1'" >&2
        usage >&2
        exit 2
        ;;
esac

problem=$1
shift
# The name is compared as it is written: no pattern of it matches.
mapfile -t known_problems < <(problems | cut -f1)
known=0
for name in "${known_problems[@]}"; do
    [[ $name == "$problem" ]] && known=1
done
if [[ $known -eq 0 ]]; then
    suggestion=$(course_suggest "$problem" "${known_problems[@]}")
    echo "compare: unknown problem '$problem'${suggestion:+; did you mean $suggestion?}" \
        "(./compare --list shows them all)" >&2
    exit 2
fi
course_build_programs "$install" "./compare" "the $problem tool (its plain, counting and trace builds)" \
    "compare_$problem"
exec "$root/build/run/compare-bin/compare_$problem" "$@"
