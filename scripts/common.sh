# Shared by ./run, ./compare, ./check, bench/run and .ci/run, which source
# it: the one place that decides which Debian packages each CMake preset
# needs, which build tool configures a new build folder (Ninja when it is
# installed), how many jobs build and test at once (every core, unless
# CMAKE_BUILD_PARALLEL_LEVEL or CTEST_PARALLEL_LEVEL says otherwise), how a
# build is locked, stopped by a signal and recorded as up to date
# (scripts/fresh.sh), and how the scripts report their own failures.
#
# Each script sets course_program (its name, for messages) before calling
# these functions.
# shellcheck shell=bash

course_root=$(cd -P "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
course_program=${course_program:-course}
# shellcheck source=scripts/fresh.sh
source "$course_root/scripts/fresh.sh"

# The exit status of a script's own failure (a build that failed or could
# not start, output that could not be written), apart from a program's or a
# tool's own statuses.
course_failed=5

# How many jobs build and test at once.
course_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    course_build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$cores}
    course_test_jobs=${CTEST_PARALLEL_LEVEL:-$cores}
}

# course_print TEXT: writes TEXT and a newline to standard output; where it
# cannot be written (a full disk, a closed output), says so in one line and
# exits with course_failed.
course_print() {
    local error
    if ! { true 3>&1; } 2>/dev/null; then
        echo "$course_program: cannot write to standard output: it is closed" >&2
        exit "$course_failed"
    fi
    if ! { error=$({ printf '%s\n' "$1" >&3; } 2>&1); } 3>&1; then
        echo "$course_program: cannot write to standard output: ${error##*write error: }" >&2
        exit "$course_failed"
    fi
}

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

# course_group DIR COMMAND...: runs a build, a test run or a wait for a
# lock, in the folder DIR, so that a signal to the script ends it too:
# COMMAND runs in the background in a process group of its own, with
# standard input from /dev/null (and its output to the file course_log,
# where that is set), and the script waits for it (bash runs a trap at
# once during `wait`, but only after a command in the foreground has
# ended).  On SIGINT, SIGTERM or SIGHUP the trap sends the
# signal to the whole group (CMake, the build tool, which stops its
# compilers, or CTest and its tests), waits until the group has ended,
# removes the script's scratch files and ends the script by the same
# signal.  Within a subshell (a pipeline) COMMAND just runs: the outer
# group holds it.
course_job=
course_scratch=()
course_group() {
    local dir=$1
    shift
    if [[ $BASH_SUBSHELL -gt 0 ]]; then
        (cd "$dir" && "$@") </dev/null
        return
    fi
    course_traps
    local status=0
    set -m
    if [[ -n ${course_log:-} ]]; then
        (cd "$dir" && "$@") </dev/null >"$course_log" 2>&1 &
    else
        (cd "$dir" && "$@") </dev/null &
    fi
    course_job=$!
    set +m
    wait "$course_job" || status=$?
    course_job=
    return "$status"
}

course_traps() {
    [[ -z ${course_trapped:-} ]] || return 0
    course_trapped=1
    trap 'course_cleanup' EXIT
    trap 'course_stop INT' INT
    trap 'course_stop TERM' TERM
    trap 'course_stop HUP' HUP
}

