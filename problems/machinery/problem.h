// What a problem's file includes: everything it writes its part with, and
// toolOf, which makes the problem's tool from its own functions.
//
// A problem's file says only what is its own: its words (Problem: name,
// format, example, parts --keep can hold), its instance type and reader,
// its methods and their reference (a function of the instance that returns
// the heading and the list), and where it has them its tracers and its
// hunt (a writer of the file format and a plan). It ends with
//
//     compare::Tool compare::tool() {
//         return compare::toolOf<Instance, readInstance, methods, tracers, writeInstance,
//                                huntPlan, growthPlan>(problem);
//     }
//
// leaving out the trailing functions it does not have (nullptr for tracers
// before a hunt); the library's main runs the tool. Its growth plan's
// claims quote the programs' opening comments, checked where they are
// listed (stated_cost.h).

#pragma once

// The standard headers the course's programs include: a program included
// inside a namespace of its own then finds them included already.
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "machinery/counting.h"
#include "machinery/growth_plan.h"
#include "machinery/growth_space.h"
#include "machinery/hunt_plan.h"
#include "machinery/hunt_space.h"
#include "machinery/learner.h"
#include "machinery/method.h"
#include "machinery/problem_text.h"
#include "machinery/quoted_comments.h"
#include "machinery/reader.h"
#include "machinery/tool.h"
#include "machinery/tracer.h"
#include "machinery/words.h"
#include "machinery/yours.h"

namespace compare {

// A problem's own functions over its instance type.
template <typename Instance>
struct Functions {
    bool (*read)(Reader&, Instance&) = nullptr;
    Methods (*methods)(const Instance&) = nullptr;
    std::vector<Tracer> (*tracers)(const Instance&) = nullptr;  // none: nothing is traced
    std::string (*write)(const Instance&) = nullptr;            // the file format, for the hunt
    // The hunt of the instance given, with the parts --keep holds; none:
    // the problem has no --hunt.
    HuntPlan<Instance> (*hunt)(const Instance& given,
                               const std::vector<std::string>& keep) = nullptr;
    // The families of --growth; none: the problem has no --growth.
    GrowthPlan<Instance> (*growth)() = nullptr;
    // The learner's function (yours.h); none: the problem has no --with.
    YoursOf<Instance> yours;
};

// The methods of an instance: the problem's, then those of the learners'
// files, which share one call of the learner's function.
template <typename Instance>
Methods methodsWith(const Functions<Instance>& functions, const Instance& instance,
                    const LearnerPrograms& learners) {
    Methods methods = functions.methods(instance);
    if (!learners.empty() && functions.yours.call) {
        auto call = std::make_shared<const LearnerCall>(functions.yours.call(instance));
        addLearners(methods, functions.yours.function, call, learners);
    }
    return methods;
}

// The hunt's candidates in the problem's instance type (hunt_space.h).
template <typename Instance>
class HuntOf final : public HuntSpace {
   public:
    HuntOf(const Functions<Instance>& functions, HuntPlan<Instance> plan, const Instance& given,
           const LearnerPrograms& learners)
        : functions_(functions), plan_(std::move(plan)), given_(given), learners_(learners) {}

    // Each instance made is written at once and kept as its text alone,
    // so that the memory of the instances made is used again and again.
    bool makeLevel(int level) override {
        std::vector<Instance> instances;
        bool more = plan_.enumerate(level, instances);
        writeMade(instances);
        return more;
    }
    bool makesRandom() const override {
        return static_cast<bool>(plan_.random);
    }
    void makeRandom(Random& random, long round) override {
        made_.push_back(functions_.write(plan_.random(random, round)));
    }
    void makeShrinks() override {
        writeMade(plan_.shrinks(find_));
    }
    void makeGiven() override {
        made_.push_back(functions_.write(given_));
    }
    std::vector<std::string> takeMade() override {
        std::vector<std::string> texts;
        texts.swap(made_);
        return texts;
    }

    void clearRead() override {
        read_.clear();
    }
    bool readBack(const std::string& text) override {
        // One reader for every candidate, so that its text's buffer is
        // made once.
        reader_.text.assign(text);
        restart(reader_);
        Instance instance{};
        if (!functions_.read(reader_, instance)) {
            return false;
        }
        read_.push_back(std::move(instance));
        return true;
    }
    std::string size(size_t candidate) const override {
        return plan_.size(read_[candidate]);
    }
    Methods methods(size_t candidate) const override {
        return methodsWith(functions_, read_[candidate], learners_);
    }
    std::shared_ptr<const LearnerCall> learnerCall(size_t candidate) const override {
        if (!functions_.yours.call) {
            return nullptr;
        }
        return std::make_shared<const LearnerCall>(functions_.yours.call(read_[candidate]));
    }

    std::string covered(int levels) const override {
        return plan_.covered && levels > 0 ? plan_.covered(levels) : "";
    }

