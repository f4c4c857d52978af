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
        default) echo cmake g++ libgtest-dev python3 gdb ;;
        sanitize) echo cmake g++ libgtest-dev python3 ;;
        clang) echo cmake clang libgtest-dev python3 gdb ;;
        valgrind) echo cmake g++ valgrind ;;
        fuzz) echo cmake clang libclang-rt-dev ;;
        bench) echo cmake g++ libbenchmark-dev python3 gdb ;;
        static-analysis) echo clang-format clang-tidy cppcheck ;;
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
    # "ii" (or "hi", held) is an installed package; an unknown one prints nothing.
    installed=" $(dpkg-query -W -f='${Package}:${db:Status-Abbrev}\n' "$@" 2>/dev/null |
        sed -n 's/^\([^:]*\):[a-z]i.*/\1/p' | tr '\n' ' ')"
    for package in "$@"; do
        [[ $installed == *" $package "* ]] || echo "$package"
    done
}

# "sudo" unless root already.
course_sudo() {
    [[ $(id -u) -eq 0 ]] || echo sudo
}

# course_install_packages PACKAGE...: installs them with apt-get.
course_install_packages() {
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "$course_program: installing needs apt-get (Debian or Ubuntu); install $* by hand" >&2
        return 1
    fi
    local sudo
    sudo=$(course_sudo)
    echo "$course_program: installing $*" >&2
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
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
    local sudo list=${missing[0]} which="which is not installed; install it"
    sudo=$(course_sudo)
    if [[ ${#missing[@]} -gt 1 ]]; then
        list=$(printf '%s, ' "${missing[@]:0:${#missing[@]}-1}")
        list="${list%, } and ${missing[-1]}"
        which="which are not installed; install them"
    fi
    echo "$course_program: $what needs $list, $which with:" \
        "${sudo:+$sudo }apt-get install ${missing[*]} (or: $hint)" >&2
    return 1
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

course_configure() {
    course_generator "$1"
    (cd "$course_root" && cmake --preset "$1")
}

# course_build PRESET [cmake --build options...]
course_build() {
    local preset=$1
    shift
    (cd "$course_root" && cmake --build --preset "$preset" --parallel "$course_build_jobs" "$@")
}

# course_test PRESET [ctest options...]
course_test() {
    local preset=$1
    shift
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
    local build_dir="$course_root/build/run" log warnings
    log=$(mktemp)
    if [[ $install -eq 1 || ! -f "$build_dir/CMakeCache.txt" ]]; then
        course_require "$install" "$what" "$what --install-deps" run || exit 1
    fi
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
    warnings=$(course_diagnostics "$log")
    rm -f "$log"
    if [[ -n $warnings ]]; then
        printf '%s: the build warns (./check fails on warnings):\n%s\n' "$course_program" \
            "$warnings" >&2
    fi
}
