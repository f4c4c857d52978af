// Running one method in a child process (method_child.h).

#include "machinery/method_child.h"

#include <sys/resource.h>
#include <unistd.h>

#include "machinery/child.h"
#include "machinery/child_setup.h"
#include "machinery/processes.h"

namespace compare {

namespace {

// The counting build's frames are larger than the plain build's, and its
// stack is not what is measured: it gets as much as the system allows, up
// to 1 GiB, before its memory is laid out by the exec.
void widenStack() {
    rlimit stack = {};
    if (getrlimit(RLIMIT_STACK, &stack) == 0) {
        rlim_t wanted = rlim_t{1} << 30;
        stack.rlim_cur =
            stack.rlim_max == RLIM_INFINITY || stack.rlim_max > wanted ? wanted : stack.rlim_max;
        setrlimit(RLIMIT_STACK, &stack);
    }
}

// The counting build reads the instance on its standard input and writes
// its outcome to descriptor 3.
[[noreturn]] void execCounting(const ChildPlan& plan, int resultFd) {
    widenStack();
    if (lseek(plan.instanceFd, 0, SEEK_SET) != 0 || dup2(plan.instanceFd, STDIN_FILENO) < 0 ||
        dup2(resultFd, 3) < 0) {
        _exit(123);
    }
    std::string index = std::to_string(plan.methodIndex);
    execl(plan.countingBuild.c_str(), plan.countingBuild.c_str(), "--work-of", index.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

Ending runInChild(const Method& method, const ChildPlan& plan, double limit) {
    int result[2];
    int errors[2];
    makePipe(result, "the method's child");
    makePipe(errors, "the method's child");
    pid_t child = startChild("the method's child process");
    if (child == 0) {
        close(result[0]);
        close(errors[0]);
        dup2(errors[1], STDERR_FILENO);
        close(errors[1]);
        prepareChild(result[1]);
        scratchOutput(result[1]);
        if (plan.countingBuild.empty()) {
            runChild(method, result[1], plan.timed);
        }
        execCounting(plan, result[1]);
    }
    close(result[1]);
    close(errors[1]);
    Ending ending = watchChild(child, result[0], errors[0], method.name, limit);
    close(result[0]);
    close(errors[0]);
    return ending;
}

}  // namespace compare