    void keepFind(size_t candidate) override {
        find_ = read_[candidate];
    }
    Methods findMethods() const override {
        return methodsWith(functions_, find_, learners_);
    }
    std::vector<Tracer> findTracers() const override {
        return functions_.tracers != nullptr ? functions_.tracers(find_) : std::vector<Tracer>();
    }

   private:
    void writeMade(const std::vector<Instance>& instances) {
        made_.reserve(made_.size() + instances.size());
        for (const Instance& instance : instances) {
            made_.push_back(functions_.write(instance));
        }
    }

    Functions<Instance> functions_;
    HuntPlan<Instance> plan_;
    Instance given_;
    std::vector<std::string> made_;  // the texts of the instances made
    std::vector<Instance> read_;
    Instance find_{};
    LearnerPrograms learners_;
    Reader reader_;
};

// The growth's instances in the problem's instance type (growth_space.h).
template <typename Instance>
class GrowthOf final : public GrowthSpace {
   public:
    GrowthOf(std::string (*write)(const Instance&), GrowthPlan<Instance> plan)
        : write_(write), plan_(std::move(plan)) {
        outline_.axis = plan_.axis;
        outline_.smallest = plan_.smallest;
        outline_.largest = plan_.largest;
        outline_.limit = plan_.limit;
        for (const Family<Instance>& family : plan_.families) {
            outline_.families.push_back({family.name, family.what, family.random});
        }
        outline_.claims = plan_.claims;
    }

    const GrowthOutline& outline() const override {
        return outline_;
    }
    std::string sizeName(long size) const override {
        return plan_.sizeName(size);
    }
    std::string instanceText(size_t family, long n, int index,
                             unsigned long long seed) const override {
        // Each instance its own generator, from the seed, the size and its
        // index: the same instance whatever else is measured.
        Random random(seed * 1000003ULL + static_cast<unsigned long long>(n) * 7919ULL +
                      static_cast<unsigned long long>(index));
        return write_(plan_.families[family].make(n, random));
    }

   private:
    std::string (*write_)(const Instance&);
    GrowthPlan<Instance> plan_;
    GrowthOutline outline_;
};

// One instance and the problem's functions over it (tool.h).
template <typename Instance>
class SubjectOf final : public Subject {
   public:
    SubjectOf(const Functions<Instance>& functions, const LearnerPrograms& learners)
        : functions_(functions), learners_(learners) {}

    bool read(Reader& reader) override {
        return functions_.read(reader, instance_);
    }
    Methods methods() const override {
        return methodsWith(functions_, instance_, learners_);
    }
    std::vector<Tracer> tracers() const override {
        return functions_.tracers != nullptr ? functions_.tracers(instance_)
                                             : std::vector<Tracer>();
    }
    std::unique_ptr<HuntSpace> huntSpace(const std::vector<std::string>& keep) const override {
        if constexpr (!plainBuild) {
            return nullptr;
        } else {
            if (functions_.hunt == nullptr) {
                return nullptr;
            }
            return std::make_unique<HuntOf<Instance>>(functions_, functions_.hunt(instance_, keep),
                                                      instance_, learners_);
        }
    }

   private:
    Functions<Instance> functions_;
    Instance instance_{};
    LearnerPrograms learners_;
};

// The problem's tool: its words and its functions (Read, Make the methods,
// and where the problem has them Tracers, Write, Hunt and Growth), and its
// learner's function (yours.h), in the build this file is compiled for.
// The counting and trace builds run one method for the plain build
// (--work-of): they take the reader and the methods alone, so that the
// optimiser compiles nothing else of the problem's file into them.
template <typename Instance, bool (*Read)(Reader&, Instance&), Methods (*Make)(const Instance&),
          std::vector<Tracer> (*Tracers)(const Instance&) = nullptr,
          std::string (*Write)(const Instance&) = nullptr,
          HuntPlan<Instance> (*Hunt)(const Instance&, const std::vector<std::string>&) = nullptr,
          GrowthPlan<Instance> (*Growth)() = nullptr>
Tool toolOf(const Problem& problem, const YoursOf<Instance>& yours = {}) {
    Functions<Instance> functions;
    functions.read = Read;
    functions.methods = Make;
    if constexpr (plainBuild) {
        functions.tracers = Tracers;
        functions.write = Write;
        functions.hunt = Hunt;
        functions.growth = Growth;
        functions.yours = yours;
    }
    Tool made;
    made.problem = problem;
    made.build = counting ? Build::Counting : tracing ? Build::Tracing : Build::Plain;
    made.hunts = functions.hunt != nullptr && functions.write != nullptr;
    if (functions.yours.call) {
        made.yours = std::make_shared<const LearnerFunction>(functions.yours.function);
    }
    made.subject = [functions](const LearnerPrograms& learners) -> std::unique_ptr<Subject> {
        return std::make_unique<SubjectOf<Instance>>(functions, learners);
    };
    if (functions.growth != nullptr && functions.write != nullptr) {
        made.growth = [functions]() -> std::unique_ptr<GrowthSpace> {
            return std::make_unique<GrowthOf<Instance>>(functions.write, functions.growth());
        };
    }
    return made;
}

}  // namespace compare
