# The least a trace's stop can cost: run by gdb (gdb -nx -batch -q -x
# gdb_stop_floor.py --args TRACE_BUILD --work-of K < INSTANCE) with the
# environment's FLOOR_WHERE a breakpoint location ("-source FILE -line N"),
# it stops the method there as the trace script does, reads nothing and
# lets it go on at once, then prints "stops N".

import os

import gdb

stops = 0


class Floor(gdb.Breakpoint):
    def stop(self):
        global stops
        stops += 1
        return False


gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("set startup-with-shell off")
Floor(os.environ["FLOOR_WHERE"], internal=True)
gdb.execute("run", to_string=True)
print("stops", stops)
