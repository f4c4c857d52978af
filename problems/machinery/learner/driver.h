// The driver of a learner's program: the main that the tool compiles with
// the learner's file (learner_build.h), which reads the calls of the
// learner's function from standard input, makes them, and sends what each
// gave back to the tool, to be judged there by the problem's own reference
// and verdicts.
//
// Method: the tool generates a main for the problem's signature that hands
// serve() a FunctionCall (or, where the function is called once for each
// element of a list, an EachCall) of the learner's function. A call's
// arguments arrive as bytes (learner_values.h) and are taken once; each run
// calls the function on a fresh copy of them, so that a timing repeat or the
// next candidate of a hunt starts from the same arguments; the answer is
// the returned value, then each argument the function takes by reference to
// change, as the run left them.
//
// Cost: a copy of the arguments for each run.

#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "machinery/learner_values.h"

namespace compare_driver {

// One call of the learner's function, as serve() makes it.
class Call {
   public:
    virtual ~Call() = default;
    // Takes the arguments from their bytes; false when they are not the
    // function's.
    virtual bool take(const std::string& bytes) = 0;
    // Calls the function once, on a fresh copy of the arguments.
    virtual void run() = 0;
    // What the last run gave, in bytes.
    virtual std::string answer() const = 0;
    // Whether block is the storage of an argument of the run: its position
    // (from 0), and element: -1 for the argument's own storage, k for that
    // of its element k (a row of a matrix).
    virtual bool holds(const void* block, int& argument, long& element) const = 0;
};

// Where block lies in value: NOT_HELD, HELD_WHOLE (the storage of value
// itself), or the element of value whose storage it is.
constexpr long NOT_HELD = -2;
constexpr long HELD_WHOLE = -1;

template <typename T>
long storageOf(const void*, const T&) {
    return NOT_HELD;
}

inline long storageOf(const void* block, const std::string& text) {
    return block == static_cast<const void*>(text.data()) ? HELD_WHOLE : NOT_HELD;
}

template <typename T>
long storageOf(const void* block, const std::vector<T>& values) {
    if (values.empty()) {
        return NOT_HELD;
    }
    if (block == static_cast<const void*>(values.data())) {
        return HELD_WHOLE;
    }
    for (size_t k = 0; k < values.size(); k++) {
        if (storageOf(block, values[k]) != NOT_HELD) {
            return static_cast<long>(k);
        }
    }
    return NOT_HELD;
}

// Whether block lies in one of arguments (Call::holds).
template <typename Tuple>
bool holdsIn(const Tuple& arguments, const void* block, int& argument, long& element) {
    int position = 0;
    bool found = false;
    std::apply(
        [&](const auto&... value) {
            auto look = [&](const auto& one) {
                long where = found ? NOT_HELD : storageOf(block, one);
                if (where != NOT_HELD) {
                    found = true;
                    argument = position;
                    element = where;
                }
                position++;
            };
            (look(value), ...);
        },
        arguments);
    return found;
}

// The driver's whole run: the calls on standard input, their answers on
// descriptor 3. Returns the exit status.
int serve(int argc, char** argv, Call& call);

// A hunt's calls on descriptor 4, one after another, each answered on
// descriptor 3, until the calls end (learner/driver_hunt.cpp); limit is
// the processor seconds of one call; with each, every answer is sent
// before the next call starts, else a few answers at a time. Ends the
// program.
[[noreturn]] void serveHunt(Call& call, double limit, bool each);

// The parts of the driver's run that both serve the calls with.
// Runs the call; an exception it lets out is reported, after before()
// when given, and ends the program.
void runReporting(Call& call, void (*before)() = nullptr);
// Takes one call's floor and arguments into call; returns the floor.
int takeCall(Call& call, const std::string& bytes);
// Tells the tool that the program cannot go on, and ends it.
[[noreturn]] void fail(const std::string& message);

// Takes each element of values from bytes at at, in order.
template <typename Tuple>
bool takeAll(const std::string& bytes, size_t& at, Tuple& values) {
    return std::apply(
        [&](auto&... value) { return (compare::values::take(bytes, at, value) && ...); }, values);
}

// A parameter the function changes: taken by reference, not const.
template <typename Parameter>
constexpr bool changes =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

template <typename Result, typename... Parameters>
class FunctionCall final : public Call {
   public:
    using Function = Result (*)(Parameters...);
    explicit FunctionCall(Function function) : function_(function) {}

    bool take(const std::string& bytes) override {
        size_t at = 0;
        return takeAll(bytes, at, given_) && at == bytes.size();
    }

    void run() override {
        current_ = given_;
        std::apply(
            [this](auto&... arguments) {
                if constexpr (std::is_void_v<Result>) {
                    function_(arguments...);
                } else {
                    returned_ = function_(arguments...);
                }
            },
            current_);
    }

    std::string answer() const override {
        std::string bytes;
        if constexpr (!std::is_void_v<Result>) {
            compare::values::put(bytes, returned_);
        }
        putChanged(bytes, std::index_sequence_for<Parameters...>());
        return bytes;
    }

    bool holds(const void* block, int& argument, long& element) const override {
        return holdsIn(current_, block, argument, element);
    }

   private:
    template <size_t... I>
    void putChanged(std::string& bytes, std::index_sequence<I...>) const {
        ((changes<Parameters> ? compare::values::put(bytes, std::get<I>(current_)) : void()), ...);
    }

    Function function_;
    std::tuple<std::decay_t<Parameters>...> given_;
    std::tuple<std::decay_t<Parameters>...> current_;
    std::conditional_t<std::is_void_v<Result>, char, Result> returned_{};
};

// The function called once for each element of a list given in place of
// its last parameter (a search, once for each key); the answer is the list
// of what each call returned.
template <typename Result, typename... Parameters>
class EachCall final : public Call {
   public:
    using Function = Result (*)(Parameters...);
    static constexpr size_t FIXED = sizeof...(Parameters) - 1;
    using Last = std::decay_t<std::tuple_element_t<FIXED, std::tuple<Parameters...>>>;

    explicit EachCall(Function function) : function_(function) {}

    bool take(const std::string& bytes) override {
        size_t at = 0;
        return takeAll(bytes, at, given_) && compare::values::take(bytes, at, each_) &&
               at == bytes.size();
    }

    void run() override {
        current_ = given_;
        returned_.clear();
        for (const Last& element : each_) {
            returned_.push_back(callWith(element, std::make_index_sequence<FIXED>()));
        }
    }

    std::string answer() const override {
        std::string bytes;
        compare::values::put(bytes, returned_);
        return bytes;
    }

    bool holds(const void* block, int& argument, long& element) const override {
        return holdsIn(current_, block, argument, element);
    }

   private:
    template <size_t... I>
    Result callWith(const Last& element, std::index_sequence<I...>) {
        Last copy = element;
        return function_(std::get<I>(current_)..., copy);
    }

    template <typename T, size_t... I>
    static auto fixedOf(std::index_sequence<I...>)
        -> std::tuple<std::decay_t<std::tuple_element_t<I, std::tuple<Parameters...>>>...>;

    Function function_;
    decltype(fixedOf<void>(std::make_index_sequence<FIXED>())) given_;
    decltype(fixedOf<void>(std::make_index_sequence<FIXED>())) current_;
    std::vector<Last> each_;
    std::vector<Result> returned_;
};

}  // namespace compare_driver
