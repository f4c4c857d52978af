# The debugger's side of ./compare --trace FILE, for a learner's own file:
# run by gdb (gdb -nx -batch -q -x compare_learner_trace.py --args PROGRAM
# trace), it stops at every call of the functions the learner's file
# defines, in the learner's own compiled code (its trace build: unoptimised,
# with debugging information, not position-independent), reads the call's
# arguments, and at the function's return instruction its returned value.
# The compare tool turns the records into the lines of the trace.
#
# Input, on descriptor 4, one request a line, fields separated by tabs:
#   limit   N                          records to write before stopping
#   probe   file PATH                  the learner's file
#   probe   start ADDRESS              where the driver starts the call: calls
#   probe   stop ADDRESS               before it and after its stop (static
#                                      constructors, say) are not traced
#   probe   call ADDRESS ...           a function its object defines, by the
#                                      address the linker gave it; traced
#                                      when the debugging information places
#                                      its code in the learner's file
# Each function gets a breakpoint after its prologue (the first line of its
# body, from the line table: its arguments are in their places there) and
# one on each of its return instructions. A call is known by its frame's
# canonical address (the stack pointer before the call); the open calls
# are kept from the calls and returns seen, never by unwinding the stack,
# so that a call's parent and depth cost a constant per stop. A call whose
# return was never seen (an exception thrown through it) is closed when a
# call at its frame's address or above it starts or returns.
#
# Output, on descriptor 5, one record a line, fields separated by tabs:
#   call    ID PARENT DEPTH NAME NAME=VALUE...   a call (IDs from 1, PARENT
#                                                0 for an outermost call)
#   return  ID [VALUE]                           its return, and the value
#                                                it returns unless void
# then at the end one of
#   end     the program ran to its end
#   limit   the record limit was reached: the program was stopped there
#   crash   SIGNAL DEPTH   a fatal signal, with the calls open at the fault
#   error   MESSAGE        a function could not be found or read
#
# Values: a number as the program holds it; true or false; a pointer in
# hexadecimal (nullptr); a vector, an array or a std::array as [a, b, c],
# its first 8 elements then "...] (N elements)" when longer; a std::string
# quoted with C's escapes, its first 8 characters then '..." (N
# characters)'; another record as {field = value, ...}. The tool writes the
# values of the answer the same way (learner_shown.h), to check the
# outermost calls' returns against it.
#
# Cost: two stops of the program per call (most of it gdb's own handling of
# a stop, a few hundred microseconds), and the reads.

import os
import struct

import gdb

requests = os.fdopen(4, "r").read().splitlines()
records = os.fdopen(5, "w")
limit = 1000000
written = 0
SHOWN = 8  # elements or characters shown of a vector, an array or a string


class TraceError(Exception):
    pass


def escaped(codes):
    text = ""
    for code in codes:
        if code == 0x5c:
            text += "\\\\"
        elif code == 0x22:
            text += "\\\""
        elif code == 0x0a:
            text += "\\n"
        elif code == 0x09:
            text += "\\t"
        elif code < 0x20 or code >= 0x7f:
            text += "\\x%02x" % code
        else:
            text += chr(code)
    return text


def listed(elements, count):
    """[a, b, c], or the first SHOWN then the count."""
    text = "[" + ", ".join(elements)
    if count > SHOWN:
        return text + ", ...] (" + str(count) + " elements)"
    return text + "]"


def elements_from(start, count, depth):
    """The first SHOWN of count elements from the pointer start: numbers
    and truth values read at once from the program's memory, written as
    shown() writes each; other elements one value at a time."""
    texts = scalar_texts(start, min(count, SHOWN))
    if texts is not None:
        return texts
    return [shown(start[k], depth + 1) for k in range(min(count, SHOWN))]


