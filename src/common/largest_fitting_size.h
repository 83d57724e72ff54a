#pragma once
// The one search for the largest type size at which something fits (a text in its room, a
// control's value in its field, a board's set on the screen), from a starting size down in
// steps to a floor.

#include <functional>

namespace rt {

// The largest of `start`, start - step, start - 2 step, ... not below `floor` at which `fits`
// holds; the smallest of them when none does (the caller decides whether that is refused).
// `fits` is taken to hold at every size below one at which it holds, so the sizes are halved
// between, not walked one by one.
double LargestFittingSize(double start, double floor, double step, const std::function<bool(double size)> &fits);

} // namespace rt
