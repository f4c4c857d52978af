"""What the tests that start real processes share: failing with a message,
waiting for a condition with a bound, the processes below a process (from
/proc), reading what a terminal showed, and a fresh copy of the source
tree, as a fresh clone has it."""

import os
import shutil
import signal
import sys
import time


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    fail("timed out waiting for " + what)


def parents():
    """{pid: parent pid} of every live process, from /proc."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[0] != "Z":
            found[int(entry)] = int(fields[1])
    return found


def children(pid):
    """The live processes whose parent is pid."""
    return [child for child, parent in parents().items() if parent == pid]


def descendants(pid):
    """The live processes below pid, however deep."""
    table = parents()
    below, frontier = set(), {pid}
    while frontier:
        frontier = {child for child, parent in table.items() if parent in frontier} - below
        below |= frontier
    return below


def alive(pid):
    return pid in parents()


def command_of(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            return f.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "?"


def kill_tree(process):
    """Kills a started process and everything below it, and reaps it."""
    for pid in [process.pid, *descendants(process.pid)]:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    process.wait()


def read_terminal(leader):
    """What was written to the terminal whose leader end this is, up to
    the end of its other end, with the terminal's line ends made plain."""
    text = b""
    while True:
        try:
            chunk = os.read(leader, 4096)
        except OSError:
            break
        if not chunk:
            break
        text += chunk
    return text.decode().replace("\r\n", "\n")


def fresh_copy(source, folder):
    """The source tree without its build folders and the page's node
    packages, in folder/course."""
    copy = os.path.join(folder, "course")
    shutil.copytree(source, copy, symlinks=True,
                    ignore=shutil.ignore_patterns("build", ".git", "Testing", "node_modules"))
    return copy
