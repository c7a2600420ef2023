#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace content::synth {

/// A value that may change in the course of a signal: a pitch, a filter's cutoff, a gain. Wherever one is wanted, write
/// `440` for a constant or `{200, 900, 300}` for a path through values that are spread evenly from start to end.
class Curve {
public:
    /// The value `time` seconds into a signal that lasts `length`.
    using Function = std::function<double(double time, double length)>;

    Curve(double constant);
    Curve(std::initializer_list<double> path);
    explicit Curve(Function of) : function(std::move(of)) {}
    static Curve Through(std::vector<double> path);

    double operator()(double time, double length) const { return function(time, length); }

    Curve operator*(const Curve& factor) const;
    /// Swings regularly by `depth` times its value: vibrato, or tremolo.
    Curve Wobble(double depth, double hertz) const;
    /// The same, but at random, with about `hertz` turns a second.
    Curve Wander(double depth, double hertz, int seed = 0) const;

private:
    Function function;
};

/// Leaves `from` quickly and settles on `to`; two thirds of the way are gone after `seconds`.
Curve Settle(double from, double to, double seconds);

}  // namespace content::synth