def scalar_texts(start, count):
    """The texts of count numbers or truth values from the pointer start,
    read in one piece, or None for elements of another type."""
    kind = start.type.strip_typedefs().target().strip_typedefs()
    size = kind.sizeof
    if kind.code == gdb.TYPE_CODE_BOOL and size == 1:
        form = None
    elif kind.code == gdb.TYPE_CODE_FLT and size in (4, 8):
        form = "<f" if size == 4 else "<d"
    elif kind.code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR) and size in (1, 2, 4, 8):
        form = "<" + {1: "b", 2: "h", 4: "i", 8: "q"}[size]
        form = form if kind.is_signed else form.upper()
    else:
        return None
    if count <= 0:
        return []
    data = bytes(gdb.selected_inferior().read_memory(int(start), count * size))
    if form is None:
        return ["true" if byte else "false" for byte in data]
    numbers = struct.unpack("<" + str(count) + form[1], data)
    if kind.code == gdb.TYPE_CODE_FLT:
        return [repr(float(number)) for number in numbers]
    return [str(number) for number in numbers]


def tag_of(kind):
    return kind.tag or kind.name or ""


def shown(value, depth=0):
    """A value as the trace writes it."""
    kind = value.type.strip_typedefs()
    if kind.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        return shown(value.referenced_value(), depth)
    if kind.code == gdb.TYPE_CODE_BOOL:
        return "true" if bool(value) else "false"
    if kind.code in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_ENUM):
        return str(int(value))
    if kind.code == gdb.TYPE_CODE_FLT:
        return repr(float(value))
    if kind.code == gdb.TYPE_CODE_PTR:
        address = int(value.cast(gdb.lookup_type("unsigned long")))
        return "nullptr" if address == 0 else hex(address)
    if kind.code == gdb.TYPE_CODE_ARRAY:
        low, high = kind.range()
        return listed(elements_from(value[low].address, high - low + 1, depth), high - low + 1)
    if kind.code in (gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION):
        return record_shown(value, kind, depth)
    return "?"


