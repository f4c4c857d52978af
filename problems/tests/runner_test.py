#!/usr/bin/env python3
"""Checks of the ./compare tools that need real processes around them: output
that cannot be written, temporary files that cannot be made, signals to the
tool, a run and a hunt stopped and continued, progress on a terminal, and
several builds started at once on a fresh copy of the source tree.

Usage: runner_test.py CASE COMPARE_BIN_DIR SOURCE_DIR
Each case starts its processes, waits for them with a bound, and kills what
is left when it ends, pass or fail.
"""

import os
import pty
import re
import signal
import subprocess
import sys
import tempfile
import time

CASE, BIN, SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, os.path.join(SOURCE, "scripts", "tests"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from processes import (alive, children, descendants, expect, fail, fresh_copy,  # noqa: E402
                       read_terminal, wait_for)

started = []  # processes to kill at the end


def tool(problem):
    return os.path.join(BIN, "compare_" + problem)


def run(args, **kwargs):
    kwargs.setdefault("stdout", subprocess.PIPE)
    kwargs.setdefault("stderr", subprocess.PIPE)
    return subprocess.run(args, timeout=120, **kwargs)


def sort_run(instance, timeout):
    """The sort tool on instance, in a session of its own (so that its whole
    group can be stopped), killed at the end if it still runs."""
    process = subprocess.Popen([tool("sort"), "-", "--timeout", timeout, "--no-times"],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, start_new_session=True)
    started.append(process)
    process.stdin.write(instance)
    process.stdin.close()
    process.stdin = None
    return process


def long_sort():
    """A tool run whose quicksorts take minutes: sorted input, quadratic."""
    return sort_run(b"sorted 2000000\n", "600")


def case_dev_full():
    result = run([tool("knapsack"), "--example", "--no-times"], stdout=open("/dev/full", "w"))
    expect(result.returncode == 5, "exit status %d, expected 5" % result.returncode)
    expect(result.stderr.decode() == "compare knapsack: cannot write the table to standard "
           "output: No space left on device\n", "stderr " + repr(result.stderr))


def case_help_to_dev_full():
    result = run([tool("knapsack"), "--help"], stdout=open("/dev/full", "w"))
    expect(result.returncode == 5, "exit status %d, expected 5" % result.returncode)
    expect(result.stderr.decode() == "compare knapsack: cannot write the help to standard "
           "output: No space left on device\n", "stderr " + repr(result.stderr))


def case_counting_run_out_of_time():
    """The tool copied beside a counting build that only spins: every first
    run ends at once, every counting run at the limit of --timeout, and the
    work column says why its figure is missing."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "compare_sort")
        with open(tool("sort"), "rb") as source, open(copy, "wb") as target:
            target.write(source.read())
        spinning = os.path.join(folder, "compare_sort_counting")
        with open(spinning, "w") as script:
            script.write("#!/bin/sh\nwhile :; do :; done\n")
        for path in (copy, spinning):
            os.chmod(path, 0o755)
        started_at = time.monotonic()
        result = run([copy, "-", "--timeout", "0.3", "--no-times"], input=b"3 1 2\n")
        took = time.monotonic() - started_at
        expect(result.returncode == 0, "exit status %d, expected 0" % result.returncode)
        missing = ("not counted: the counting run ran out of time (0.3 s of processor time; "
                   "--timeout S gives more)")
        rows = [line for line in result.stdout.decode().splitlines() if "  agrees  " in line]
        expect(len(rows) == 4 and all(line.endswith(missing) for line in rows),
               "rows " + repr(rows))
        # Four counting runs of 0.3 s of processor time each, not ten times
        # a first run or more.
        expect(took < 60, "the run took %.1f s" % took)


def case_closed_stdout():
    result = run(["bash", "-c", 'exec "$0" --example --no-times >&-', tool("knapsack")])
    expect(result.returncode == 5, "exit status %d, expected 5" % result.returncode)
    expect(b"standard output is closed" in result.stderr, "stderr " + repr(result.stderr))


def case_empty_name():
    result = run([tool("knapsack"), ""])
    expect(result.returncode == 2, "exit status %d, expected 2" % result.returncode)
    expect(result.stderr == b"compare knapsack: command line: the file name is empty\n",
           "stderr " + repr(result.stderr))


def case_no_temporary_folder():
    missing = os.path.join(tempfile.gettempdir(), "no-such-folder-%d" % os.getpid())
    result = run([tool("knapsack"), "--example", "--no-times"],
                 env=dict(os.environ, TMPDIR=missing))
    expect(result.returncode == 5, "exit status %d, expected 5" % result.returncode)
    expect(("temporary file in %s: No such file or directory" % missing).encode() in result.stderr,
           "stderr " + repr(result.stderr))


def case_scratch_full():
    # The recursive queens print some 300 KiB on a board of 8: with files
    # limited to 64 KiB, the method's printing cannot all be kept. That is
    # the tool's failure, not a wrong answer of the program.
    import resource

    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (64 << 10, 64 << 10))

    with tempfile.TemporaryFile() as out:
        result = subprocess.run([tool("queens"), "-", "--no-times"], input=b"8\n", stdout=out,
                                stderr=subprocess.PIPE, preexec_fn=limit, timeout=120)
    expect(result.returncode == 5, "exit status %d, expected 5" % result.returncode)
    expect(b"cannot write the methods' printing to a temporary file" in result.stderr,
           "stderr " + repr(result.stderr))


def case_signals_end_the_child():
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGKILL):
        process = long_sort()
        child = wait_for(lambda: children(process.pid), 30, "the method's child")[0]
        os.kill(process.pid, sig)  # the tool's own pid, not its group
        process.wait(timeout=30)
        wait_for(lambda: not alive(child), 10, "the child to end after %s" % sig.name)
        expect(process.returncode == -sig, "%s: the tool ended with %d" % (sig.name,
                                                                         process.returncode))


def case_stopped_time_is_not_counted():
    # Each quicksort takes some 50 ms of processor time on sorted 10000
    # values; the run is stopped for three times the limit while one runs.
    process = sort_run(b"sorted 10000\n", "1")
    wait_for(lambda: children(process.pid), 30, "the method's child")
    os.killpg(process.pid, signal.SIGSTOP)
    time.sleep(3)
    os.killpg(process.pid, signal.SIGCONT)
    out, err = process.communicate(timeout=120)
    expect(b"ran out of time" not in out, "a stopped method ran out of time:\n" + out.decode())
    expect(process.returncode == 0, "exit status %d\n%s" % (process.returncode, out.decode()))


def case_stopped_hunt_keeps_its_budget():
    # The budget is processor time: a hunt stopped for three times its
    # budget goes on when continued, and its time is what it ran.
    process = subprocess.Popen([tool("knapsack"), "--hunt", "knapsack_backtrack", "--budget", "1"],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               start_new_session=True)
    started.append(process)
    time.sleep(0.3)
    os.killpg(process.pid, signal.SIGSTOP)
    time.sleep(3)
    os.killpg(process.pid, signal.SIGCONT)
    out, err = process.communicate(timeout=120)
    text = out.decode()
    expect(process.returncode == 0, "exit status %d\n%s" % (process.returncode, text))
    found = re.search(r"\nno instance found in ([0-9.]+) s: tried [1-9]", text)
    expect(found is not None, "the hunt's report:\n" + text)
    expect(float(found.group(1)) < 2.5, "the stopped time counted:\n" + text)


def case_stopped_trace_time_is_not_counted():
    # The trace of a quicksort of sorted 1000 (999 partitions) has the
    # method's limit of half a second and ten more for the debugger, in
    # processor time: stopped for eleven seconds once the debugger runs, it
    # still ends whole.
    process = subprocess.Popen([tool("sort"), "-", "--timeout", "0.5", "--no-times", "--trace",
                                "quicksort_mark_scan", "--trace-limit", "100000"],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, start_new_session=True)
    started.append(process)
    process.stdin.write(b"sorted 1000\n")
    process.stdin.close()
    process.stdin = None

    def debugger():
        for child in descendants(process.pid):
            try:
                with open("/proc/%d/comm" % child) as comm:
                    if comm.read().strip() == "gdb":
                        return True
            except OSError:
                pass
        return False

    wait_for(debugger, 60, "the debugger")
    os.killpg(process.pid, signal.SIGSTOP)
    time.sleep(11)
    os.killpg(process.pid, signal.SIGCONT)
    out, err = process.communicate(timeout=300)
    expect(b"\n999 steps, none left out\n" in out,
           "the stopped trace was cut:\n" + out.decode()[-400:] + err.decode())
    expect(process.returncode == 0, "exit status %d\n%s" % (process.returncode, err.decode()))


def case_progress_on_a_terminal():
    # Progress goes to a terminal only, and says how the method ended.
    leader, follower = pty.openpty()
    instance = os.path.join(SOURCE, "problems", "instances", "sort-long-sorted.txt")
    process = subprocess.Popen([tool("sort"), instance, "--timeout", "1.5", "--no-times"],
                               stdout=subprocess.DEVNULL, stderr=follower, stdin=subprocess.DEVNULL)
    started.append(process)
    os.close(follower)
    process.wait(timeout=120)
    text = read_terminal(leader)
    line = "compare sort: quicksort_two_pointer is running (at most 1.5 s of processor time)..." \
        " out of time\n"
    expect(line in text, "progress on the terminal:\n" + text)
    expect(process.returncode == 4, "exit status %d, expected 4" % process.returncode)


def case_one_end_of_file_at_a_terminal():
    # Typed at a terminal, the instance ends at the first Ctrl-D.
    leader, follower = pty.openpty()
    process = subprocess.Popen([tool("knapsack"), "--no-times"], stdin=follower,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    started.append(process)
    os.close(follower)
    os.write(leader, b"6\n3 5\n3 5\n4 7\n\x04")
    try:
        out, err = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        fail("the tool still waits for input after one Ctrl-D")
    with open(os.path.join(SOURCE, "problems", "expected", "knapsack.example.out"), "rb") as f:
        expect(out == f.read(), "printed:\n" + out.decode())
    expect(err.startswith(b"compare knapsack: reading the instance from standard input"),
           "stderr " + repr(err))
    os.close(leader)


def quiet_environment(folder):
    env = dict(os.environ, TMPDIR=folder, CMAKE_BUILD_PARALLEL_LEVEL="2")
    env.pop("CMAKE_GENERATOR", None)
    return env


def case_builds_at_once():
    # Four commands on a fresh copy, started together: each waits for the
    # others' build of the same folder, and all of them succeed.
    with tempfile.TemporaryDirectory() as folder:
        copy = fresh_copy(SOURCE, folder)
        scratch = os.path.join(folder, "tmp")
        os.mkdir(scratch)
        env = quiet_environment(scratch)
        commands = [["./compare", "knapsack", "--example", "--no-times"]] * 3 + \
            [["./run", "cross_stars"]]
        processes = []
        for command in commands:
            processes.append(subprocess.Popen(command, cwd=copy, env=env, stdout=subprocess.PIPE,
                                              stderr=subprocess.PIPE, start_new_session=True))
            started.append(processes[-1])
        with open(os.path.join(SOURCE, "problems", "expected", "knapsack.example.out"), "rb") as f:
            table = f.read()
        with open(os.path.join(SOURCE, "ch3", "expected", "cross_stars.out"), "rb") as f:
            stars = f.read()
        for command, process in zip(commands, processes):
            out, err = process.communicate(timeout=900)
            expect(process.returncode == 0, "%s: exit %d\n%s" % (" ".join(command),
                                                                 process.returncode, err.decode()))
            expect(out == (stars if command[0] == "./run" else table),
                   "%s printed:\n%s" % (" ".join(command), out.decode()))
        expect(os.listdir(scratch) == [], "left in the temporary folder: %s" % os.listdir(scratch))


def case_interrupted_build_cleans_up():
    with tempfile.TemporaryDirectory() as folder:
        copy = fresh_copy(SOURCE, folder)
        scratch = os.path.join(folder, "tmp")
        os.mkdir(scratch)
        process = subprocess.Popen(["./compare", "knapsack", "--example"], cwd=copy,
                                   env=quiet_environment(scratch), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, start_new_session=True)
        started.append(process)
        wait_for(lambda: os.path.exists(os.path.join(copy, "build", "run")), 60, "the build")
        time.sleep(1)
        os.killpg(process.pid, signal.SIGINT)
        process.communicate(timeout=60)
        expect(process.returncode != 0, "the interrupted run exited 0")
        expect(os.listdir(scratch) == [], "left in the temporary folder: %s" % os.listdir(scratch))


try:
    globals()["case_" + CASE]()
    print("passed: " + CASE)
finally:
    for leftover in started:
        if leftover.poll() is None:
            try:
                os.killpg(leftover.pid, signal.SIGKILL)
            except OSError:
                leftover.kill()
            leftover.wait()
