// The names of the kinds of picture and step (kinds.h).

#include "machinery/kinds.h"

#include <cstddef>

namespace compare {

namespace {

// In the order of the enumerations.
const char* const PICTURE_NAMES[] = {"tree",   "grid",      "choices", "partitions",
                                     "probes", "recursion", "none"};
const char* const STEP_KIND_NAMES[] = {"node", "cell", "path", "choice", "partition", "probe"};

// The count comes from the last enumerator: None is 6, so 7 names are needed. None must therefore
// stay last, and as the order is not checked, a new picture takes the same place in both lists.
static_assert(sizeof PICTURE_NAMES / sizeof PICTURE_NAMES[0] ==
                  static_cast<size_t>(Picture::None) + 1,
              "a name for every picture");
// Likewise Probe, 5, must stay last and asks for 6 names.
static_assert(sizeof STEP_KIND_NAMES / sizeof STEP_KIND_NAMES[0] ==
                  static_cast<size_t>(StepKind::Probe) + 1,
              "a name for every kind of step");

}  // namespace

const char* pictureName(Picture picture) {
    // The enumerator's value is the index: Grid is 1 and gives "grid".
    return PICTURE_NAMES[static_cast<size_t>(picture)];
}

const char* stepKindName(StepKind kind) {
    return STEP_KIND_NAMES[static_cast<size_t>(kind)];
}

bool indented(Picture picture) {
    return picture == Picture::Tree || picture == Picture::Recursion ||
           picture == Picture::Partitions;
}

}  // namespace compare
