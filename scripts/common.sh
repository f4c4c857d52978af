# Shared by ./run, ./compare, ./check, bench/run and .ci/run, which source
# it: the one
# place that decides which Debian packages each CMake preset needs, which
# build tool configures a new build folder (Ninja when it is installed) and
# how many jobs build and test at once (every core, unless
# CMAKE_BUILD_PARALLEL_LEVEL or CTEST_PARALLEL_LEVEL says otherwise).
#
# Each script sets course_program (its name, for messages) before calling
# these functions.
# shellcheck shell=bash

course_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
course_program=${course_program:-course}
course_cores=$(nproc 2>/dev/null || echo 2)
course_build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$course_cores}
course_test_jobs=${CTEST_PARALLEL_LEVEL:-$course_cores}

# The Debian packages a preset needs, besides a build tool (see
# course_require).  gdb runs the methods of ./compare --trace (in the run
# preset) and the trace checks of the default and clang presets.  "static-analysis" is what .ci/static-analysis and the
# formatting check of .ci/run need.
course_packages() {
    case $1 in
        run) echo cmake g++ gdb ;;
        default) echo cmake g++ libgtest-dev python3 binutils gdb ;;
        sanitize) echo cmake g++ libgtest-dev python3 binutils ;;
        clang) echo cmake clang libgtest-dev python3 binutils gdb ;;
        valgrind) echo cmake g++ valgrind ;;
        fuzz) echo cmake clang libclang-rt-dev ;;
        bench) echo cmake g++ libbenchmark-dev python3 gdb ;;
        static-analysis) echo clang-format clang-tidy cppcheck ;;
        # The page tests: Chromium, and Node.js for the page's node
        # packages (course_install_page_packages).
        browser) echo cmake g++ libgtest-dev python3 binutils gdb chromium nodejs ;;
        *)
            echo "$course_program: no package list for '$1'" >&2
            return 1
            ;;
    esac
}

# Prints those of the given Debian packages that are not installed, one a
# line.  Prints nothing where dpkg-query is missing: on a system that is not
# Debian, CMake's own messages say what is missing.
course_missing_packages() {
    command -v dpkg-query >/dev/null 2>&1 || return 0
    local installed package
    # "ii" (or "hi", held) is an installed package.  dpkg-query prints
    # nothing for a package it has never heard of and then exits 1, which
    # says nothing of the others: its status is not the answer, its lines are.
    installed=" $({ dpkg-query -W -f='${Package}:${db:Status-Abbrev}\n' "$@" 2>/dev/null || true; } |
        sed -n 's/^\([^:]*\):[a-z]i.*/\1/p' | tr '\n' ' ')"
    for package in "$@"; do
        [[ $installed == *" $package "* ]] || echo "$package"
    done
}

