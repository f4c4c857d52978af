# The debugger's side of ./compare --trace: run by gdb (gdb -nx -batch -q -x
# compare_trace.py --args compare_<problem>_trace --work-of K), it sets the
# breakpoints a method's trace asks for on the program's own compiled
# functions, reads the program's own arguments and variables at each hit,
# and writes one raw record per hit. The compare tool turns the records
# into the lines of the trace; nothing here knows a method.
#
# Input, on descriptor 4, one request a line, fields separated by tabs:
#   limit   N                          records to write before stopping
#   probe   EVENT FUNCTION OCCURRENCE PATTERN EXPRESSION...
# A probe with an empty PATTERN stops at FUNCTION's entry (its arguments
# read); otherwise at the OCCURRENCE-th line (from 1) at or after
# FUNCTION's start, in FUNCTION's own source file, that contains PATTERN
# (so no line number is
# written down anywhere: the program's source decides it). Each EXPRESSION
# is read in the stopped frame: a number, a truth value, a record (its
# fields separated by slashes) or an array (its elements separated by
# commas); "EXPRESSION@N" reads N elements from EXPRESSION on; "$depth" is the number of open calls of
# the function stopped in.
#
# Output, on descriptor 5, one record a line: EVENT, then the value of each
# EXPRESSION, separated by tabs; then at the end one of
#   end     the program ran to its end
#   limit   the record limit was reached: the program was stopped there
#   crash   SIGNAL the program received a fatal signal
#   error   MESSAGE a probe could not be set or read
#
# Cost: one stop of the program per hit (tens of microseconds), and the
# reads.

import os

import gdb

requests = os.fdopen(4, "r").read().splitlines()
records = os.fdopen(5, "w")
limit = 1000000
probes = []
written = 0
failure = None


def source_lines(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8", errors="replace") as source:
            cache[path] = source.read().splitlines()
    return cache[path]


def function_symbol(name):
    symbol = gdb.lookup_global_symbol(name)
    if symbol is None:
        symbol = gdb.lookup_static_symbol(name)
    if symbol is None:
        symbol = gdb.lookup_symbol(name)[0]
    if symbol is None or symbol.symtab is None:
        raise gdb.GdbError("no function " + name + " in the trace build")
    return symbol


def location(function, occurrence, pattern):
    symbol = function_symbol(function)
    if pattern == "":
        return "-function " + function, symbol.name
    path = symbol.symtab.fullname()
    lines = source_lines(path)
    for number in range(symbol.line, len(lines) + 1):
        if pattern in lines[number - 1]:
            occurrence -= 1
            if occurrence == 0:
                return "-source " + path + " -line " + str(number), symbol.name
    raise gdb.GdbError("no line with '" + pattern + "' in " + function)


def text_of(value):
    kind = value.type.strip_typedefs()
    if kind.code == gdb.TYPE_CODE_ARRAY:
        low, high = kind.range()
        return ",".join(text_of(value[k]) for k in range(low, high + 1))
    if kind.code == gdb.TYPE_CODE_STRUCT:
        return "/".join(text_of(value[field]) for field in kind.fields() if not field.is_base_class)
    if kind.code == gdb.TYPE_CODE_BOOL:
        return "1" if bool(value) else "0"
    if kind.code == gdb.TYPE_CODE_FLT:
        return repr(float(value))
    if kind.code in (gdb.TYPE_CODE_PTR, gdb.TYPE_CODE_REF):
        return str(int(value.cast(gdb.lookup_type("long"))))
    return str(int(value))


def depth_of(function):
    depth = 0
    frame = gdb.newest_frame()
    while frame is not None:
        if frame.function() is not None and frame.function().name == function:
            depth += 1
        frame = frame.older()
    return depth


class Probe(gdb.Breakpoint):
    def __init__(self, event, function, occurrence, pattern, expressions):
        where, self.function = location(function, occurrence, pattern)
        super().__init__(where, internal=True)
        self.event = event
        self.expressions = expressions

    def stop(self):
        global written, failure
        if failure is not None:
            return True
        fields = [self.event]
        frame = gdb.selected_frame()
        try:
            for expression in self.expressions:
                if expression == "$depth":
                    fields.append(str(depth_of(self.function)))
                elif expression.isidentifier():
                    # A plain variable: read from the frame, without parsing.
                    fields.append(text_of(frame.read_var(expression)))
                else:
                    fields.append(text_of(gdb.parse_and_eval(expression)))
        except (gdb.error, ValueError) as error:
            failure = "cannot read " + expression + " at " + self.event + ": " + str(error)
            return True
        records.write("\t".join(fields) + "\n")
        written += 1
        return written >= limit


def stopped_by_signal():
    try:
        return gdb.selected_thread() is not None and gdb.selected_inferior().pid > 0
    except gdb.error:
        return False


gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("set disable-randomization off")
gdb.execute("set startup-with-shell off")
# The tool's child catches a bad access itself, then ends with the signal.
for name in ("SIGSEGV", "SIGBUS", "SIGFPE", "SIGABRT", "SIGILL", "SIGPIPE", "SIGXFSZ"):
    gdb.execute("handle " + name + " nostop noprint pass")

try:
    for request in requests:
        fields = request.split("\t")
        if fields[0] == "limit":
            limit = int(fields[1])
        elif fields[0] == "probe":
            probes.append(Probe(fields[1], fields[2], int(fields[3]), fields[4], fields[5:]))
    gdb.execute("run", to_string=True)
    if failure is not None:
        records.write("error\t" + failure + "\n")
    elif stopped_by_signal():
        records.write("limit\n")
    else:
        status = gdb.parse_and_eval("$_exitsignal")
        if status.type.code != gdb.TYPE_CODE_VOID:
            records.write("crash\t" + str(int(status)) + "\n")
        else:
            records.write("end\n")
except gdb.GdbError as error:
    records.write("error\t" + str(error) + "\n")
except gdb.error as error:
    records.write("error\t" + str(error) + "\n")
records.flush()
try:
    gdb.execute("kill", to_string=True)
except gdb.error:
    pass
