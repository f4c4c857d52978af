# The debugger's side of ./compare --trace: run by gdb (gdb -nx -batch -q -x
# compare_trace.py --args compare_<problem>_trace --work-of K), it sets the
# breakpoints a method's trace asks for on the program's own compiled
# functions, reads the program's own arguments and variables at each hit,
# and writes one raw record per hit. The compare tool turns the records
# into the lines of the trace; nothing here knows a method.
#
# Input, on descriptor 4, one request a line, fields separated by tabs:
#   limit   N                          records to write before stopping (one
#                                      read partly in the calling frame counts
#                                      two: it saves the caller's stop)
#   onward                             at the limit, go on to the program's end or
#                                      crash, reading only the depths (a method
#                                      known to crash: where and how deep it does)
#   probe   EVENT FUNCTION OCCURRENCE PATTERN EXPRESSION...
# A probe with an empty PATTERN stops at FUNCTION's entry (its arguments
# read); otherwise at the OCCURRENCE-th line (from 1) of FUNCTION's own
# lines whose code, outside comments and string literals, contains
# PATTERN (so no line number is written down anywhere: the program's
# source decides it). The PATTERN "$return" stops at each of the function's
# return instructions: the event of its end, whichever way it leaves (a
# `return`, a `break` out of its loop, its last line), with its frame still
# there to read. The probes of one function that share a pattern
# must claim every line it matches there, one each: a pattern that matches
# no line, or more lines than probes name it, a line without code of its
# own (where the debugger would stop at the next one) and a plain variable
# that does not exist there are errors, before the program runs. Each
# EXPRESSION is read in the stopped frame: a number, a truth value, a
# record (its fields separated by slashes) or an array (its elements
# separated by commas); "EXPRESSION@N" reads N elements from EXPRESSION on.
# "$depth" is the number of open calls of the function stopped in, taken
# from the calls its probes saw (by their frames' addresses, without
# unwinding the stack): right when each open call has stopped at one of
# the function's probes, as it has when one is at its entry or stops each
# call before it recurses. The stack is walked to check that at the 1st,
# 2nd, 4th, 8th ... such read (by its chain of saved frame pointers, and
# unwound by the debugger where that finds another depth), so the check
# costs a constant per record.
# "caller:NAME" reads the plain variable NAME in the calling frame, and
# "caller:$depth" the open calls of the calling function, its call that
# the stopped one is in counted as seen there (its function's probes must
# read its depth): a call that only calls the stopped function (a base
# case) need not stop itself.
#
# Output, on descriptor 5, one record a line: EVENT, then the value of each
# EXPRESSION, separated by tabs; "$cut" where the record limit was reached
# and the program went on (onward); then at the end one of
#   end     the program ran to its end
#   limit   the record limit was reached: the program was stopped there
#   crash   SIGNAL [DEPTH]  the program received a fatal signal; DEPTH: the
#                           open calls of the deepest function whose depth
#                           is read, from the calls its probes saw, with the
#                           call the fault came in (a call too deep for the
#                           stack faults before any probe of it stops)
#   error   MESSAGE a probe could not be placed or read
#
# Cost: one stop of the program per hit (most of it gdb's own handling of
# the stop, a few hundred microseconds), and the reads. The reads of a
# probe are planned at its first stop, where the debugger finds each plain
# variable's place (in the frame, from the frame pointer, or static) and
# type; at the other stops the frame's variables are read from memory at
# once and written from their bytes, without the debugger making a frame
# of its own (which costs more than the rest of the reads), and a few
# forms made of variables (A[I], *P@N, a sum of ints) the same way. Other
# expressions are read by the debugger at every stop. The plan is checked
# against the debugger's own reads at the 2nd, 4th, 8th ... stop.

import os
import re
import struct

import gdb

requests = os.fdopen(4, "r").read().splitlines()
records = os.fdopen(5, "w")
limit = 1000000
onward = False
probes = []
written = 0
failure = None


class ProbeError(Exception):
    pass


