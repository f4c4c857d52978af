// The main of every problem's tool: the problem's own file makes the tool
// (compare::tool(), problem.h), the library runs it.

#include "machinery/tool.h"

int main(int argc, char** argv) {
    return compare::runTool(compare::tool(), argc, argv);
}
