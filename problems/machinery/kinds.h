// The kinds of picture a trace draws and of the steps it is made of, and
// the one place that names them in the run's document (--trace-format json
// and the page of --html), whose drawing is chosen by these names.

#pragma once

namespace compare {

enum class Picture {
    Tree,        // a search tree, a node a step: the depth-first and best-first searches
    Grid,        // a table filled cell by cell, then its traceback
    Choices,     // the greedy choices in the order made
    Partitions,  // a quicksort's partitions as bars
    Probes,      // a binary search's probes
    Recursion,   // the calls of a split product, as a tree
    None,        // not traced
};

enum class StepKind { Node, Cell, Path, Choice, Partition, Probe };

// "tree", "grid", "choices", "partitions", "probes", "recursion", "none".
const char* pictureName(Picture picture);

// "node", "cell", "path", "choice", "partition", "probe".
const char* stepKindName(StepKind kind);

// True for the pictures whose text lines are indented by the step's depth.
bool indented(Picture picture);

}  // namespace compare
