// The candidates of a hunt as the search sees them: made by the problem's
// plan in its own instance type, written in the file format, read back as
// ./compare reads a file, and known by their number in the list read.
// HuntOf (problem.h) makes one from a problem's plan; the search
// (hunt_search.h) needs no more of the problem than this.

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace compare {

struct LearnerCall;
struct Methods;
struct Random;
struct Tracer;

class HuntSpace {
   public:
    virtual ~HuntSpace() = default;

    // Making candidates: each adds to the list made.
    virtual bool makeLevel(int level) = 0;  // the level's instances; false past the last level
    virtual bool makesRandom() const = 0;   // whether the plan makes random instances
    virtual void makeRandom(Random& random, long round) = 0;
    virtual void makeShrinks() = 0;  // the instances one step smaller than the find
    virtual void makeGiven() = 0;    // the instance given on the command line
    // The instances made, written in the file format, in order; the list
    // made is emptied.
    virtual std::vector<std::string> takeMade() = 0;

    // Reading candidates back: a text the reader accepts joins the list
    // read, numbered from 0 since the list was last cleared.
    virtual void clearRead() = 0;
    virtual bool readBack(const std::string& text) = 0;
    virtual std::string size(size_t candidate) const = 0;
    virtual Methods methods(size_t candidate) const = 0;
    // The call of the learner's function on a candidate, which every
    // learner's method shares, without the course's methods (none when the
    // problem has no learner's function).
    virtual std::shared_ptr<const LearnerCall> learnerCall(size_t candidate) const = 0;

    // What the enumeration's first levels hold, every one tried (the
    // plan's words; empty when it has none for them).
    virtual std::string covered(int levels) const = 0;

    // The find: a candidate read, kept when the list is cleared.
    virtual void keepFind(size_t candidate) = 0;
    virtual Methods findMethods() const = 0;
    // The tracers of the find, which stays where it is while they are used.
    virtual std::vector<Tracer> findTracers() const = 0;
};

}  // namespace compare
