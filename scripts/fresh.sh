# Whether a target of a build folder is up to date, told without starting
# CMake or the build tool: ./compare and ./run source this first, and when
# their target is up to date they run it at once.  Nothing here forks.
#
# The record build/run/.fresh/<target>, written by course_record_fresh
# (scripts/common.sh) after a build of the target succeeded, lists what the
# target is made from, and its time is the time that build started:
#   course fresh 1
#   <the source folder>
#   > <file the build made, which must still be there>
#   = <file of the build folder's configuration, which must be older than
#     <target>.built, touched when the build ended (the build rewrites it
#     when it configures the folder again)>
#   <file or folder that must be older than the record>
# Each file the target is built from is listed (its sources and headers,
# the CMake files of the configuration, the compiler), and so is the folder
# of each (a file added, removed or renamed there changes the folder's
# time).  The system's files under /usr (its headers, CMake's modules) are
# not listed: where dpkg keeps the packages, its status file, which every
# install, upgrade and removal rewrites, stands for them, and elsewhere
# their folders do.  A file changed while that build ran is
# no older than the record, so the next run builds again, as it does where
# the record is missing: a build that failed or was interrupted removes it
# first.
# shellcheck shell=bash
# shellcheck disable=SC2034 # course_fresh_changed is read by course_build_programs

course_fresh_format="course fresh 1"

# course_fresh ROOT TARGET: true when the record of TARGET in the run
# preset's build folder of the source folder ROOT says it is up to date.
# Else course_fresh_changed is the first file found newer, or empty.
course_fresh() {
    local record="$1/build/run/.fresh/$2" line
    local -a lines
    course_fresh_changed=
    [[ -f $record ]] || return 1
    mapfile -t lines <"$record" || return 1
    [[ ${lines[0]-} == "$course_fresh_format" && $1 -ef ${lines[1]-} ]] || return 1
    for line in "${lines[@]:2}"; do
        case $line in
            "> "*) [[ -e ${line:2} ]] || return 1 ;;
            "= "*) [[ $record.built -nt ${line:2} ]] || return 1 ;;
            *)
                if [[ ! $record -nt $line ]]; then
                    course_fresh_changed=$line
                    return 1
                fi
                ;;
        esac
    done
}
