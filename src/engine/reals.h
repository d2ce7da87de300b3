/*
 * Compares and rounds reals so that tiny errors of arithmetic do not decide the outcome.
 */
#pragma once

#include <cmath>

// Comparisons of reals that forgive rounding: 1 less twenty times 0.05 is 0.
namespace thistlewick::approx {

inline constexpr double kTolerance = 1e-5;

constexpr bool less(double a, double b) { return a < b - kTolerance; }
constexpr bool greater(double a, double b) { return less(b, a); }
constexpr bool at_most(double a, double b) { return !greater(a, b); }
constexpr bool at_least(double a, double b) { return !less(a, b); }
// Does not chain: 0 equals 0.000008, which equals 0.000016, yet 0 is less than 0.000016.
constexpr bool equal(double a, double b) { return at_most(a, b) && at_least(a, b); }

}  // namespace thistlewick::approx

namespace thistlewick {

constexpr int sign(double value) { return int{approx::greater(value, 0)} - int{approx::less(value, 0)}; }

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
inline int nearest_int(double value) { return static_cast<int>(std::floor(value + 0.5)); }
// A plain cast would turn -0.5 into 0; this gives -1.
inline int floor_int(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace thistlewick