def source_lines(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8", errors="replace") as source:
            cache[path] = source.read().splitlines()
    return cache[path]


def code_marks(lines):
    """For each line, a string as long as it with 'c' where a character is
    code and ' ' where it is inside a comment or a string or character
    literal (raw strings are not in the course's programs)."""
    marks = []
    in_block = False
    for line in lines:
        mark = []
        k = 0
        while k < len(line):
            if in_block:
                if line.startswith("*/", k):
                    mark += "  "
                    k += 2
                    in_block = False
                else:
                    mark.append(" ")
                    k += 1
            elif line.startswith("//", k):
                mark += " " * (len(line) - k)
                k = len(line)
            elif line.startswith("/*", k):
                mark += "  "
                k += 2
                in_block = True
            elif line[k] in "\"'":
                quote = line[k]
                mark.append("c")  # the quote itself starts code, as in '0' of a pattern
                k += 1
                while k < len(line) and line[k] != quote:
                    step = 2 if line[k] == "\\" else 1
                    mark += " " * min(step, len(line) - k)
                    k += step
                if k < len(line):
                    mark.append("c")
                    k += 1
            else:
                mark.append("c")
                k += 1
        marks.append("".join(mark))
    return marks


def code_matches(lines, marks, first, last, pattern):
    """The line numbers from first to last where pattern occurs starting in
    code (not in a comment or a literal)."""
    found = []
    for number in range(first, min(last, len(lines)) + 1):
        line = lines[number - 1]
        at = line.find(pattern)
        while at >= 0:
            if marks[number - 1][at] == "c":
                found.append(number)
                break
            at = line.find(pattern, at + 1)
    return found


def plural(count, word):
    return str(count) + " " + word + ("" if count == 1 else "s")


def function_symbol(name):
    symbol = gdb.lookup_global_symbol(name)
    if symbol is None:
        symbol = gdb.lookup_static_symbol(name)
    if symbol is None:
        symbol = gdb.lookup_symbol(name)[0]
    if symbol is None or symbol.symtab is None or symbol.type is None or \
            symbol.type.code != gdb.TYPE_CODE_FUNC:
        raise ProbeError("no function " + name + " in the trace build")
    return symbol


def function_block(symbol):
    """The block of a function's code."""
    block = gdb.block_for_pc(int(symbol.value().address))
    while block is not None and block.function is None:
        block = block.superblock
    if block is None:
        raise ProbeError("no code of " + symbol.name + " in the trace build")
    return block


def function_lines(symbol):
    """The first and last lines of a function's definition."""
    block = function_block(symbol)
    # The last line that any of its code is on (its last instruction may
    # be put on another line by the compiler).
    last = max((entry.line for entry in symbol.symtab.linetable()
                if block.start <= entry.pc < block.end and entry.line > 0),
               default=symbol.line)
    return symbol.line, max(last, symbol.line)


KEYWORDS = {"static_cast", "reinterpret_cast", "const_cast", "sizeof", "true", "false",
            "int", "long", "double", "float", "char", "unsigned", "bool", "short", "const",
            "nullptr"}


def plain_names(expression):
    """The names an expression reads as variables: not a member after . or
    ->, not a call or a template, not a keyword."""
    names = []
    for found in re.finditer(r"[A-Za-z_]\w*", expression):
        before = expression[:found.start()].rstrip()
        after = expression[found.end():].lstrip()
        if before.endswith((".", "->")) or after.startswith(("(", "<", "::")) or \
                before.endswith("::") or found.group() in KEYWORDS:
            continue
        names.append(found.group())
    return names


class Depths:
    """The open calls of one function, by their frames' addresses (the
    stack grows down: a deeper call's frame is lower)."""

    def __init__(self, function, entry, end):
        self.function = function
        self.entry = entry  # the address of its first instruction
        self.end = end  # the address after its last
        self.open = []
        self.reads = 0

    def saw(self, at, entry):
        while self.open and (self.open[-1] < at or (entry and self.open[-1] == at)):
            self.open.pop()
        if not self.open or self.open[-1] != at:
            self.open.append(at)

    def read(self, event, framed, stopped_in=True):
        """The open calls, checked against the stack at the 1st, 2nd, 4th,
        8th ... read: by the chain of saved frame pointers where the probe's
        frame pointer is its frame's, and by the debugger's unwinding of the
        stack (slower) where that finds another depth."""
        self.reads += 1
        if self.reads & (self.reads - 1) == 0 and \
                (not framed or self.walked_depth(stopped_in) != len(self.open)):
            unwound = unwound_depth(self.function)
            if unwound != len(self.open):
                raise ProbeError("the depth at " + event + " is " + str(unwound) +
                                 ", the calls seen make it " + str(len(self.open)) +
                                 ": a call of " + self.function +
                                 " recursed before any of its probes stopped it")
        return len(self.open)

    def walked_depth(self, stopped_in):
        """The calls of the function on the stack, by the chain of saved
        frame pointers from the stopped frame (one of the function's where
        stopped_in): each frame's return address is in its caller's code."""
        count = 1 if stopped_in else 0
        pointer = frame_pointer()
        for _ in range(WALKED_FRAMES):
            try:
                saved, back = struct.unpack("<QQ", memory(pointer, 2 * FRAME_WORD))
            except gdb.error:
                break
            if self.entry <= back < self.end:
                count += 1
            if saved <= pointer:
                break
            pointer = saved
        return count

    def at_fault(self):
        """The open calls at a fault, without unwinding the stack: the calls
        seen that are still open (their frames above the stack's top), and
        the call the fault came in when none of its probes saw it."""
        newest = gdb.newest_frame()
        top = int(newest.read_register("sp"))
        while self.open and self.open[-1] < top:
            self.open.pop()
        # The function's newest call is the frame of the fault or one of the
        # few it called (a partition, a swap); deeper than that, the fault
        # came in another function, with the calls seen all open.
        frame = newest
        for _ in range(FAULT_FRAMES):
            if frame is None:
                break
            if frame.function() is not None and frame.function().name == self.function:
                caller = frame.older()
                if caller is None:
                    break
                # The frame pointer the call has once its frame is made: below
                # the return address and the saved frame pointer, under the
                # caller's stack top (known even where the fault came before
                # the call made its frame).
                own = int(caller.read_register("sp")) - 2 * FRAME_WORD
                seen = bool(self.open) and self.open[-1] == own
                # A call seen faulting at its call of itself: the return
                # address of the deeper call did not fit, which counts.
                deeper = seen and frame == newest and self.calls_itself(newest.pc())
                return len(self.open) + (0 if seen and not deeper else 1)
            frame = frame.older()
        return len(self.open)

    def calls_itself(self, address):
        """Whether the instruction at address calls the function."""
        architecture = gdb.selected_inferior().architecture()
        words = architecture.disassemble(address, address)[0]["asm"].split()
        if len(words) < 2 or not words[0].startswith("call"):
            return False
        try:
            return int(words[1], 16) == self.entry
        except ValueError:
            return False


# The frames looked at from a fault for the traced function's newest call,
# and the size of a return address or a saved frame pointer.
FAULT_FRAMES = 8
FRAME_WORD = 8
WALKED_FRAMES = 1 << 20  # the most frames the chain of frame pointers is followed for


def unwound_depth(function):
    depth = 0
    frame = gdb.newest_frame()
    while frame is not None:
        if frame.function() is not None and frame.function().name == function:
            depth += 1
        frame = frame.older()
    return depth


depths = {}  # function name: Depths, for the functions whose depth is read


class Probe(gdb.Breakpoint):
    def __init__(self, event, where, line, function, expressions, depth, framed=True):
        super().__init__(where, internal=True)
        self.event = event
        self.function = function
        self.entry = line is None
        self.expressions = expressions
        self.depth = depth
        # Whether its frame is whole where it stops, addressed from the frame
        # pointer (not at a return instruction that has already restored
        # the caller's): its reads may then be planned (Plan).
        self.framed = framed
        self.plan = None
        self.hits = 0
        self.reads_caller = any(expression.startswith(CALLER) for expression in expressions)
        self.caller_depths = None  # the calling function's open calls, for caller:$depth
        self.check(line)

    def check(self, line):
        locations = self.locations
        if not locations:
            raise ProbeError("the probe " + self.event + " of " + self.function +
                             " found no code to stop at")
        for place in locations:
            if line is not None and place.source is not None and place.source[1] != line:
                raise ProbeError("line " + str(line) + " of " + self.function + " (probe " +
                                 self.event + ") has no code of its own: the debugger would " +
                                 "stop at line " + str(place.source[1]))
            block = gdb.block_for_pc(place.address)
            for expression in self.expressions:
                if expression == "$depth" or expression.startswith(CALLER):
                    continue  # the calling function is known once the program runs
                for name in plain_names(expression.split("@")[0]):
                    if gdb.lookup_symbol(name, block)[0] is None:
                        raise ProbeError("the probe " + self.event + " of " + self.function +
                                         " reads " + name + ", which " + self.function +
                                         " does not have there")

    def stop(self):
        global written, failure
        if failure is not None:
            return True
        if written >= limit:
            # Gone on past the limit: the depths alone, for a crash's.
            if self.depth is not None:
                self.depth.saw(self.base(), self.entry)
            if self.caller_depths is not None:
                caller = gdb.selected_frame().older()
                if caller is not None:
                    self.caller_depths.saw(frame_base(caller), False)
            return False
        self.hits += 1
        try:
            fields = None
            if self.plan is not None and self.hits & (self.hits - 1) != 0:
                fields = self.planned()
            if fields is None:
                fields = self.read_in_frame()
        except ProbeError as error:
            failure = str(error)
            return True
        except ReadFailure as error:
            failure = "cannot read " + error.expression + " at " + self.event + ": " + error.why
            return True
        except (gdb.error, ValueError) as error:
            failure = "cannot read the values at " + self.event + ": " + str(error)
            return True
        except Exception as error:  # a fault of the script's own: the trace fails, and says so
            failure = "the trace script failed at " + self.event + ": " + repr(error)
            return True
        records.write("\t".join(fields) + "\n")
        # A record read partly in the calling frame stands for the two the
        # caller's stop and its own would make, toward the limit.
        written += 2 if self.reads_caller else 1
        if written >= limit and onward:
            records.write("$cut\n")
            return False
        return written >= limit

    def base(self):
        """The stopped frame's base address, its key among the open calls."""
        if self.plan is not None:
            return frame_pointer() + self.plan.base
        return frame_base(gdb.selected_frame())

    def planned(self):
        """The record from the plan's reads of memory, or None where the
        bytes cannot give one of them (it is then read in the frame)."""
        pointer = frame_pointer()
        plan = self.plan
        if self.depth is not None:
            self.depth.saw(pointer + plan.base, self.entry)
        if self.caller_depths is not None:
            self.caller_depths.saw(caller_pointer(pointer) + plan.caller_base, False)
        values = plan.values(pointer)
        if values is None:
            return self.read_in_frame(saw=False)
        return [self.event] + [self.depth_read(value) for value in values]

    def depth_read(self, value):
        """The text of a planned value, or the depth it stands for."""
        if value is None:
            return str(self.depth.read(self.event, self.framed))
        if value is CALLER_DEPTH:
            return str(self.caller_depths.read(self.event, self.framed, False))
        return value

    def calling(self, frame, saw):
        """The calling frame, whose call is seen as open where its depth is
        read (saw)."""
        caller = frame.older()
        if caller is None:
            raise ProbeError("the probe " + self.event + " of " + self.function +
                             " reads in the calling frame, and " + self.function +
                             " has none")
        if CALLER + "$depth" in self.expressions:
            function = caller.function()
            counted = depths.get(function.name) if function is not None else None
            if counted is None or (self.caller_depths is not None and
                                   counted is not self.caller_depths):
                raise ProbeError("the probe " + self.event + " of " + self.function +
                                 " reads the depth of its caller, whose probes read no depth")
            self.caller_depths = counted
            if saw:
                counted.saw(frame_base(caller), False)
        return caller

    def read_in_frame(self, saw=True):
        """The record read in the stopped frame, a value of the debugger's
        at a time; the reads are planned at the first stop, and the plan
        checked at the 2nd, 4th, 8th ... (a constant per record)."""
        frame = gdb.selected_frame()
        if saw and self.depth is not None:
            self.depth.saw(frame_base(frame), self.entry)
        caller = self.calling(frame, saw) if self.reads_caller else None
        fields = [self.event]
        for expression in self.expressions:
            try:
                if expression == "$depth":
                    fields.append(str(self.depth.read(self.event, self.framed)))
                elif expression == CALLER + "$depth":
                    fields.append(str(self.caller_depths.read(self.event, self.framed, False)))
                elif expression.startswith(CALLER):
                    fields.append(text_of(caller.read_var(expression[len(CALLER):])))
                elif expression.isidentifier():
                    # A plain variable: read from the frame, without parsing.
                    fields.append(text_of(frame.read_var(expression)))
                else:
                    fields.append(text_of(gdb.parse_and_eval(expression)))
            except (gdb.error, ValueError) as error:
                raise ReadFailure(expression, str(error))
        if saw and self.framed:
            self.check_plan(frame, fields)
        return fields

    def check_plan(self, frame, fields):
        """Plans the reads at the first stop, where the plan's values are the
        debugger's; a plan found at another place in the frame later, or
        giving other values, is an error once a stop has used it."""
        made = Plan.of(self, frame)
        same = made is not None and (self.plan is None or made.key() == self.plan.key())
        if same:
            depths_read = {None: self.depth, CALLER_DEPTH: self.caller_depths}
            values = made.values(frame_pointer())
            same = values is not None and fields == [self.event] + [
                str(len(depths_read[value].open)) if value is None or value is CALLER_DEPTH
                else value for value in values]
        if same:
            self.plan = self.plan or made
        elif self.plan is not None and self.hits > 2:
            raise ProbeError("the probe " + self.event + " of " + self.function +
                             " found its values at other places than at its first stop")
        else:
            self.framed = False  # read in the frame at every stop
            self.plan = None


class ReadFailure(Exception):
    def __init__(self, expression, why):
        super().__init__(why)
        self.expression = expression
        self.why = why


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


def frame_base(frame):
    return int(frame.read_register("fp"))


def caller_pointer(pointer):
    """The calling frame's frame pointer, saved where the stopped frame's
    points."""
    return struct.unpack("<Q", memory(pointer, FRAME_WORD))[0]


def frame_pointer():
    """The stopped frame's frame pointer, from the register itself (cheap:
    no frame of the debugger's is made for it)."""
    return int(gdb.parse_and_eval("$rbp"))


# A read in the calling frame ("caller:NAME"), and a plan's stand-in for the
# calling function's depth (caller:$depth).
CALLER = "caller:"
CALLER_DEPTH = object()


class Unplanned(Exception):
    """A planned read that the bytes cannot answer (a count of no elements):
    the debugger reads it, and says what is wrong."""


def decoder(kind):
    """A function of (bytes, offset) that writes the value of type kind
    there as text_of writes it, or None for a type that text_of reads
    through the debugger (a reference, a bit field, a static member)."""
    kind = kind.strip_typedefs()
    code = kind.code
    if code == gdb.TYPE_CODE_ARRAY:
        low, high = kind.range()
        element = decoder(kind.target())
        size = kind.target().sizeof
        if element is None or high < low - 1:
            return None
        count = high - low + 1
        return lambda data, at: ",".join(element(data, at + k * size) for k in range(count))
    if code == gdb.TYPE_CODE_STRUCT:
        parts = []
        for field in kind.fields():
            if field.is_base_class:
                continue
            if not hasattr(field, "bitpos") or field.bitsize != 0 or field.bitpos % 8 != 0:
                return None
            part = decoder(field.type)
            if part is None:
                return None
            parts.append((field.bitpos // 8, part))
        return lambda data, at: "/".join(part(data, at + offset) for offset, part in parts)
    if code == gdb.TYPE_CODE_BOOL:
        size = kind.sizeof
        return lambda data, at: "1" if any(data[at:at + size]) else "0"
    form = number_form(kind)
    if form is None:
        return None
    if code == gdb.TYPE_CODE_FLT:
        return lambda data, at: repr(float(struct.unpack_from(form, data, at)[0]))
    return lambda data, at: str(struct.unpack_from(form, data, at)[0])


def number_form(kind):
    """The struct module's format of a number or a pointer of type kind (a
    pointer as a signed long, as text_of casts it), or None."""
    kind = kind.strip_typedefs()
    if kind.code == gdb.TYPE_CODE_FLT:
        return {4: "<f", 8: "<d"}.get(kind.sizeof)
    if kind.code == gdb.TYPE_CODE_PTR:
        return "<q" if kind.sizeof == 8 else None
    if kind.code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_ENUM):
        form = {1: "b", 2: "h", 4: "i", 8: "q"}.get(kind.sizeof)
        if form is None:
            return None
        return "<" + (form if kind.is_signed else form.upper())
    return None


def memory(address, size):
    return bytes(inferior().read_memory(address & ADDRESS_MASK, size))


def inferior(cache=[]):
    if not cache:
        cache.append(gdb.selected_inferior())
    return cache[0]


ADDRESS_MASK = (1 << 64) - 1
PLANNED_SPAN = 4096  # the most bytes of a frame read at once for a plan
PLANNED_ELEMENTS = 1 << 20  # the most bytes of the elements *P@N read by a plan


class Variable:
    """A plain variable of a plan: its place (in the frame, from the frame
    pointer; in the calling frame, from its frame pointer; or at a static
    address), its size and type."""

    def __init__(self, in_frame, at, kind, in_caller=False):
        self.in_frame = in_frame
        self.in_caller = in_caller
        self.at = at
        self.kind = kind.strip_typedefs()
        self.size = kind.sizeof
        self.decode = decoder(kind)
        form = number_form(kind)
        self.form = None if self.kind.code == gdb.TYPE_CODE_FLT else form

    def address(self, pointer):
        if self.in_caller:
            return caller_pointer(pointer) + self.at
        return pointer + self.at if self.in_frame else self.at

    def bytes_of(self, pointer, frame, low):
        if self.in_frame:
            return frame, self.at - low
        return memory(self.address(pointer), self.size), 0

    def is_integer(self):
        return self.form is not None and self.kind.code != gdb.TYPE_CODE_PTR


class Plan:
    """A probe's reads as reads of the program's memory, found by the
    debugger at one stop: each plain variable at its place in the frame
    (from the frame pointer) or at its static address, and a few forms
    made of them (an element A[I], the elements *P@N, a sum of ints). The
    frame's variables are read at once, and the debugger makes no frame of
    its own for them: making one is most of what a variable's read costs."""

    def __init__(self):
        self.places = []  # (name, in the frame, where) of each variable: the plan's key
        self.reads = []  # for each expression, a function of (pointer, frame bytes); None: $depth
        self.base = 0  # the frame's base address (its depth's key) from the frame pointer
        self.caller_base = 0  # the same of the calling frame, from its frame pointer
        self.low = 0
        self.high = 0

    def key(self):
        return self.places, self.base, self.caller_base

    def values(self, pointer):
        """The text of each expression (None for $depth, CALLER_DEPTH for
        caller:$depth), read from memory at the frame pointer's value; None
        when the bytes cannot give one."""
        try:
            frame = memory(pointer + self.low, self.high - self.low) if self.high > self.low \
                else b""
            return [read if read is None or read is CALLER_DEPTH else read(pointer, frame)
                    for read in self.reads]
        except (gdb.error, ValueError, OverflowError, struct.error, Unplanned):
            return None

    @staticmethod
    def of(probe, frame):
        """The plan of probe's reads, found in the stopped frame; None where
        one of them has no plan."""
        try:
            return Plan.made(probe, frame)
        except (gdb.error, ValueError):
            return None

    @staticmethod
    def made(probe, frame):
        plan = Plan()
        pointer = frame_pointer()
        plan.base = frame_base(frame) - pointer
        variables = {}
        caller = frame.older() if probe.reads_caller else None
        if caller is not None:
            plan.caller_base = frame_base(caller) - caller_pointer(pointer)

        def variable(name, stopped=frame):
            key = (name, stopped is frame)
            if key not in variables:
                symbol = gdb.lookup_symbol(name, stopped.block())[0]
                value = stopped.read_var(name) if symbol is not None else None
                if value is None or value.address is None or \
                        not (symbol.is_variable or symbol.is_argument):
                    variables[key] = None
                else:
                    address = int(value.address)
                    if stopped is frame:
                        found = Variable(symbol.needs_frame,
                                         address - pointer if symbol.needs_frame else address,
                                         value.type)
                    elif symbol.needs_frame:
                        found = Variable(False, address - caller_pointer(pointer), value.type, True)
                    else:
                        found = Variable(False, address, value.type)
                    plan.places.append((name, found.in_frame, found.in_caller, found.at))
                    variables[key] = found
            return variables[key]

        for expression in probe.expressions:
            read = None
            if expression == "$depth":
                plan.reads.append(None)
                continue
            if expression == CALLER + "$depth":
                plan.reads.append(CALLER_DEPTH)
                continue
            if expression.startswith(CALLER):
                found = variable(expression[len(CALLER):], caller) if caller is not None else None
                if found is None or found.decode is None:
                    return None
                plan.reads.append(lambda pointer, frame, found=found:
                                  found.decode(*found.bytes_of(pointer, frame, 0)))
                continue
            read = planned_read(expression.strip(), variable, plan)
            if read is None:
                return None
            plan.reads.append(read)
        framed = [found for found in variables.values() if found is not None and found.in_frame]
        if framed:
            plan.low = min(found.at for found in framed)
            plan.high = max(found.at + found.size for found in framed)
            if plan.high - plan.low > PLANNED_SPAN:
                return None
        return plan


SUBSCRIPT = re.compile(r"^([A-Za-z_]\w*)\s*\[\s*([A-Za-z_]\w*)\s*\]$")
ELEMENTS = re.compile(r"^\*\s*([A-Za-z_]\w*)\s*@\s*(\w+)$")
SUM = re.compile(r"^[A-Za-z_]\w*(\s*[-+]\s*[A-Za-z_]\w*)+$")


def planned_read(expression, variable, plan):
    """A planned read of one expression: a function of (frame pointer,
    frame bytes) giving its text, or None where it has none (the debugger
    then reads it at every stop)."""
    if expression.isidentifier():
        found = variable(expression)
        if found is None or found.decode is None:
            return None
        return lambda pointer, frame: found.decode(*found.bytes_of(pointer, frame, plan.low))
    match = SUBSCRIPT.match(expression)
    if match:
        return element_read(variable(match.group(1)), variable(match.group(2)), plan)
    match = ELEMENTS.match(expression)
    if match:
        return elements_read(variable(match.group(1)), match.group(2), variable, plan)
    if SUM.match(expression):
        return sum_read(expression, variable, plan)
    return None


def number(found, plan):
    """A function of (pointer, frame bytes) reading an integer or a pointer
    variable as a number."""
    def read(pointer, frame):
        data, at = found.bytes_of(pointer, frame, plan.low)
        return struct.unpack_from(found.form, data, at)[0]
    return read


def element_of(kind):
    """The decoder and the size of the elements of an array or of what a
    pointer points to, or None."""
    element = kind.target()
    decode = decoder(element)
    return (decode, element.sizeof) if decode is not None and element.sizeof > 0 else None


def element_read(sequence, index, plan):
    """A[I]: A an array or a pointer, I an integer variable."""
    if sequence is None or index is None or not index.is_integer() or \
            sequence.kind.code not in (gdb.TYPE_CODE_ARRAY, gdb.TYPE_CODE_PTR):
        return None
    element = element_of(sequence.kind)
    if element is None:
        return None
    decode, size = element
    if sequence.kind.code == gdb.TYPE_CODE_ARRAY:
        low = sequence.kind.range()[0]
        start = lambda pointer, frame: sequence.address(pointer) - low * size
    elif sequence.form is not None:
        start = number(sequence, plan)
    else:
        return None
    at = number(index, plan)
    return lambda pointer, frame: decode(memory(start(pointer, frame) + at(pointer, frame) *
                                                size, size), 0)


def elements_read(first, count, variable, plan):
    """*P@N: N elements from where the pointer P points, N a number or an
    integer variable."""
    if first is None or first.kind.code != gdb.TYPE_CODE_PTR or first.form is None:
        return None
    element = element_of(first.kind)
    if element is None:
        return None
    decode, size = element
    if count.isdigit():
        counted = int(count)
        many = lambda pointer, frame: counted
    else:
        found = variable(count)
        if found is None or not found.is_integer():
            return None
        many = number(found, plan)
    start = number(first, plan)

    def read(pointer, frame):
        elements = many(pointer, frame)
        if elements <= 0 or elements * size > PLANNED_ELEMENTS:
            raise Unplanned()
        data = memory(start(pointer, frame), elements * size)
        return ",".join(decode(data, k * size) for k in range(elements))
    return read


def sum_read(expression, variable, plan):
    """A sum and difference of variables of type int, as the debugger works
    it out in int (wrapped to 32 bits)."""
    terms = []
    sign = 1
    for token in re.findall(r"[A-Za-z_]\w*|[-+]", expression):
        if token in "+-":
            sign = 1 if token == "+" else -1
            continue
        found = variable(token)
        if found is None or not found.is_integer() or found.size != 4 or \
                not found.kind.is_signed:
            return None
        terms.append((sign, number(found, plan)))

    def read(pointer, frame):
        total = sum(sign * term(pointer, frame) for sign, term in terms)
        return str((total + (1 << 31)) % (1 << 32) - (1 << 31))
    return read


def return_addresses(symbol):
    """The addresses where a function returns, every way out of it passing
    there (the program's own code is compiled without tail calls for the
    debugger): each return instruction, or the restoring of the frame
    pointer just before it, where the frame is still whole (a compiler may
    find the variables from the frame pointer), and whether it is the
    restoring (the frame pointer still the frame's)."""
    block = function_block(symbol)
    architecture = gdb.selected_inferior().architecture()
    found = []
    before = None
    for instruction in architecture.disassemble(block.start, block.end - 1):
        words = instruction["asm"].split()
        if words and words[0] in ("ret", "retq"):
            restores = before is not None and (before["asm"].split()[0] in ("leave", "leaveq") or
                                               before["asm"].replace(" ", "") in
                                               ("pop%rbp", "popq%rbp"))
            found.append((before["addr"], True) if restores else (instruction["addr"], False))
        before = instruction
    if not found:
        raise ProbeError("no return of " + symbol.name + " in the trace build")
    return found


def place_probes(requested):
    """The probes of the requests, each checked against the program's source."""
    groups = {}  # (function, pattern): the occurrences asked for
    for event, function, occurrence, pattern, expressions in requested:
        groups.setdefault((function, pattern), []).append(occurrence)
    for function, pattern in groups:
        if any(expression == "$depth" for request in requested
               if request[1] == function for expression in request[4]):
            symbol = function_symbol(function)
            block = function_block(symbol)
            depths.setdefault(symbol.name, Depths(symbol.name, block.start, block.end))
    placed = []
    for event, function, occurrence, pattern, expressions in requested:
        symbol = function_symbol(function)
        line = None
        if pattern == "":
            where = "-function " + function
        elif pattern == "$return":
            for address, framed in return_addresses(symbol):
                placed.append(Probe(event, "*" + hex(address), None, function, expressions,
                                    depths.get(symbol.name), framed))
            continue
        else:
            path = symbol.symtab.fullname()
            lines = source_lines(path)
            first, last = function_lines(symbol)
            found = code_matches(lines, code_marks(lines), first, last, pattern)
            wanted = len(groups[(function, pattern)])
            if not found:
                raise ProbeError("the probe " + event + " looks for '" + pattern + "' in " +
                                 function + ", whose code (lines " + str(first) + " to " +
                                 str(last) + ", outside comments and strings) has no such line")
            if len(found) != wanted or occurrence > len(found):
                raise ProbeError("'" + pattern + "' is on " + plural(len(found), "line") + " of " +
                                 function + " (" + ("line " if len(found) == 1 else "lines ") +
                                 ", ".join(map(str, found)) + "), and " +
                                 plural(wanted, "probe") + (" looks" if wanted == 1 else " look") +
                                 " for it")
            line = found[occurrence - 1]
            where = "-source " + path + " -line " + str(line)
        placed.append(Probe(event, where, line, function, expressions, depths.get(symbol.name)))
    return placed


def stopped_by_signal():
    try:
        return gdb.selected_thread() is not None and gdb.selected_inferior().pid > 0
    except gdb.error:
        return False


def stop_signal():
    """The signal the program stopped with, or None."""
    try:
        value = gdb.parse_and_eval("$_siginfo.si_signo")
        return int(value)
    except gdb.error:
        return None


gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("set disable-randomization off")
gdb.execute("set startup-with-shell off")
# The names of the probes are looked up as C++ names before the program runs.
gdb.execute("set language c++")
# The tool's child catches a bad access itself, then ends with the signal;
# the script looks at the fault first (its depth), then lets it through
# (gdb's "noprint" would mean "nostop": the word it prints goes to the
# debugger's output, which nothing reads).
for name in ("SIGSEGV", "SIGBUS", "SIGFPE", "SIGABRT", "SIGILL"):
    gdb.execute("handle " + name + " stop print pass")
for name in ("SIGPIPE", "SIGXFSZ"):
    gdb.execute("handle " + name + " nostop noprint pass")
# A stop of the whole process group (Ctrl-Z) stops the debugger too: the
# program is not stopped a second time for it, and goes on with the rest.
for name in ("SIGSTOP", "SIGTSTP", "SIGTTIN", "SIGTTOU", "SIGCONT"):
    gdb.execute("handle " + name + " nostop noprint nopass")

try:
    requested = []
    for request in requests:
        fields = request.split("\t")
        if fields[0] == "limit":
            limit = int(fields[1])
        elif fields[0] == "onward":
            onward = True
        elif fields[0] == "probe":
            requested.append((fields[1], fields[2], int(fields[3]), fields[4], fields[5:]))
    # Started and held at its first instruction, the program's code is where
    # it runs, so that the return probes' addresses are its own.
    gdb.execute("starti", to_string=True)
    probes = place_probes(requested)
    gdb.execute("continue", to_string=True)
    crash = None
    while failure is None and stopped_by_signal() and (written < limit or onward):
        signal = stop_signal()
        if signal is None:
            break
        if crash is None:
            crash = [str(signal)]
            deepest = max((counted.at_fault() for counted in depths.values()), default=0)
            if deepest > 0:
                crash.append(str(deepest))
        gdb.execute("continue", to_string=True)
    if failure is not None:
        records.write("error\t" + failure + "\n")
    elif stopped_by_signal():
        records.write("limit\n")
    else:
        status = gdb.parse_and_eval("$_exitsignal")
        if status.type.code != gdb.TYPE_CODE_VOID:
            records.write("\t".join(["crash"] + (crash or [str(int(status))])) + "\n")
        else:
            records.write("end\n")
except ProbeError as error:
    records.write("error\t" + str(error) + "\n")
except gdb.GdbError as error:
    records.write("error\t" + str(error) + "\n")
except gdb.error as error:
    records.write("error\t" + str(error) + "\n")
records.flush()
try:
    gdb.execute("kill", to_string=True)
except gdb.error:
    pass
