// The exit statuses of a comparison tool. A wrong answer outranks a crash,
// and a crash a timeout.

#pragma once

namespace compare {

constexpr int ALL_AGREE = 0;     // every exact method that ran agrees
constexpr int DISAGREED = 1;     // an exact method gave a wrong answer
constexpr int BAD_INSTANCE = 2;  // the instance or the command line is refused
constexpr int CRASHED = 3;       // a method crashed or stopped with an error status
constexpr int OUT_OF_TIME = 4;   // a method ran out of time
constexpr int TOOL_ERROR = 5;    // the tool itself cannot work

}  // namespace compare
