// Tracing a learner's own function (learner_trace.h).

#include "machinery/learner_trace.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/json.h"
#include "machinery/learner.h"
#include "machinery/learner_run.h"
#include "machinery/learner_trace_build.h"
#include "machinery/watch.h"

namespace compare {

namespace {

// "k = 2" of the script's "k=2".
std::string argumentText(const std::string& field) {
    // Only the first equals sign splits the field, so later ones stay in the value: s="a=b"
    // becomes s = "a=b". A field without one is passed on unchanged.
    size_t equals = field.find('=');
    return equals == std::string::npos ? field
                                       : field.substr(0, equals) + " = " + field.substr(equals + 1);
}

// One call as the records give it.
struct TracedCall {
    std::string label;  // best(k = 2, room = 5)
    std::string function;
    // The caller's position among the recorded calls, counted from 1; 0 marks an outermost call.
    long long parent = 0;
    int depth = 0;
    bool returned = false;
    // Kept apart from returned, since a return record may carry no value, and such a call must not
    // be shown as one whose return went unseen.
    bool hasValue = false;
    std::string value;
    bool calls = false;  // it called another function of the file
};

// The steps of the records: a step for each call, in the order made, its
// line the call and, once returned, its value ("best(k = 2, room = 5) →
// 7"); a call whose return the trace did not see says so.
void buildCalls(const std::vector<Record>& records, Trace& trace) {
    std::vector<TracedCall> calls;
    for (const Record& record : records) {
        // Field 1 is the parent, 2 the depth, 3 the function, and each field from 4 on an
        // argument, so four fields are a call without arguments. The fields 2, 1, 2, best, k=1,
        // room=5 give best(k = 1, room = 5) under call 1.
        if (record.event == "call" && record.fields.size() >= 4) {
            TracedCall call;
            call.parent = record.number(1);
            call.depth = static_cast<int>(record.number(2));
            call.function = record.fields[3];
            std::string arguments;
            for (size_t k = 4; k < record.fields.size(); k++) {
                arguments += (k == 4 ? "" : ", ") + argumentText(record.fields[k]);
            }
            call.label = call.function + "(" + arguments + ")";
            // Parents and return ids are positions in calls counted from 1, so call records must
            // arrive in the order of their ids. The test comes before the push, so a parent has to
            // be recorded already.
            if (call.parent > 0 && call.parent <= static_cast<long long>(calls.size())) {
                calls[static_cast<size_t>(call.parent - 1)].calls = true;
            }
            calls.push_back(call);
        } else if (record.event == "return" && !record.fields.empty()) {
            long long id = record.number(0);
            // The range is tested while id is still signed: 0, a negative id or one past the
            // recorded calls is ignored instead of indexing outside the vector.
            if (id > 0 && id <= static_cast<long long>(calls.size())) {
                TracedCall& call = calls[static_cast<size_t>(id - 1)];
                call.returned = true;
                call.hasValue = record.fields.size() > 1;
                call.value = call.hasValue ? record.fields[1] : "";
            }
        }
    }
    // The steps wait for a second pass because a call's value, and whether it calls deeper, are
    // known only from records that follow its own.
    for (const TracedCall& call : calls) {
        std::string line = call.label;
        if (call.hasValue) {
            line += " → " + call.value;
        } else if (!call.returned) {
            line += " (no return seen)";
        }
        std::vector<Value> values = {text("label", call.label), text("function", call.function)};
        if (call.hasValue) {
            values.push_back(text("value", call.value));
        }
        values.push_back(truth("returned", call.returned));
        values.push_back(text("outcome", call.calls ? "deeper" : "leaf"));
        values.push_back(truth("visited", true));
        // The records give an outermost call depth 1, the steps give it 0; max keeps a recorded
        // depth of 0 from becoming -1.
        trace.add(StepKind::Node, std::max(0, call.depth - 1), call.parent, line,
                  std::move(values));
    }
}

// The final check of a whole trace: its deepest nesting against the
// counted deepest (when counted), and the values its outermost calls
// returned against those of the answer.
std::string checkCalls(const Trace& trace, long long deepest,
                       const std::vector<std::string>& expected) {
    long long seen = 0;
    std::vector<const Step*> returns;
    for (const Step& step : trace.steps) {
        // Step depths start at 0, so one is added to compare with the counted nesting: steps at 0,
        // 1 and 2 make 3.
        seen = std::max<long long>(seen, step.depth + 1);
        // Outermost calls without a value, as of a void function, are left out, so they need no
        // counterpart in expected.
        if (step.parent == 0 && !valueOf(step, "value").empty()) {
            returns.push_back(&step);
        }
    }
    if (deepest > 0 && seen != deepest) {
        return "its calls go " + std::to_string(seen) + " deep, the counting build's went " +
               std::to_string(deepest) + " deep";
    }
    // The sizes must agree before the loop below, which indexes expected by the position in
    // returns.
    if (returns.size() != expected.size()) {
        return std::to_string(returns.size()) + " outermost calls returned a value, the answer " +
               "holds " + std::to_string(expected.size());
    }
    for (size_t k = 0; k < returns.size(); k++) {
        if (valueOf(*returns[k], "value") != jsonString(expected[k])) {
            return "its outermost call " + returns[k]->text + ", the answer says " + expected[k];
        }
    }
    return "";
}

TraceResult cannotTrace(const Row& row, size_t index, const std::string& why) {
    TraceResult result;
    result.row = index;
    result.method = row.method;
    result.how = row.how;
    result.failed = true;
    result.note = "the trace cannot be made (" + why + ")";
    return result;
}

}  // namespace

TraceResult traceLearner(const TraceTools& tools, const Method& method, const Row& row,
                         size_t index, long limit, double timeout) {
    const LearnerProgram& program = *method.learner->program;
    const LearnerCall& call = *method.learner->call;
    LearnerTraceBuild build = learnerTraceBuild(program);
    if (build.program.empty()) {
        return cannotTrace(row, index, build.error);
    }
    // The figures the trace is checked against, from the row's builds on
    // the same call: the counted calls and nesting, and the answer.
    Row checked = row;
    // Cleared first, so that without a usable counting run no earlier figure is left in the copy
    // to check against.
    checked.work.clear();
    long long deepest = 0;
    std::vector<std::string> expected;
    // A run that crashed or ran out of time gave no answer to compare with, so both reference runs
    // are skipped, leaving deepest at 0 and expected empty.
    bool ended = row.status != Row::Crashed && row.status != Row::OutOfTime;
    if (ended && !program.counting.empty()) {
        Ending counting = runLearner(program, call, 11 * timeout, false, true);
        if (counting.kind == Ending::Finished && counting.outcome.size() == 6) {
            checked.work = std::to_string(strtoll(counting.outcome[3].c_str(), nullptr, 10)) +
                           " calls of its functions";
            deepest = strtoll(counting.outcome[5].c_str(), nullptr, 10);
        }
    }
    if (ended) {
        Ending plain = runLearner(program, call, timeout, false);
        // When call.returned is unset, expected stays empty, which agrees with outermost calls
        // that return no value.
        if (plain.kind == Ending::Finished && !plain.outcome.empty() && call.returned) {
            expected = call.returned(plain.outcome[0]);
        }
    }
    Tracer calls;
    calls.method = method.name;
    calls.picture = Picture::Recursion;
    calls.probes.push_back({"file", program.absolute, "", {}, 1});
    calls.probes.push_back({"start", build.start, "", {}, 1});
    calls.probes.push_back({"stop", build.stop, "", {}, 1});
    for (const std::string& address : build.functions) {
        calls.probes.push_back({"call", address, "", {}, 1});
    }
    calls.build = buildCalls;
    // A call that returns leaves two records, its entry and its return.
    calls.recordsPerStep = 2;
    calls.stepsCountWork = true;
    calls.workSteps = everyStep;
    calls.agrees = [deepest, expected](const Trace& trace, const Row&) {
        return checkCalls(trace, deepest, expected);
    };
    TraceTools learnerTools = tools;
    learnerTools.build = build.program;
    learnerTools.script = besideTool("/compare_learner_trace.py", R_OK);
    learnerTools.arguments = {"trace"};
    learnerTools.stackKiB = call.stackKiB;
    if (learnerTools.script.empty()) {
        toolFailure("--trace FILE needs compare_learner_trace.py beside the tool");
    }
    int input = callInput(call);
    TraceResult result = traceMethod(learnerTools, calls, checked, index, input, limit, timeout);
    // The descriptor is closed here, and has to stay open until traceMethod has returned.
    close(input);
    return result;
}

}  // namespace compare
