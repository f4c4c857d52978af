// How fast a measured figure grows (growth_fit.h).

#include "machinery/growth_fit.h"

#include <cmath>
#include <cstdio>

namespace compare {

namespace {

// This bounds an absolute difference between two exponents, and the edge itself still agrees:
// against a stated 1.00, a measured 1.12 agrees and 1.20 is faster.
constexpr double EXPONENT_TOLERANCE = 0.15;
// This one is a ratio, since bases are compared by division: against a stated base of 2.00,
// anything from about 1.82 to 2.20 agrees.
constexpr double BASE_TOLERANCE = 1.10;
// Only the tail of the points is used: of the sizes 8, 16, ... 1024, the fit takes 128, 256, 512
// and 1024.
constexpr size_t FITTED = 4;

// The slope of ys against xs by least squares.
double slope(const std::vector<double>& xs, const std::vector<double>& ys) {
    const double n = static_cast<double>(xs.size());
    double sx = 0;
    double sy = 0;
    for (size_t k = 0; k < xs.size(); k++) {
        sx += xs[k];
        sy += ys[k];
    }
    double sxy = 0;
    double sxx = 0;
    for (size_t k = 0; k < xs.size(); k++) {
        // Both factors are deviations from the mean, so a constant added to ys drops out. As ys
        // are logarithms, a constant factor in the figure, such as the machine's speed, does not
        // move the slope.
        sxy += (xs[k] - sx / n) * (ys[k] - sy / n);
        sxx += (xs[k] - sx / n) * (xs[k] - sx / n);
    }
    // With no spread in xs there is no slope to find, and 0 is returned instead of dividing by
    // zero.
    return sxx > 0 ? sxy / sxx : 0;
}

std::string fixed(double value, int decimals) {
    char text[48];
    snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// Only the shape matters, because fitGrowth takes a slope of the logarithm. A new cost needs a
// case here and in costName, and in growsByOne if it is exponential.
double costAt(Cost cost, double n) {
    // log n is taken as log2 n + 1, the probes of a binary search, so that
    // it is not 0 at a size of 1.
    const double log = std::log2(n) + 1;
    switch (cost) {
        case Cost::Constant:
            return 1;
        case Cost::Log:
            return log;
        case Cost::Linear:
            return n;
        case Cost::LinearLessOne:
            return n - 1;
        case Cost::NLogN:
            return n * log;
        case Cost::ThreeHalving:
            // The exponent is log2 3, about 1.585, so doubling n triples the cost: 8 gives 27.
            return std::pow(n, std::log2(3.0));
        case Cost::Square:
        case Cost::SizeTimesCapacity:
            return n * n;
        case Cost::LinearPlusSquare:
            return n + n * n;
        case Cost::Cube:
            return n * n * n;
        case Cost::Exponential:
            return std::pow(2.0, n);
        case Cost::TreeOfLevels:
            return std::pow(2.0, n + 1) - 1;
        case Cost::NExponential:
            return n * std::pow(2.0, n);
        case Cost::FactorialLessOne:
            // The gamma function at n is (n - 1)!, so 5 gives 24; the factorial below therefore
            // passes n + 1.
            return std::tgamma(n);
        case Cost::Factorial:
            return std::tgamma(n + 1);
        case Cost::PowerOfItself:
            return std::pow(n, n);
    }
    return 1;
}

std::string costName(Cost cost) {
    switch (cost) {
        case Cost::Constant:
            return "1";
        case Cost::Log:
            return "log n";
        case Cost::Linear:
            return "n";
        case Cost::LinearLessOne:
            return "n - 1";
        case Cost::NLogN:
            return "n log n";
        case Cost::ThreeHalving:
            return "n^1.585";
        case Cost::Square:
            return "n^2";
        case Cost::SizeTimesCapacity:
            return "n v, v growing as n";
        case Cost::LinearPlusSquare:
            return "n + n^2";
        case Cost::Cube:
            return "n^3";
        case Cost::Exponential:
            return "2^n";
        case Cost::TreeOfLevels:
            return "2^(n+1) - 1";
        case Cost::NExponential:
            return "n 2^n";
        case Cost::FactorialLessOne:
            return "(n - 1)!";
        case Cost::Factorial:
            return "n!";
        case Cost::PowerOfItself:
            return "n^n";
    }
    return "";
}

// The answer sets both how measureGrowth steps the sizes and which axis fitGrowth uses, so the two
// stay in step.
bool growsByOne(Cost cost) {
    return cost == Cost::Exponential || cost == Cost::TreeOfLevels || cost == Cost::NExponential ||
           cost == Cost::FactorialLessOne || cost == Cost::Factorial || cost == Cost::PowerOfItself;
}

Fit fitGrowth(const std::vector<Point>& points, Cost cost) {
    Fit fit;
    fit.byOne = growsByOne(cost);
    if (points.size() < 2) {
        // An unmade fit keeps its zeros, so callers must test made before agreementOf, which would
        // divide 0 by 0.
        return fit;
    }
    const size_t first = points.size() > FITTED ? points.size() - FITTED : 0;
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<double> stated;
    for (size_t k = first; k < points.size(); k++) {
        const double n = static_cast<double>(points[k].size);
        xs.push_back(fit.byOne ? n : std::log(n));
        ys.push_back(std::log(points[k].value));
        // The stated cost goes through the same regression, so lower-order terms count alike on
        // both sides. For n log n at 128 to 1024 the costs are 1024, 2304, 5120 and 11264, giving
        // an exponent of about 1.15, not 1.
        stated.push_back(std::log(costAt(cost, n)));
    }
    fit.made = true;
    fit.from = points[first].size;
    fit.to = points.back().size;
    fit.sizes = static_cast<int>(xs.size());
    const double measured = slope(xs, ys);
    const double model = slope(xs, stated);
    // On the size axis the slope is the natural logarithm of the base: 10, 20, 40 at sizes 3, 4, 5
    // have slope 0.693, so base 2. On the log axis the slope is the exponent already.
    fit.measured = fit.byOne ? std::exp(measured) : measured;
    fit.stated = fit.byOne ? std::exp(model) : model;
    // A doubling multiplies the figure by 2 to the exponent, so 1.5 gives x2.83; for an
    // exponential fit one step is one size, and the base is the factor.
    fit.perStep = fit.byOne ? fit.measured : std::pow(2.0, measured);
    return fit;
}

Agreement agreementOf(const Fit& fit) {
    if (fit.byOne) {
        const double ratio = fit.measured / fit.stated;
        return ratio > BASE_TOLERANCE         ? Agreement::Faster
               : ratio < 1.0 / BASE_TOLERANCE ? Agreement::Slower
                                              : Agreement::Agrees;
    }
    const double drift = fit.measured - fit.stated;
    return drift > EXPONENT_TOLERANCE    ? Agreement::Faster
           : drift < -EXPONENT_TOLERANCE ? Agreement::Slower
                                         : Agreement::Agrees;
}

std::string aboutText(const Fit& fit) {
    return fit.byOne ? "about " + fixed(fit.measured, 2) + "^n"
                     : "about n^" + fixed(fit.measured, 2);
}

std::string perStepText(const Fit& fit) {
    return "x" + fixed(fit.perStep, 2) + (fit.byOne ? " per size added" : " per doubling");
}

// growthSummary sorts methods by these words: "agrees" or "below" at the start, "contradicts"
// anywhere. Rewording them means changing it too.
std::string verdictText(Agreement agreement, Stated stated) {
    switch (agreement) {
        case Agreement::Agrees:
            return stated == Stated::WorstCase ? "agrees: the worst case the comment names"
                   : stated == Stated::Bound   ? "agrees: it grows as fast as the bound"
                                               : "agrees";
        case Agreement::Slower:
            // A bound promises only a ceiling, so slower growth is no contradiction; for any other
            // kind of claim it is.
            return stated == Stated::Bound ? "below the bound, as a bound allows"
                                           : "grows slower than stated: contradicts";
        case Agreement::Faster:
            break;
    }
    return "grows faster than stated: contradicts";
}

}  // namespace compare
