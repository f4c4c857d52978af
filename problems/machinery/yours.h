// A problem's learner's function, written in the problem's file by its C++
// type (learner.h says what the library does with it):
//
//     const compare::Yours<int(const std::vector<int>&, int, std::vector<int>&)> yours(
//         "loadContainer", {"boxes", "capacity", "chosen"}, "the heaviest load; ...");
//
//     decltype(yours)::Call yoursOn(const Instance& instance) {
//         return {{instance.boxes, instance.capacity, {}},
//                 [&instance](int load, std::vector<int>& chosen) { ... return outcome; }};
//     }
//
// and hands the tool yours.of(yoursOn). The call holds the arguments, in
// the parameters' order, and the judge, which takes what the function gave:
// its returned value, then each parameter it takes by a reference that is
// not const, as the call left it. From the type alone the library writes the
// signature that --help shows and the main of the learner's program, and
// passes the values to it and back (learner_values.h); so the types of the
// signature must be among those the values know: int, std::string, and
// vectors of int, std::string and vectors of int. YoursEach is a function
// called once for each element of a list given for its last parameter (a
// search, once for each key); its judge takes the list of what the calls
// returned.

#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "machinery/learner.h"
#include "machinery/learner_shown.h"
#include "machinery/learner_values.h"
#include "machinery/method.h"

namespace compare {

// How the signature names each type a learner's function may take or give.
template <typename Value>
struct ValueName;
template <>
struct ValueName<void> {
    static constexpr const char* text = "void";
};
template <>
struct ValueName<int> {
    static constexpr const char* text = "int";
};
template <>
struct ValueName<std::string> {
    static constexpr const char* text = "std::string";
};
template <>
struct ValueName<std::vector<int>> {
    static constexpr const char* text = "std::vector<int>";
};
template <>
struct ValueName<std::vector<std::string>> {
    static constexpr const char* text = "std::vector<std::string>";
};
template <>
struct ValueName<std::vector<std::vector<int>>> {
    static constexpr const char* text = "std::vector<std::vector<int>>";
};

// "const std::vector<int>&", "int", "std::vector<int>&".
template <typename Parameter>
std::string typeText() {
    using Bare = std::remove_reference_t<Parameter>;
    return std::string(std::is_const_v<Bare> ? "const " : "") +
           ValueName<std::remove_cv_t<Bare>>::text +
           (std::is_lvalue_reference_v<Parameter> ? "&" : "");
}

// A parameter the function changes: taken by a reference that is not const.
template <typename Parameter>
constexpr bool changes =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

template <typename Instance>
struct YoursOf {
    LearnerFunction function;
    std::function<LearnerCall(const Instance&)>
        call;  // none: the problem has no learner's function
};

namespace yours_detail {

// The text of the function's types for the signature, the pointer type and
// the driver's template arguments.
template <typename Result, typename... Parameters>
LearnerFunction describe(const std::string& name, const std::vector<std::string>& names,
                         const std::string& what, const std::string& call) {
    std::vector<std::string> types = {typeText<Parameters>()...};
    std::string declared;
    std::string following;  // ", " before each type
    size_t k = 0;
    for (const std::string& type : types) {
        std::string parameter = k < names.size() ? names[k] : "";
        declared += (k == 0 ? "" : ", ") + type + (parameter.empty() ? "" : " " + parameter);
        following += ", " + type;
        k++;
    }
    std::string listed = following.substr(std::min<size_t>(2, following.size()));
    std::string result = typeText<Result>();
    LearnerFunction function;
    function.name = name;
    function.what = what;
    function.signature = result + " " + name + "(" + declared + ")";
    function.parameters = names;
    function.pointer = result + " (*)(" + listed + ")";
    function.driverMain = "// The main of a learner's program for " + name +
                          "(), written by ./compare.\n"
                          "#include \"learner/driver.h\"\n\n"
                          "using CompareLearnerFunction = " +
                          function.pointer +
                          ";\n"
                          "CompareLearnerFunction compare_learner_function();\n\n"
                          "int main(int argc, char** argv) {\n"
                          "    compare_driver::" +
                          call + "<" + result + following +
                          "> call(compare_learner_function());\n"
                          "    return compare_driver::serve(argc, argv, call);\n"
                          "}\n";
    return function;
}

template <typename Tuple>
std::string bytesOf(const Tuple& values) {
    std::string bytes;
    std::apply([&bytes](const auto&... value) { (values::put(bytes, value), ...); }, values);
    return bytes;
}

template <typename Tuple>
bool takeAll(const std::string& bytes, Tuple& values) {
    size_t at = 0;
    bool taken =
        std::apply([&](auto&... value) { return (values::take(bytes, at, value) && ...); }, values);
    return taken && at == bytes.size();
}

// What the judge gets of an answer that cannot be read: only a program
// that wrote over the driver's messages gives one.
inline Outcome unreadable() {
    Outcome outcome;
    outcome.answer = "an answer the tool cannot read";
    outcome.verdict = "wrong: its program's answer is not what the function gives";
    outcome.agrees = false;
    return outcome;
}

template <typename Call, typename Answer>
LearnerCall erase(Call made, std::vector<std::string> (*returned)(const Answer&)) {
    LearnerCall erased;
    LearnerCall* call = &erased;
    call->arguments = bytesOf(made.arguments);
    call->floor = made.floor;
    call->stackKiB = made.stackKiB;
    if (made.floor > 0) {
        call->lifted = bytesOf(made.lifted);
    }
    call->judge = [judge = std::move(made.judge)](const std::string& bytes) {
        Answer answer;
        if (!takeAll(bytes, answer)) {
            return unreadable();
        }
        return std::apply(judge, answer);
    };
    if (made.unlift) {
        call->unlift = [unlift = std::move(made.unlift)](const std::string& bytes) {
            Answer answer;
            if (!takeAll(bytes, answer)) {
                return bytes;
            }
            std::apply(unlift, answer);
            return bytesOf(answer);
        };
    }
    call->work = std::move(made.work);
    call->returned = [returned](const std::string& bytes) {
        Answer answer;
        return takeAll(bytes, answer) ? returned(answer) : std::vector<std::string>();
    };
    return erased;
}

template <typename Tuple>
struct JudgeOf;
template <typename... Values>
struct JudgeOf<std::tuple<Values...>> {
    using Judge = std::function<Outcome(Values&...)>;
    using Unlift = std::function<void(Values&...)>;
};

// The call's parts besides the arguments and the judge.
template <typename Arguments, typename Answer>
struct CallOf {
    Arguments arguments;
    typename JudgeOf<Answer>::Judge judge;
    // The counting run's arguments: values lifted to floor and above, so
    // that the comparisons of two values can be counted (floor 0: none).
    Arguments lifted{};
    int floor = 0;
    // What turns the counting run's answer into the plain run's (the
    // lifted values back into the values); none: the answers are alike.
    typename JudgeOf<Answer>::Unlift unlift;
    std::function<std::string(const LearnerCounts&, const std::string&)> work;
    int stackKiB = 0;
};

// The problem's function and the calls that on makes of its instances.
template <typename Call, typename Answer, typename Instance>
YoursOf<Instance> of(const LearnerFunction& function, Call (*on)(const Instance&),
                     std::vector<std::string> (*returned)(const Answer&)) {
    return {function, [on, returned](const Instance& instance) {
                return erase<Call, Answer>(on(instance), returned);
            }};
}

}  // namespace yours_detail

template <typename Signature>
class Yours;

template <typename Result, typename... Parameters>
class Yours<Result(Parameters...)> {
   public:
    using Arguments = std::tuple<std::decay_t<Parameters>...>;
    // What the function gives: the returned value (none for void), then
    // the parameters it changes.
    using Answer = decltype(std::tuple_cat(
        std::declval<
            std::conditional_t<std::is_void_v<Result>, std::tuple<>, std::tuple<Result>>>(),
        std::declval<std::conditional_t<changes<Parameters>, std::tuple<std::decay_t<Parameters>>,
                                        std::tuple<>>>()...));
    using Call = yours_detail::CallOf<Arguments, Answer>;