# course_list A B C: prints "A, B and C".
course_list() {
    if [[ $# -le 1 ]]; then
        echo "${1:-}"
        return
    fi
    local list
    list=$(printf '%s, ' "${@:1:$#-1}")
    echo "${list%, } and ${!#}"
}

# "sudo" unless root already.
course_sudo() {
    [[ $(id -u) -eq 0 ]] || echo sudo
}

# course_install_packages PACKAGE...: installs them with apt-get, then
# checks that each of them is installed; names in one line what is still
# missing (a package the configured sources do not have, no permission, no
# apt-get) and returns 1.
course_install_packages() {
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "$course_program: installing needs apt-get (Debian or Ubuntu); install $(course_list "$@") by hand" >&2
        return 1
    fi
    local sudo
    sudo=$(course_sudo)
    if [[ -n $sudo ]] && ! command -v sudo >/dev/null 2>&1; then
        echo "$course_program: installing $(course_list "$@") needs root, and sudo is not installed;" \
            "run as root: apt-get install $*" >&2
        return 1
    fi
    echo "$course_program: installing $*" >&2
    # A source that cannot be updated need not stop the install: the lists
    # of the others may still have every package.  What counts is the
    # check afterwards.
    local status=0
    $sudo apt-get update -qq || status=$?
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" ||
        status=$?
    local missing=()
    mapfile -t missing < <(course_missing_packages "$@")
    if [[ ${#missing[@]} -gt 0 ]]; then
        local which="is still not installed" hint
        [[ ${#missing[@]} -gt 1 ]] && which="are still not installed"
        hint="apt-get's messages above say why"
        [[ $status -eq 0 ]] && hint="apt-get reported no failure"
        echo "$course_program: after apt-get install, $(course_list "${missing[@]}") $which ($hint)" >&2
        return 1
    fi
}

# course_require INSTALL WHAT HINT PRESET...: makes sure that everything
# the presets need is installed.  With INSTALL=1 it installs what is missing
# (and Ninja, if it is not there); otherwise it names in one line what is
# missing, WHAT needs it (the command the user typed), the command that
# installs it and HINT (the script's own option that would), and returns 1.
# A build tool is needed too: Ninja, or make when Ninja is not installed.
course_require() {
    local install=$1 what=$2 hint=$3
    shift 3
    local wanted=() preset package
    for preset; do
        # shellcheck disable=SC2207
        wanted+=($(course_packages "$preset")) || return 1
    done
    if ! command -v ninja >/dev/null 2>&1; then
        if [[ $install -eq 1 ]] || ! command -v make >/dev/null 2>&1; then
            wanted+=(ninja-build)
        fi
    fi
    local unique=()
    for package in "${wanted[@]}"; do
        [[ " ${unique[*]} " == *" $package "* ]] || unique+=("$package")
    done
    local missing=()
    mapfile -t missing < <(course_missing_packages "${unique[@]}")
    [[ ${#missing[@]} -eq 0 ]] && return 0
    if [[ $install -eq 1 ]]; then
        course_install_packages "${missing[@]}"
        return
    fi
    local sudo list which="which is not installed; install it"
    sudo=$(course_sudo)
    list=$(course_list "${missing[@]}")
    if [[ ${#missing[@]} -gt 1 ]]; then
        which="which are not installed; install them"
    fi
    echo "$course_program: $what needs $list, $which with:" \
        "${sudo:+$sudo }apt-get install ${missing[*]} (or: $hint)" >&2
    return 1
}

# The page's node packages (ESLint, playwright-core), as pinned in
# problems/page/package-lock.json; npm comes with Node.js, or as Debian's
# npm where it does not.
course_install_page_packages() {
    if ! command -v npm >/dev/null 2>&1; then
        course_install_packages npm || return
    fi
    echo "$course_program: installing the page's node packages (npm ci in problems/page)" >&2
    (cd "$course_root/problems/page" && npm ci --no-audit --no-fund --loglevel=error)
}

# Chooses the generator of a build folder that is not configured yet:
# Ninja when it is installed and CMAKE_GENERATOR chooses nothing else.  A
# configured folder keeps the generator it was made with.
course_generator() {
    local preset=$1
    if [[ -z ${CMAKE_GENERATOR:-} && ! -f "$course_root/build/$preset/CMakeCache.txt" ]] &&
        command -v ninja >/dev/null 2>&1; then
        export CMAKE_GENERATOR=Ninja
    fi
}

# course_lock PRESET: waits until no other of these scripts works in the
# build folder of PRESET, then keeps it to this script until course_unlock
# or the script's end.  Two commands started at once would otherwise
# configure one folder together (a cache with an empty compiler id breaks
# it for good) or replace a binary while the other runs it.  Without flock
# (util-linux), nothing is locked.
declare -A course_locks=()
course_lock() {
    local preset=$1 fd
    [[ -n ${course_locks[$preset]:-} ]] && return 0
    command -v flock >/dev/null 2>&1 || return 0
    mkdir -p "$course_root/build"
    exec {fd}>>"$course_root/build/.$preset.lock"
    if ! flock -n "$fd"; then
        echo "$course_program: waiting for another build in build/$preset to finish..." >&2
        flock "$fd"
    fi
    course_locks[$preset]=$fd
}

course_unlock() {
    local preset=$1 fd=${course_locks[$1]:-}
    [[ -n $fd ]] || return 0
    exec {fd}>&-
    unset "course_locks[$preset]"
}

course_configure() {
    course_lock "$1"
    course_generator "$1"
    (cd "$course_root" && cmake --preset "$1")
}

# course_build PRESET [cmake --build options...]
course_build() {
    local preset=$1
    shift
    course_lock "$preset"
    (cd "$course_root" && cmake --build --preset "$preset" --parallel "$course_build_jobs" "$@")
}

# course_test PRESET [ctest options...]
course_test() {
    local preset=$1
    shift
    course_lock "$preset"
    (cd "$course_root" && ctest --preset "$preset" --parallel "$course_test_jobs" "$@")
}

# Configures and builds a preset, then runs its tests when it has a test
# preset (all but run and bench), as its workflow preset does.
course_workflow() {
    local preset=$1
    course_configure "$preset" && course_build "$preset" || return
    case $preset in
        run | bench) ;;
        *) course_test "$preset" ;;
    esac
}

# The compiler's own lines of a build log: without the build tool's progress
# lines ("[3/7] Building ...", "[ 50%] Linking ...", "ninja: ...").
course_diagnostics() {
    grep -v -E '^\[ *[0-9]+(/[0-9]+|%)\] |^(ninja|g?make)(\[[0-9]+\])?: |^Consolidate compiler generated dependencies|^-- ' "$1" || true
}

# course_build_programs INSTALL WHAT TARGET...: builds the targets in the
# run preset, configuring it first (with the packages it needs checked, or
# installed when INSTALL=1), for the command WHAT.  Only the build's
# warnings are shown, on standard error: they do not stop a run, but
# ./check treats them as errors.  Exits when the build fails.
course_build_programs() {
    local install=$1 what=$2
    shift 2
    local build_dir="$course_root/build/run" warnings
    if [[ $install -eq 1 || ! -f "$build_dir/CMakeCache.txt" ]]; then
        course_require "$install" "$what" "$what --install-deps" run || exit 1
    fi
    # The build's log goes to a temporary file, removed however the script
    # ends (an interrupted first build included).
    course_build_log=$(mktemp)
    trap 'rm -f "$course_build_log"' EXIT
    trap 'rm -f "$course_build_log"; trap - INT; kill -INT $$' INT
    trap 'rm -f "$course_build_log"; trap - TERM; kill -TERM $$' TERM
    local log=$course_build_log
    course_lock run
    if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
        echo "$course_program: configuring and building for the first time..." >&2
        if ! course_configure run >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            echo "$course_program: configuring the build failed" >&2
            exit 1
        fi
    fi
    if ! course_build run --target "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "$course_program: the build failed" >&2
        exit 1
    fi
    course_unlock run
    warnings=$(course_diagnostics "$log")
    rm -f "$log"
    trap - EXIT INT TERM
    if [[ -n $warnings ]]; then
        printf '%s: the build warns (./check fails on warnings):\n%s\n' "$course_program" \
            "$warnings" >&2
    fi
}

# course_edit_distance A B: prints the number of single-character
# insertions, deletions and substitutions that turn A into B.
course_edit_distance() {
    local a=$1 b=$2 i j cost best
    local -a previous current
    for ((j = 0; j <= ${#b}; j++)); do previous[j]=$j; done
    for ((i = 1; i <= ${#a}; i++)); do
        current=("$i")
        for ((j = 1; j <= ${#b}; j++)); do
            cost=1
            [[ ${a:i-1:1} == "${b:j-1:1}" ]] && cost=0
            best=$((previous[j - 1] + cost))
            ((previous[j] + 1 < best)) && best=$((previous[j] + 1))
            ((current[j - 1] + 1 < best)) && best=$((current[j - 1] + 1))
            current[j]=$best
        done
        previous=("${current[@]}")
    done
    echo "${previous[${#b}]}"
}

# course_suggest NAME CANDIDATE...: for a NAME that is none of the
# candidates, prints those it may have meant, in their order, as
# "a, b or c" (nothing when none is close).  A candidate is close when it
# starts with NAME (of two characters or more), when it is within two
# typing slips of NAME (one for a name of up to three characters), or when
# NAME has three characters or more and each of its parts (cut at "_" and
# "-") is in the candidate as written or, from four characters on, within
# two slips of a part of it: "huffman" gives every Huffman program,
# "huffman_codec" huffman_text_codec, "knapsak" every knapsack program.
# Letter case is ignored.
course_suggest() {
    local name=${1,,} candidate part word fits found slips
    shift
    local -a parts words chosen=()
    IFS='_-' read -r -a parts <<<"$name"
    slips=2
    ((${#name} <= 3)) && slips=1
    ((${#name} <= 1)) && slips=0
    for candidate; do
        candidate=${candidate,,}
        fits=0
        if ((${#name} >= 2)) && [[ $candidate == "$name"* ]]; then
            fits=1
        elif ((${#name} >= 3 && ${#parts[@]} > 0)); then
            fits=1
            IFS='_-' read -r -a words <<<"$candidate"
            for part in "${parts[@]}"; do
                found=0
                if [[ $candidate == *"$part"* ]]; then
                    found=1
                elif ((${#part} >= 4)); then
                    for word in "${words[@]}"; do
                        if (($(course_edit_distance "$part" "$word") <= 2)); then
                            found=1
                            break
                        fi
                    done
                fi
                ((found)) || fits=0
            done
        fi
        if ((!fits && slips > 0)) && (($(course_edit_distance "$name" "$candidate") <= slips)); then
            fits=1
        fi
        ((fits)) && chosen+=("$1")
        shift
    done
    case ${#chosen[@]} in
        0) ;;
        1) echo "${chosen[0]}" ;;
        *)
            local list
            list=$(printf '%s, ' "${chosen[@]:0:${#chosen[@]}-1}")
            echo "${list%, } or ${chosen[-1]}"
            ;;
    esac
}