course_cleanup() {
    [[ ${#course_scratch[@]} -eq 0 ]] || rm -f -- "${course_scratch[@]}"
    course_scratch=()
}

course_stop() {
    local signal=$1 waited=0
    if [[ -n $course_job ]]; then
        kill -"$signal" -- -"$course_job" 2>/dev/null || true
        wait "$course_job" 2>/dev/null || true
        # The build tool may still be stopping its compilers; a group that
        # has not ended after 20 s is killed.
        while kill -0 -- -"$course_job" 2>/dev/null; do
            if [[ $waited -ge 200 ]]; then
                kill -KILL -- -"$course_job" 2>/dev/null || true
            fi
            sleep 0.1
            waited=$((waited + 1))
        done
        echo "$course_program: stopped by SIG$signal, and so is what it had started" >&2
        course_job=
    fi
    course_cleanup
    trap - "$signal" EXIT
    kill -"$signal" $$
}

# course_lock PRESET: waits until no other of these scripts works in the
# build folder of PRESET, then keeps it to this script until course_unlock
# or the script's end.  Two commands started at once would otherwise
# configure one folder together (a cache with an empty compiler id breaks
# it for good) or replace a binary while the other runs it.  Without flock
# (util-linux), or where the lock file cannot be written (a read-only
# clone, where nothing can be built anyway), nothing is locked.
declare -A course_locks=()
course_lock() {
    local preset=$1 fd
    [[ -n ${course_locks[$preset]:-} ]] && return 0
    command -v flock >/dev/null 2>&1 || return 0
    mkdir -p "$course_root/build" 2>/dev/null || return 0
    { exec {fd}>>"$course_root/build/.$preset.lock"; } 2>/dev/null || return 0
    if ! flock -n "$fd"; then
        echo "$course_program: waiting for another build in build/$preset to finish..." >&2
        course_group . flock "$fd"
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
    course_group "$course_root" cmake --preset "$1"
}

# course_build PRESET [cmake --build options...]
course_build() {
    local preset=$1
    shift
    course_lock "$preset"
    course_jobs
    course_group "$course_root" cmake --build --preset "$preset" --parallel "$course_build_jobs" "$@"
}

# course_test PRESET [ctest options...]
course_test() {
    local preset=$1
    shift
    course_lock "$preset"
    course_jobs
    course_group "$course_root" ctest --preset "$preset" --parallel "$course_test_jobs" "$@"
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

# course_output TARGET: the file a target of the run preset builds.
course_output() {
    if [[ $1 == compare_* ]]; then
        echo "$course_root/build/run/compare-bin/$1"
    else
        echo "$course_root/build/run/bin/$1"
    fi
}

# course_build_programs INSTALL WHAT DESCRIPTION TARGET...: makes sure the
# targets of the run preset are built and up to date, for the command WHAT
# (DESCRIPTION names them in a message), configuring the preset first
# (with the packages it needs checked, or installed when INSTALL=1).  When
# each target's record says it is up to date (scripts/fresh.sh), nothing
# is started; otherwise the others are built, and recorded.  On a
# terminal, a first build or a rebuild says what it builds.  Only the build's warnings are shown, on standard error: they do
# not stop a run, but ./check treats them as errors.  Exits with
# course_failed when the build fails or cannot be made.
course_build_programs() {
    local install=$1 what=$2 description=$3
    shift 3
    local build_dir="$course_root/build/run" target warnings first=0 changed=""
    # The targets to build: those whose record does not say they are up to
    # date (all of them with INSTALL=1).
    local -a stale=()
    for target; do
        if [[ $install -eq 1 ]] || ! course_fresh "$course_root" "$target"; then
            stale+=("$target")
            [[ -e $(course_output "$target") ]] || first=1
            course_fresh_changed "$course_root" "$target"
            [[ -n $changed || $course_fresh_changed != "$course_root"/* ||
                $course_fresh_changed == "$course_root/build/"* ]] ||
                changed=${course_fresh_changed#"$course_root"/}
        fi
    done
    [[ ${#stale[@]} -gt 0 ]] || return 0
    set -- "${stale[@]}"
    if [[ $install -eq 1 || ! -f "$build_dir/CMakeCache.txt" ]]; then
        course_require "$install" "$what" "$what --install-deps" run || exit "$course_failed"
    fi
    if ! command -v cmake >/dev/null 2>&1; then
        local sudo
        sudo=$(course_sudo)
        echo "$course_program: building needs cmake, which is not on PATH (install it with:" \
            "${sudo:+$sudo }apt-get install cmake, or: $what --install-deps)" >&2
        exit "$course_failed"
    fi
    if ! mkdir -p "$build_dir/.fresh" 2>/dev/null || [[ ! -w $build_dir/.fresh ]]; then
        course_build_read_only "$build_dir" "$@"
        return
    fi
    course_lock run
    # Another command may have built them while this one waited.
    if [[ $install -eq 0 ]]; then
        stale=()
        for target; do
            course_fresh "$course_root" "$target" || stale+=("$target")
        done
        if [[ ${#stale[@]} -eq 0 ]]; then
            course_unlock run
            return 0
        fi
        set -- "${stale[@]}"
    fi
    if [[ -t 2 ]]; then
        if [[ $first -eq 1 ]]; then
            echo "$course_program: building $description for the first time, once (it takes a while;" \
                "later runs rebuild only what changed)..." >&2
        elif [[ -n $changed ]]; then
            echo "$course_program: $changed changed; rebuilding $description..." >&2
        fi
    fi
    # The build's log, and the mark of the time it started, are in the
    # build folder, removed however the script ends.  A record left from an
    # earlier build goes first: an interrupted build leaves none.
    local log="$build_dir/.fresh/build-$$.log" started="$build_dir/.fresh/started-$$"
    course_traps
    course_scratch+=("$log" "$started")
    : >"$started"
    for target; do
        rm -f "$build_dir/.fresh/$target.sh" "$build_dir/.fresh/$target.built"
    done
    if [[ ! -f "$build_dir/CMakeCache.txt" || (! -f "$build_dir/build.ninja" && ! -f "$build_dir/Makefile") ]]; then
        if ! course_log=$log course_configure run; then
            cat "$log" >&2
            echo "$course_program: configuring the build failed" >&2
            exit "$course_failed"
        fi
    fi
    if ! course_log=$log course_build run --target "$@"; then
        cat "$log" >&2
        echo "$course_program: the build failed" >&2
        exit "$course_failed"
    fi
    course_record_fresh "$build_dir" "$started" "$@"
    course_unlock run
    warnings=$(course_diagnostics "$log")
    course_cleanup
    if [[ -n $warnings ]]; then
        printf '%s: the build warns (./check fails on warnings):\n%s\n' "$course_program" \
            "$warnings" >&2
    fi
}

# Where the build folder cannot be written (a read-only clone), the targets
# run when the build tool finds nothing to do; otherwise the script says
# why it cannot build them.
course_build_read_only() {
    local build_dir=$1
    shift
    if [[ -f $build_dir/build.ninja ]] && command -v ninja >/dev/null 2>&1 &&
        [[ $(cd "$build_dir" && ninja -n "$@" 2>&1) == "ninja: no work to do." ]]; then
        return 0
    fi
    echo "$course_program: build/run cannot be written (a read-only clone?), and $* needs building" >&2
    exit "$course_failed"
}

# course_record_fresh BUILD_DIR STARTED TARGET...: writes the record of each
# target that scripts/fresh.sh reads, from what Ninja knows of it: every
# file the target is built from (the inputs of its build statements, the
# headers its compilations read, the CMake files of the configuration, the
# compiler) and the files the build made, each record stamped with the
# time of STARTED, the mark made when the build started, and its
# <target>.built with the time the build ended.  With another
# build tool nothing is recorded, and every run asks the build tool.
course_record_fresh() {
    local dir=$1 started=$2
    shift 2
    [[ -f $dir/build.ninja ]] && command -v ninja >/dev/null 2>&1 || return 0
    local line path target compiler hop in_input i system=/var/lib/dpkg/status
    local -A made=()
    while IFS= read -r line; do
        [[ $line == *": phony" ]] || made[${line%: *}]=1
    done < <(cd "$dir" && ninja -t targets all)
    compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
    for target; do
        local -a inputs=() objects=()
        local -A listed=()
        mapfile -t inputs < <(cd "$dir" && ninja -t inputs "$target" build.ninja)
        # This tool, unlike the others, quotes a path for the shell where it
        # holds a space or another character the shell would read: 'a b',
        # and a quote in it as '\''.
        for ((i = 0; i < ${#inputs[@]}; i++)); do
            path=${inputs[i]}
            if [[ $path == \'*\' ]]; then
                path=${path:1:${#path}-2}
                inputs[i]=${path//"'\\''"/"'"}
            fi
        done
        # The target's own file: the input of its phony statement.
        in_input=0
        while IFS= read -r line; do
            case $line in
                "  input: "*) in_input=1 ;;
                "  "[a-z]*:*) in_input=0 ;;
                "    "*) [[ $in_input -eq 0 ]] || inputs+=("${line#    }") ;;
            esac
        done < <(cd "$dir" && ninja -t query "$target")
        for path in "${inputs[@]}"; do
            [[ $path == *.o && -n ${made[$path]:-} ]] && objects+=("$path")
        done
        if [[ ${#objects[@]} -gt 0 ]]; then
            while IFS= read -r line; do
                [[ $line == "    "* ]] && inputs+=("${line#    }")
            done < <(cd "$dir" && ninja -t deps "${objects[@]}")
        fi
        [[ -z $compiler ]] || inputs+=("$compiler")
        # The checks, one test command: "-e PATH" a file the build made,
        # "built PATH" a file of the configuration, older than the build's
        # end, and "newer PATH" a file older than the record.
        local -a checks=()
        [[ ! -f $system ]] || checks+=(newer "$system")
        for path in "${inputs[@]}"; do
            local output=${made[$path]:-}
            [[ $path == /* ]] || path=$dir/$path
            [[ -z ${listed[$path]:-} ]] || continue
            listed[$path]=1
            if [[ -n $output ]]; then
                [[ $path == *.o ]] || checks+=(-e "$path")
                continue
            fi
            [[ -e $path ]] || continue
            # The system's headers and CMake's modules change with their
            # packages: where dpkg keeps the system's packages, its status
            # file stands for them all, which it rewrites on every install,
            # upgrade and removal; elsewhere their folders do.
            if [[ $path == "$dir"/* ]]; then
                checks+=(built "$path")
            elif [[ $path == /usr/* && $path != /usr/local/* && $path != "$compiler" ]]; then
                [[ ! -f $system ]] || continue
            else
                checks+=(newer "$path")
            fi
            # The folder of each, but of the build folder's own files;
            # of the compiler, each folder on its way through symbolic
            # links (an alternative chosen anew changes one of them).
            [[ $path != "$dir"/* ]] || continue
            hop=$path
            while :; do
                if [[ -z ${listed[${hop%/*}/]:-} ]]; then
                    listed[${hop%/*}/]=1
                    checks+=(newer "${hop%/*}/")
                fi
                [[ $path == "$compiler" && -L $hop ]] || break
                line=$(readlink "$hop")
                [[ $line == /* ]] || line=${hop%/*}/$line
                hop=$line
            done
        done
        local new="$dir/.fresh/$target.new-$$" text quoted check
        course_scratch+=("$new")
        course_sh_quote quoted "$course_root/"
        text="[ \"\$course_fresh_format\" = '$course_fresh_format' ] && test"
        text+=" \"\$course_fresh_root/\" -ef $quoted"
        for ((check = 0; check < ${#checks[@]}; check += 2)); do
            course_sh_quote quoted "${checks[check + 1]}"
            case ${checks[check]} in
                -e) text+=" -a -e $quoted" ;;
                built) text+=" -a \"\$course_fresh_built\" -nt $quoted" ;;
                newer) text+=" -a \"\$course_fresh_record\" -nt $quoted" ;;
            esac
        done
        printf '%s\n' "$text" >"$new"
        touch -r "$started" "$new"
        mv -f "$new" "$dir/.fresh/$target.sh"
        touch "$dir/.fresh/$target.built"
        unset listed
    done
}

# course_sh_quote VAR TEXT: sets VAR to TEXT quoted for the shell, in single
# quotes.
course_sh_quote() {
    printf -v "$1" "'%s'" "${2//\'/\'\\\'\'}"
}

# course_fresh_changed ROOT TARGET: sets course_fresh_changed to the first
# file of TARGET's record (scripts/fresh.sh) that is no older than the
# record, or to nothing: the file a rebuild is said to be for.
course_fresh_changed() {
    # shellcheck disable=SC2034 # the record's words name these variables
    local course_fresh_root=$1 course_fresh_record=$1/build/run/.fresh/$2.sh
    # shellcheck disable=SC2034
    local course_fresh_built=$1/build/run/.fresh/$2.built
    local text i
    local -a words=()
    course_fresh_changed=
    [[ -r $course_fresh_record ]] && text=$(<"$course_fresh_record") 2>/dev/null || return 0
    [[ $text == "[ \"\$course_fresh_format\" = '$course_fresh_format' ] && test "* ]] || return 0
    # The record's own words, as the shell that sources it reads them.
    eval "words=(${text#*&& test })" 2>/dev/null || return 0
    for ((i = 0; i + 2 < ${#words[@]}; i++)); do
        if [[ ${words[i]} == "$course_fresh_record" && ${words[i + 1]} == -nt &&
            ! $course_fresh_record -nt ${words[i + 2]} ]]; then
            course_fresh_changed=${words[i + 2]}
            return 0
        fi
    done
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