    Yours(const std::string& name, const std::vector<std::string>& names, const std::string& what)
        : function_(
              yours_detail::describe<Result, Parameters...>(name, names, what, "FunctionCall")) {}

    template <typename Instance>
    YoursOf<Instance> of(Call (*on)(const Instance&)) const {
        return yours_detail::of<Call, Answer>(function_, on, &returnedOf);
    }

   private:
    // The returned value, the answer's first, unless the function is void.
    static std::vector<std::string> returnedOf(const Answer& answer) {
        if constexpr (std::is_void_v<Result>) {
            (void)answer;
            return {};
        } else {
            return {shownValue(std::get<0>(answer))};
        }
    }

    LearnerFunction function_;
};

template <typename Signature>
class YoursEach;

template <typename Result, typename... Parameters>
class YoursEach<Result(Parameters...)> {
    static constexpr size_t FIXED = sizeof...(Parameters) - 1;
    template <size_t... I>
    static auto argumentsOf(std::index_sequence<I...>) -> std::tuple<
        std::decay_t<std::tuple_element_t<I, std::tuple<Parameters...>>>...,
        std::vector<std::decay_t<std::tuple_element_t<FIXED, std::tuple<Parameters...>>>>>;

   public:
    using Arguments = decltype(argumentsOf(std::make_index_sequence<FIXED>()));
    using Answer = std::tuple<std::vector<Result>>;
    using Call = yours_detail::CallOf<Arguments, Answer>;

    YoursEach(const std::string& name, const std::vector<std::string>& names,
              const std::string& what)
        : function_(yours_detail::describe<Result, Parameters...>(name, names, what, "EachCall")) {}

    template <typename Instance>
    YoursOf<Instance> of(Call (*on)(const Instance&)) const {
        return yours_detail::of<Call, Answer>(function_, on, &returnedOf);
    }

   private:
    // What each call returned, in the order of the list.
    static std::vector<std::string> returnedOf(const Answer& answer) {
        std::vector<std::string> texts;
        for (const Result& value : std::get<0>(answer)) {
            texts.push_back(shownValue(value));
        }
        return texts;
    }

    LearnerFunction function_;
};

}  // namespace compare
