#!/usr/bin/env python3
"""Checks of the scripts in front of the tools (./compare, ./run, ./check,
bench/run) with real processes on a fresh copy of the source tree:

failures  their own failures, before anything is built: output that
          cannot be written (a full disk, a closed output), cmake missing
          from PATH, a read-only copy: one line and status 5;
builds    a first build stopped by SIGTERM, SIGHUP and SIGINT to the
          script's own process (the build ends with it, nothing is left
          behind, and on a terminal the script said what it builds); once
          built, a tool runs without cmake on PATH, with TMPDIR missing or
          not a folder and in a read-only copy; every change a build
          depends on is noticed (a program edited, a CMakeLists.txt, a file
          added to a source folder, the compiler replaced, a header), and
          an interrupted rebuild leaves the target to be built again.

Usage: wrapper_test.py CASE SOURCE_DIR
Whatever the case started is killed when it ends, pass or fail.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from processes import (alive, command_of, descendants, expect, fail,  # noqa: E402
                       fresh_copy, kill_tree, read_terminal, wait_for)

CASE, SOURCE = sys.argv[1], sys.argv[2]
started = []  # processes whose whole tree is killed at the end


class Copy:
    """A fresh copy of the tree in a temporary folder, with a scratch folder
    for TMPDIR, a folder of commands without cmake for PATH, and a compiler
    of its own: a symbolic link to g++ that can be pointed elsewhere."""

    def __init__(self, folder):
        os.chmod(folder, 0o755)
        # The tree under a name that only quoting keeps whole.
        spaced = os.path.join(folder, "a user folder")
        os.mkdir(spaced)
        self.root = fresh_copy(SOURCE, spaced)
        self.scratch = os.path.join(folder, "tmp")
        os.mkdir(self.scratch)
        os.chmod(self.scratch, 0o1777)
        self.tools = os.path.join(folder, "compiler")
        os.mkdir(self.tools)
        os.symlink(shutil.which("g++"), os.path.join(self.tools, "c++"))
        # PATH without cmake: every command of the usual PATH but cmake's.
        self.no_cmake = os.path.join(folder, "no-cmake")
        os.mkdir(self.no_cmake)
        for directory in os.environ["PATH"].split(os.pathsep):
            if not os.path.isdir(directory):
                continue
            for name in os.listdir(directory):
                target = os.path.join(self.no_cmake, name)
                if name not in ("cmake", "ctest", "cpack") and not os.path.lexists(target):
                    os.symlink(os.path.join(directory, name), target)
        self.env = dict(os.environ, TMPDIR=self.scratch, CMAKE_BUILD_PARALLEL_LEVEL="2",
                        CXX=os.path.join(self.tools, "c++"))
        self.env.pop("CMAKE_GENERATOR", None)

    def run(self, command, env=None, user=None, **kwargs):
        """Runs a command of the copy to its end: (status, stdout, stderr)."""
        if user is not None:
            command = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups",
                       *command]
        process = subprocess.Popen(command, cwd=self.root, env=env or self.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, start_new_session=True, **kwargs)
        started.append(process)
        out, err = process.communicate(timeout=900)
        return process.returncode, out.decode(), err.decode()

    def without_cmake(self, **changes):
        return dict(self.env, PATH=self.no_cmake, **changes)

    def scratch_left(self):
        fresh = os.path.join(self.root, "build", "run", ".fresh")
        records = os.listdir(fresh) if os.path.isdir(fresh) else []
        return os.listdir(self.scratch) + [f for f in records if "-" in f]


def expected(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as f:
        return f.read()


def check_refusal(result, status, line, what):
    code, out, err = result
    expect(code == status and err == line + "\n",
           "%s: status %d, stderr %r; expected %d and %r" % (what, code, err, status, line))
    return out


def case_failures():
    with tempfile.TemporaryDirectory() as folder:
        copy = Copy(folder)
        full = os.open("/dev/full", os.O_WRONLY)
        try:
            # Output that cannot be written: one line, status 5.
            for command in (["./compare", "--help"], ["./compare", "--list"], ["./run", "--help"],
                            ["./run", "--list"], ["./check", "--help"], ["bench/run", "--help"]):
                process = subprocess.run(command, cwd=copy.root, env=copy.env, stdout=full,
                                         stderr=subprocess.PIPE, timeout=60)
                name = os.path.basename(command[0])
                if command[0] == "bench/run":
                    name = "bench/run"
                check_refusal((process.returncode, "", process.stderr.decode()), 5,
                              "%s: cannot write to standard output: No space left on device" % name,
                              " ".join(command) + " > /dev/full")
        finally:
            os.close(full)
        for command in (["./compare", "--help"], ["./run", "--list"]):
            process = subprocess.run(["bash", "-c", 'exec "$@" >&-', "bash", *command],
                                     cwd=copy.root, env=copy.env, stderr=subprocess.PIPE,
                                     timeout=60)
            check_refusal((process.returncode, "", process.stderr.decode()), 5,
                          "%s: cannot write to standard output: it is closed" % command[0][2:],
                          " ".join(command) + " >&-")
        # cmake missing from PATH, before a first build.
        for command, name in ((["./compare", "knapsack", "--example"], "compare"),
                              (["./run", "cross_stars"], "run")):
            check_refusal(copy.run(command, env=copy.without_cmake()), 5,
                          "%s: building needs cmake, which is not on PATH (install it with: "
                          "%sapt-get install cmake, or: ./%s --install-deps)"
                          % (name, "" if os.getuid() == 0 else "sudo ", name),
                          " ".join(command) + " without cmake")
        # A read-only copy that was never built.
        result = read_only(copy, ["./compare", "knapsack", "--help"])
        check_refusal(result, 5, "compare: build/run cannot be written (a read-only clone?), and "
                      "compare_knapsack needs building", "a read-only copy, never built")
        expect(copy.scratch_left() == [], "left behind: %s" % copy.scratch_left())


def read_only(copy, command, env=None):
    """Runs command where the copy cannot be written: as another user where
    this is root (whom file modes do not stop), else with the copy's write
    permissions taken away for the run."""
    if os.getuid() == 0:
        return copy.run(command, env=env, user=65534)
    subprocess.run(["chmod", "-R", "a-w", copy.root], check=True)
    try:
        return copy.run(command, env=env)
    finally:
        subprocess.run(["chmod", "-R", "u+w", copy.root], check=True)


def compiling(process):
    """Whether a compiler below process compiles a source of the tree (not
    one of CMake's checks of the compiler)."""
    return any("cc1plus" in command and ("/problems/" in command or "/testsupport/" in command)
               for command in map(command_of, descendants(process.pid)))


def interrupt_first_build(copy, sig):
    """Starts ./compare knapsack on a terminal, waits until a compiler
    runs in its build, sends sig to the script's own process and checks
    that the script ends by that signal, that the build ends with it and
    that nothing is left behind; returns what the terminal showed."""
    leader, follower = pty.openpty()
    process = subprocess.Popen(["./compare", "knapsack", "--help"], cwd=copy.root, env=copy.env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=follower, start_new_session=True)
    started.append(process)
    os.close(follower)
    try:
        wait_for(lambda: compiling(process), 600, "a compiler in the first build")
        build = descendants(process.pid)
        os.kill(process.pid, sig)
        process.wait(timeout=120)
        expect(process.returncode == -sig, "%s: the script ended with %d" % (sig.name,
                                                                            process.returncode))
        left = lambda: [p for p in build if alive(p)]  # noqa: E731
        deadline = time.monotonic() + 60
        while left() and time.monotonic() < deadline:
            time.sleep(0.1)
        expect(not left(), "%s: still running after the script ended: %s"
               % (sig.name, [command_of(p) for p in left()]))
        expect(copy.scratch_left() == [], "%s: left behind: %s" % (sig.name, copy.scratch_left()))
        return read_terminal(leader)
    finally:
        os.close(leader)


def case_builds():
    with tempfile.TemporaryDirectory() as folder:
        copy = Copy(folder)
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            shown = interrupt_first_build(copy, sig)
            expect("compare: building the knapsack tool (its plain, counting and trace builds) for "
                   "the first time, once" in shown and
                   "compare: stopped by %s, and so is what it had started\n" % sig.name in shown,
                   "%s: the terminal showed %r" % (sig.name, shown))
        table = expected("problems/expected/knapsack.example.out")
        stars = expected("ch3/expected/cross_stars.out")
        code, out, err = copy.run(["./compare", "knapsack", "--example", "--no-times"])
        expect(code == 0 and out == table, "the first build: status %d\n%s%s" % (code, out, err))
        code, out, err = copy.run(["./run", "cross_stars"])
        expect(code == 0 and out == stars, "./run cross_stars: status %d\n%s%s" % (code, out, err))

        # A built target of the other script is no name of this one's.
        for command, line in ((["./run", "compare_knapsack"], "run: unknown program "
                               "'compare_knapsack' (./run --list shows them all)"),
                              (["./compare", "cross_stars"], "compare: unknown problem "
                               "'cross_stars' (./compare --list shows them all)")):
            check_refusal(copy.run(command), 2, line, " ".join(command))

        # Built: the tool runs without cmake, without a temporary folder
        # (the tool's own run then fails, saying so in its line), and in a
        # read-only copy.
        code, out, err = copy.run(["./compare", "knapsack", "--example", "--no-times"],
                                  env=copy.without_cmake())
        expect(code == 0 and out == table, "without cmake: status %d\n%s" % (code, err))
        not_a_folder = os.path.join(copy.scratch, "a-file")
        for tmpdir in (os.path.join(copy.scratch, "missing"), not_a_folder):
            with open(not_a_folder, "w"):
                pass
            env = dict(copy.env, TMPDIR=tmpdir)
            code, out, err = copy.run(["./compare", "knapsack", "--help"], env=env)
            expect(code == 0 and out.startswith("usage: ./compare knapsack") and err == "",
                   "--help, TMPDIR=%s: status %d, %r" % (tmpdir, code, err))
            code, out, err = copy.run(["./compare", "knapsack", "--example", "--no-times"], env=env)
            expect(code == 5 and err.count("\n") == 1 and err.startswith("compare knapsack: "),
                   "--example, TMPDIR=%s: status %d, %r" % (tmpdir, code, err))
            os.unlink(not_a_folder)
        for command, report in ((["./compare", "knapsack", "--example", "--no-times"], table),
                                (["./run", "cross_stars"], stars)):
            code, out, err = read_only(copy, command, env=dict(copy.env, TMPDIR="/tmp"))
            expect(code == 0 and out == report,
                   "%s, read-only: status %d\n%s" % (" ".join(command), code, err))

        # Each change the build depends on is noticed: without cmake, the
        # script then says it cannot build; with cmake it builds again.
        stale = "run: building needs cmake, which is not on PATH"
        source = os.path.join(copy.root, "ch3", "cross_stars.cpp")
        with open(source, encoding="utf-8") as f:
            text = f.read()
        expect("putchar('*')" in text, "ch3/cross_stars.cpp prints no '*'")
        compiler = os.path.join(copy.tools, "c++")
        other = os.path.join(copy.tools, "g++-again")

        def edit_program():
            with open(source, "w", encoding="utf-8") as f:  # in place, as an editor writes
                f.write(text.replace("putchar('*')", "putchar('+')"))

        def edit_cmake_lists():
            with open(os.path.join(copy.root, "ch3", "CMakeLists.txt"), "a") as f:
                f.write("# edited\n")

        def add_file():
            with open(os.path.join(copy.root, "ch3", "notes.txt"), "w") as f:
                f.write("a file of the user's\n")

        def replace_compiler():
            # Another compiler, older than the build: only the link changes.
            with open(other, "w") as f:
                f.write('#!/bin/sh\nexec %s "$@"\n' % shutil.which("g++"))
            os.chmod(other, 0o755)
            os.utime(other, (0, 0))
            os.unlink(compiler)
            os.symlink(other, compiler)

        for what, change, report in (("a program edited", edit_program, stars.replace("*", "+")),
                                     ("a CMakeLists.txt edited", edit_cmake_lists, None),
                                     ("a file added beside the sources", add_file, None),
                                     ("the compiler replaced", replace_compiler, None)):
            change()
            code, out, err = copy.run(["./run", "cross_stars"], env=copy.without_cmake())
            expect(code == 5 and err.startswith(stale), "%s: status %d, %r" % (what, code, err))
            code, out, err = copy.run(["./run", "cross_stars"])
            expect(code == 0 and out == (report or out),
                   "%s, rebuilt: status %d\n%s%s" % (what, code, out, err))
            code, out, err = copy.run(["./run", "cross_stars"], env=copy.without_cmake())
            expect(code == 0, "%s, after the rebuild: status %d, %r" % (what, code, err))

        # A header of the knapsack tool edited, its rebuild interrupted:
        # the tool is still to be built.
        record = os.path.join(copy.root, "build", "run", ".fresh", "compare_knapsack.sh")
        with open(record, encoding="utf-8") as f:
            paths = [path.replace("'\\''", "'")
                     for path in re.findall(r"'((?:[^']|'\\'')*)'", f.read())]
        headers = [path for path in paths if path.endswith(".h")
                   and path.startswith(os.path.join(copy.root, "problems") + os.sep)]
        expect(headers, "the record of compare_knapsack lists no header of problems/")
        with open(headers[0], "a", encoding="utf-8") as f:
            f.write("// edited\n")
        probe = ["./compare", "knapsack", "--help"]
        code, out, err = copy.run(probe, env=copy.without_cmake())
        expect(code == 5 and err.startswith("compare: building needs cmake"),
               "a header edited: status %d, %r" % (code, err))
        process = subprocess.Popen(probe, cwd=copy.root, env=copy.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   start_new_session=True)
        started.append(process)
        wait_for(lambda: compiling(process), 600, "a compiler in the rebuild")
        process.send_signal(signal.SIGTERM)
        process.communicate(timeout=120)
        code, out, err = copy.run(probe, env=copy.without_cmake())
        expect(code == 5 and err.startswith("compare: building needs cmake"),
               "after an interrupted rebuild: status %d, %r" % (code, err))
        expect(copy.scratch_left() == [], "left behind: %s" % copy.scratch_left())


try:
    globals()["case_" + CASE]()
    print("passed: " + CASE)
finally:
    for leftover in started:
        kill_tree(leftover)
