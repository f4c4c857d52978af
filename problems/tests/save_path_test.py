#!/usr/bin/env python3
"""Where --save and --html cannot write: a folder, a file in a missing
folder, /dev/full. Each is refused at once, before any hunting or any
method runs, in the same words for both options and with status 2, and
nothing is left in the folder the run started in. A path that can be
written gets the instance through a new file beside it, renamed over the
old one when complete.

Usage: save_path_test.py CASE COMPARE_BIN_DIR
"""

import os
import subprocess
import sys
import tempfile

CASE, BIN = sys.argv[1], os.path.abspath(sys.argv[2])
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                                "tests"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from processes import expect  # noqa: E402

CARGO = BIN + "/compare_cargo"
# An exact method never misses, so a hunt that ran would take the whole
# budget: an hour of processor time, far past the run's time limit.
HUNT = [CARGO, "--hunt", "cargo_fill_global", "--budget", "3600", "--no-times"]


def listing(folder):
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, folders, files in os.walk(folder) for name in folders + files)


def case_refused_at_once():
    paths = [("a-folder", "Is a directory"), ("missing/found.txt", "No such file or directory"),
             ("/dev/full", "No space left on device")]
    runs = [("--save", "the instance", HUNT), ("--html", "the page", [CARGO, "--example"])]
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "a-folder"))
        before = listing(folder)
        for option, what, command in runs:
            for path, reason in paths:
                result = subprocess.run(command + [option, path], cwd=folder, capture_output=True,
                                        text=True, timeout=120)
                said = (result.returncode, result.stdout, result.stderr)
                expected = (2, "", "compare cargo: %s %s: cannot write %s: %s\n" %
                            (option, path, what, reason))
                expect(said == expected, "%s %s: %r, not %r" % (option, path, said, expected))
                expect(listing(folder) == before, "%s %s left %s" %
                       (option, path, sorted(set(listing(folder)) - set(before))))


def case_written_beside_and_renamed():
    # The old file's inode goes: a new file took its name. A second name
    # of the old file keeps the old text, and nothing else is left.
    with tempfile.TemporaryDirectory() as folder:
        saved, other = os.path.join(folder, "found.txt"), os.path.join(folder, "old.txt")
        with open(saved, "w") as file:
            file.write("old\n")
        os.link(saved, other)
        old = os.stat(saved).st_ino
        result = subprocess.run([BIN + "/compare_change", "--hunt", "change_making_85", "--no-times",
                                 "--save", saved], capture_output=True,
                                text=True, timeout=600)
        expect(result.returncode == 0 and result.stderr == "", "exit %d: %s" %
               (result.returncode, result.stderr))
        with open(saved) as file, open(other) as kept:
            expect((file.read(), kept.read()) == ("4\n3 2\n", "old\n"), "not renamed over")
        expect(os.stat(saved).st_ino != old, "written in place")
        expect(listing(folder) == ["found.txt", "old.txt"], "left: %s" % listing(folder))


globals()["case_" + CASE]()
print("passed: " + CASE)