def record_shown(value, kind, depth):
    tag = tag_of(kind)
    if tag.startswith("std::vector<bool"):
        start = value["_M_impl"]["_M_start"]
        finish = value["_M_impl"]["_M_finish"]
        count = int(finish["_M_p"] - start["_M_p"]) * 64 + int(finish["_M_offset"]) - \
            int(start["_M_offset"])
        words = start["_M_p"]
        bits = ["true" if (int(words[k // 64]) >> (k % 64)) & 1 else "false"
                for k in range(min(count, SHOWN))]
        return listed(bits, count)
    if tag.startswith("std::vector<"):
        start = value["_M_impl"]["_M_start"]
        count = int(value["_M_impl"]["_M_finish"] - start)
        return listed(elements_from(start, count, depth), count)
    if tag.startswith("std::__cxx11::basic_string<char") or tag.startswith("std::basic_string<char"):
        count = int(value["_M_string_length"])
        start = value["_M_dataplus"]["_M_p"]
        shown_codes = min(count, SHOWN)
        codes = list(bytes(gdb.selected_inferior().read_memory(int(start), shown_codes))) \
            if shown_codes > 0 else []
        if count > SHOWN:
            return "\"" + escaped(codes) + "...\" (" + str(count) + " characters)"
        return "\"" + escaped(codes) + "\""
    if tag.startswith("std::array<"):
        return shown(value["_M_elems"], depth)
    if depth >= 3:
        return "{...}"
    fields = [field for field in kind.fields() if not field.is_base_class and
              not field.artificial and field.name]
    parts = [field.name + " = " + shown(value[field], depth + 1) for field in fields[:SHOWN]]
    return "{" + ", ".join(parts) + (", ..." if len(fields) > SHOWN else "") + "}"


def safely_shown(value):
    try:
        return shown(value)
    except (gdb.error, gdb.MemoryError, ValueError):
        return "?"


def bare_name(name):
    """A function's name without its parameters (and without an anonymous
    namespace): best for best(int, int); a lambda is lambda."""
    name = name.replace("(anonymous namespace)::", "").replace("[abi:cxx11]", "")
    if "{lambda(" in name or "<lambda(" in name or name.startswith("operator()"):
        return "lambda"  # gcc names a lambda's call operator with no class
    end = name.rfind(")")
    depth = 0
    for at in range(end, -1, -1):
        if name[at] == ")":
            depth += 1
        elif name[at] == "(":
            depth -= 1
            if depth == 0:
                return name[:at]
    return name


def function_block(address):
    """The block of the function that starts at address, or None when the
    debugging information has none (a part of the library's code)."""
    block = gdb.block_for_pc(address)
    while block is not None and block.function is None:
        block = block.superblock
    return block if block is not None and block.start == address else None


def body_address(block):
    """The first address of the function's body after its prologue: the
    second address of its line table."""
    symtab = block.function.symtab
    addresses = sorted({entry.pc for entry in symtab.linetable()
                        if block.start <= entry.pc < block.end})
    return addresses[1] if len(addresses) > 1 else block.start


def return_instructions(block):
    architecture = gdb.selected_inferior().architecture()
    found = [instruction["addr"] for instruction in architecture.disassemble(block.start,
                                                                            block.end - 1)
             if instruction["asm"].split()[:1] in (["ret"], ["retq"])]
    return found  # none for a function that never returns (it loops, or always throws)


open_calls = []  # (frame address, call ID), the outermost first
calls = 0
calling = False  # between the driver's start and stop of the call


class Window(gdb.Breakpoint):
    """The driver's start or stop of the call."""

    def __init__(self, address, opens):
        super().__init__("*" + hex(address), internal=True)
        self.opens = opens

    def stop(self):
        global calling
        calling = self.opens
        return False


def register(name):
    return int(gdb.parse_and_eval("$" + name).cast(gdb.lookup_type("unsigned long")))


def returned_value(kind):
    """The value a function of return type kind returns, read at its return
    instruction (the x86-64 calling convention)."""
    bare = kind.strip_typedefs()
    if bare.code == gdb.TYPE_CODE_FLT:
        vector = gdb.parse_and_eval("$xmm0")
        return vector["v2_double"][0] if bare.sizeof == 8 else vector["v4_float"][0]
    if bare.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        return gdb.parse_and_eval("$rax").cast(bare.target().pointer()).dereference()
    if bare.code in (gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION, gdb.TYPE_CODE_ARRAY) and \
            bare.sizeof <= 16 and not tag_of(bare).startswith("std::"):
        raw = register("rax").to_bytes(8, "little") + register("rdx").to_bytes(8, "little")
        return gdb.Value(raw[:bare.sizeof], kind)
    if bare.code in (gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION, gdb.TYPE_CODE_ARRAY):
        # Returned in memory: the caller's place, its address in rax.
        return gdb.parse_and_eval("$rax").cast(kind.pointer()).dereference()
    return gdb.parse_and_eval("$rax").cast(gdb.lookup_type("unsigned long")).cast(kind)


def write(fields):
    global written
    records.write("\t".join(fields) + "\n")
    records.flush()  # a program killed for its time keeps the calls seen
    written += 1
    return written >= limit


class Entry(gdb.Breakpoint):
    def __init__(self, block, address):
        super().__init__("*" + hex(address), internal=True)
        self.block = block
        self.name = bare_name(block.function.name)

    def stop(self):
        global calls
        if not calling:
            return False
        frame = gdb.selected_frame()
        at = register("rbp") + 16
        while open_calls and open_calls[-1][0] <= at:
            open_calls.pop()
        calls += 1
        parent = open_calls[-1][1] if open_calls else 0
        open_calls.append((at, calls))
        fields = ["call", str(calls), str(parent), str(len(open_calls)), self.name]
        for symbol in self.block:
            # Not the object, the lambda's captures, nor the compiler's own
            # arguments of a constructor or destructor (__in_chrg, __vtt_parm).
            if symbol.is_argument and symbol.name not in ("this", "__closure", "__in_chrg",
                                                          "__vtt_parm"):
                fields.append(symbol.name + "=" + safely_shown(symbol.value(frame)))
        return write(fields)


class Return(gdb.Breakpoint):
    def __init__(self, block, address):
        super().__init__("*" + hex(address), internal=True)
        self.kind = block.function.type.target()

    def stop(self):
        if not calling:
            return False
        at = register("rsp") + 8
        while open_calls and open_calls[-1][0] < at:
            open_calls.pop()
        if not open_calls or open_calls[-1][0] != at:
            return False  # a call that started before the trace could see it
        fields = ["return", str(open_calls.pop()[1])]
        if self.kind.strip_typedefs().code != gdb.TYPE_CODE_VOID:
            try:
                fields.append(safely_shown(returned_value(self.kind)))
            except (gdb.error, gdb.MemoryError, ValueError):
                fields.append("?")
        return write(fields)


def place(addresses, learners_file):
    """The breakpoints of the functions whose code the debugging information
    places in the learner's file (not the library's templates it
    instantiates, which the counting build does not count)."""
    placed = 0
    for address in sorted(set(addresses)):  # a constructor's two names may share its code
        block = function_block(address)
        if block is None or os.path.realpath(block.function.symtab.fullname()) != learners_file:
            continue
        placed += 1
        Entry(block, body_address(block))
        for instruction in return_instructions(block):
            Return(block, instruction)
    if placed == 0:
        raise TraceError("no function of the learner's file has debugging information")


def stop_state():
    """How the program stands: None when it has ended, otherwise the signal
    it is stopped by (None as the signal where gdb cannot tell, as at a
    breakpoint)."""
    try:
        if gdb.selected_thread() is None or gdb.selected_inferior().pid <= 0:
            return None
    except gdb.error:
        return None
    try:
        return ("stopped", int(gdb.parse_and_eval("$_siginfo.si_signo")))
    except gdb.error:
        return ("stopped", None)


# What gdb does with each signal: a fault stops the program, to read the
# calls open at it, and is passed on to end it (noprint would mean nostop);
# a stop of the whole process group (Ctrl-Z) stops the debugger too, and
# the program is not stopped a second time for it.
SIGNALS = {"stop print pass": ("SIGSEGV", "SIGBUS", "SIGFPE", "SIGABRT", "SIGILL"),
           "nostop noprint pass": ("SIGPIPE", "SIGXFSZ", "SIGSYS"),
           "nostop noprint nopass": ("SIGSTOP", "SIGTSTP", "SIGTTIN", "SIGTTOU", "SIGCONT")}
for setting in ("pagination off", "confirm off", "startup-with-shell off", "language c++"):
    gdb.execute("set " + setting)
for action, names in SIGNALS.items():
    for name in names:
        gdb.execute("handle " + name + " " + action)

try:
    addresses = []
    learners_file = None
    window = []
    for request in requests:
        fields = request.split("\t")
        if fields[0] == "limit":
            limit = int(fields[1])
        elif fields[0] == "probe" and fields[1] == "call":
            addresses.append(int(fields[2], 16))
        elif fields[0] == "probe" and fields[1] == "file":
            learners_file = os.path.realpath(fields[2])
        elif fields[0] == "probe" and fields[1] in ("start", "stop"):
            window.append((int(fields[2], 16), fields[1] == "start"))
    if not addresses:
        raise TraceError("the file defines no function to trace")
    gdb.execute("starti", to_string=True)
    place(addresses, learners_file)
    for address, opens in window:
        Window(address, opens)
    gdb.execute("continue", to_string=True)
    crash = None
    state = stop_state()
    while state is not None and state[1] is not None and written < limit:
        if crash is None:
            crash = [str(state[1]), str(len(open_calls))]
        gdb.execute("continue", to_string=True)
        state = stop_state()
    ending = ["limit"]
    if state is None:
        signal = gdb.parse_and_eval("$_exitsignal")
        ended_by_signal = signal.type.code != gdb.TYPE_CODE_VOID
        ending = ["crash"] + (crash or [str(int(signal)), "0"]) if ended_by_signal else ["end"]
except (TraceError, gdb.GdbError, gdb.error) as error:
    ending = ["error", str(error)]
records.write("\t".join(ending) + "\n")
records.flush()
if stop_state() is not None:
    gdb.execute("kill", to_string=True)
