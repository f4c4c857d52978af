# Whether a target of a build folder is up to date, told without starting
# CMake, the build tool or bash: ./compare and ./run source this first,
# under /bin/sh, and when their target is up to date they run it at once.
# Nothing here forks.
#
# The record build/run/.fresh/<target>.sh, written by course_record_fresh
# (scripts/common.sh) after a build of the target succeeded, is one test
# command that this file sources, and the record's time is the time that
# build started:
#   [ "$course_fresh_format" = 'course fresh 2' ] &&
#   test "$course_fresh_root/" -ef '<the source folder>/'
#     -a -e '<file the build made, which must still be there>'
#     -a "$course_fresh_built" -nt '<file of the build folder's
#        configuration, which must be older than <target>.built, touched
#        when the build ended (the build rewrites it when it configures
#        the folder again)>'
#     -a "$course_fresh_record" -nt '<file or folder that must be older
#        than the record>' ...
# all on one line.  Each file the target is built from is listed (its
# sources and headers, the CMake files of the configuration, the
# compiler), and so is the folder of each (a file added, removed or
# renamed there changes the folder's time).  The system's files under /usr
# (its headers, CMake's modules) are not listed: where dpkg keeps the
# packages, its status file, which every install, upgrade and removal
# rewrites, stands for them, and elsewhere their folders do.  A file
# changed while that build ran is no older than the record, so the next run
# builds again, as it does where the record is missing: a build that failed
# or was interrupted removes it first.
#
# One test command, not a line a file: /bin/sh reads and runs it faster
# than any loop over the files, which is most of what a run costs in front
# of a program that has nothing to build.  Every path in it is absolute, so
# that none reads as an operator of test.
# shellcheck shell=sh
# shellcheck disable=SC2034 # the record reads these variables

course_fresh_format='course fresh 2'

# course_fresh ROOT TARGET: true when the record of TARGET in the run
# preset's build folder of the source folder ROOT says it is up to date.
# A record that cannot be read, or of another format, says it is not.
course_fresh() {
    course_fresh_root=$1
    course_fresh_record=$1/build/run/.fresh/$2.sh
    course_fresh_built=$1/build/run/.fresh/$2.built
    [ -r "$course_fresh_record" ] || return 1
    # "command" keeps a record that vanished meanwhile (a build started
    # beside this run removes it) from ending the shell.
    command . "$course_fresh_record" 2>/dev/null
}
