// What every comparison tool shares, one file per job: reading an instance
// (compare_reader.h), the command line (compare_command_line.h), a method
// and its outcome (compare_method.h), running a method in a child process
// (compare_child.h), the table and its summary (compare_table.h), and
// running them all (compare_run.h).

#pragma once

#include "compare_child.h"
#include "compare_command_line.h"
#include "compare_method.h"
#include "compare_reader.h"
#include "compare_run.h"
#include "compare_table.h"
