# The files that ./compare compiles with a learner's file at run time: the
# driver of the learner's program (its main's support and the builds'
# variants, with the machinery's files it shares with the tools), and the
# starter files of --with-template. Each is "NAME|PATH": its name in the
# tree the tool writes them into, and its path from the source folder.
# Read by problems/machinery/CMakeLists.txt (what the tools depend on) and
# by embed.cmake (what goes into the tools).
set(COMPARE_LEARNER_FILES
    "machinery/files.h|problems/machinery/files.h"
    "machinery/files.cpp|problems/machinery/files.cpp"
    "machinery/messages.h|problems/machinery/messages.h"
    "machinery/messages.cpp|problems/machinery/messages.cpp"
    "machinery/stack_overflow.h|problems/machinery/stack_overflow.h"
    "machinery/stack_overflow.cpp|problems/machinery/stack_overflow.cpp"
    "machinery/profiling_timer.h|problems/machinery/profiling_timer.h"
    "machinery/profiling_timer.cpp|problems/machinery/profiling_timer.cpp"
    "machinery/repeat_timing.h|problems/machinery/repeat_timing.h"
    "machinery/repeat_timing.cpp|problems/machinery/repeat_timing.cpp"
    "machinery/learner_values.h|problems/machinery/learner_values.h"
    "machinery/learner_values.cpp|problems/machinery/learner_values.cpp"
    "learner/driver.h|problems/machinery/learner/driver.h"
    "learner/driver.cpp|problems/machinery/learner/driver.cpp"
    "learner/driver_hunt.cpp|problems/machinery/learner/driver_hunt.cpp"
    "learner/guard.cpp|problems/machinery/learner/guard.cpp"
    "learner/variant.h|problems/machinery/learner/variant.h"
    "learner/variant_plain.cpp|problems/machinery/learner/variant_plain.cpp"
    "learner/variant_counting.cpp|problems/machinery/learner/variant_counting.cpp"
    "learner/variant_sanitized.cpp|problems/machinery/learner/variant_sanitized.cpp"
    "compared_values.h|testsupport/compared_values.h"
    "compared_values.cpp|testsupport/compared_values.cpp")
foreach(problem IN ITEMS knapsack sort search queens cargo huffman multiply matrix segment change
                         activity tsp)
  list(APPEND COMPARE_LEARNER_FILES "templates/${problem}.cpp|problems/yours/templates/${problem}.cpp")
endforeach()
