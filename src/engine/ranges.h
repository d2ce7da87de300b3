/*
 * Passes whole ranges to the classic algorithms, which take pairs of iterators. The helpers in
 * `detail` join a test, an order or a value with a projection into the one callable that such an
 * algorithm expects. Searches return iterators into the range that was given, so that range must
 * outlive the result.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

// The algorithms on whole ranges that the game uses, with projections, as std::ranges has them. Not every
// standard library that the game is built with has those yet, so these stand in for them, on top of the
// classic algorithms.
namespace thistlewick::ranges {

namespace detail {

// The lambda refers to the test and the projection without owning them. It may be used only while
// both exist, as within the single call that each wrapper makes.
template <class Test, class Projection>
auto projected(Test& test, Projection& projection) {
  // `std::invoke` also accepts a pointer to a member, so a projection can simply name the field to
  // look at.
  return [&](auto&& item) { return std::invoke(test, std::invoke(projection, item)); };
}

// Projects both sides, so that the order compares keys and never sees the items.
template <class Order, class Projection>
auto projected_order(Order& order, Projection& projection) {
  return [&](auto&& left, auto&& right) {
    return std::invoke(order, std::invoke(projection, left), std::invoke(projection, right));
  };
}

// Holds the value by reference as well, so it must outlive the lambda.
template <class Value, class Projection>
auto equal_to(const Value& value, Projection& projection) {
  return [&](auto&& item) { return std::invoke(projection, item) == value; };
}

}  // namespace detail

// Gives the end of the range if nothing matches; check for that before reading the result.
template <class Range, class Value, class Projection = std::identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
  return std::find_if(std::begin(range), std::end(range), detail::equal_to(value, projection));
}

template <class Range, class Test, class Projection = std::identity>
auto find_if(Range&& range, Test test, Projection projection = {}) {
  return std::find_if(std::begin(range), std::end(range), detail::projected(test, projection));
}

template <class Range, class Test, class Projection = std::identity>
auto find_if_not(Range&& range, Test test, Projection projection = {}) {
  return std::find_if_not(std::begin(range), std::end(range), detail::projected(test, projection));
}

// Goes through `count_if`, because `std::count` has no place for a projection. The result is
// signed.
template <class Range, class Value, class Projection = std::identity>
auto count(Range&& range, const Value& value, Projection projection = {}) {
  return std::count_if(std::begin(range), std::end(range), detail::equal_to(value, projection));
}

// False for an empty range.
template <class Range, class Test, class Projection = std::identity>
bool any_of(Range&& range, Test test, Projection projection = {}) {
  return std::any_of(std::begin(range), std::end(range), detail::projected(test, projection));
}

// True for an empty range.
template <class Range, class Test, class Projection = std::identity>
bool none_of(Range&& range, Test test, Projection projection = {}) {
  return std::none_of(std::begin(range), std::end(range), detail::projected(test, projection));
}

// The order must be strict, such as less but not less-or-equal. Items with equal keys may change
// places; `stable_sort` keeps them as they were.
template <class Range, class Order = std::less<>, class Projection = std::identity>
void sort(Range&& range, Order order = {}, Projection projection = {}) {
  std::sort(std::begin(range), std::end(range), detail::projected_order(order, projection));
}

template <class Range, class Order = std::less<>, class Projection = std::identity>
void stable_sort(Range&& range, Order order = {}, Projection projection = {}) {
  std::stable_sort(std::begin(range), std::end(range), detail::projected_order(order, projection));
}

// Among equals the first one wins, and an empty range gives its end.
template <class Range, class Order = std::less<>, class Projection = std::identity>
auto min_element(Range&& range, Order order = {}, Projection projection = {}) {
  return std::min_element(std::begin(range), std::end(range), detail::projected_order(order, projection));
}

// Here too the first of several equals wins, and an empty range gives its end.
template <class Range, class Order = std::less<>, class Projection = std::identity>
auto max_element(Range&& range, Order order = {}, Projection projection = {}) {
  return std::max_element(std::begin(range), std::end(range), detail::projected_order(order, projection));
}

// The largest value itself; the range must not be empty.
template <class Range>
auto max(const Range& range) {
  return *std::max_element(std::begin(range), std::end(range));
}

// The range must already be sorted upwards. The result is the first item strictly above the value:
// in 0, 3, 3, 7 a search for 3 stops at 7.
template <class Range, class Value>
auto upper_bound(Range&& range, const Value& value) {
  return std::upper_bound(std::begin(range), std::end(range), value);
}

// Pass copies, not references into the range: an item that is overwritten midway would change what
// is being looked for.
template <class Range, class Value>
void replace(Range&& range, const Value& old_value, const Value& new_value) {
  std::replace(std::begin(range), std::end(range), old_value, new_value);
}

template <class Range, class Other>
bool equal(const Range& range, const Other& other) {
  // Given both ends, this finds ranges of different lengths unequal and does not read past the
  // shorter one.
  return std::equal(std::begin(range), std::end(range), std::begin(other), std::end(other));
}

// Writes through `output` without making room, so the target must already be large enough.
template <class Range, class Output, class Change>
void transform(Range&& range, Output output, Change change) {
  std::transform(std::begin(range), std::end(range), output, change);
}

// The action is taken by value, so totals must be gathered through a reference that it holds.
template <class Range, class Action>
void for_each(Range&& range, Action action) {
  std::for_each(std::begin(range), std::end(range), action);
}

}  // namespace thistlewick::ranges
