#include "common/largest_fitting_size.h"

#include <cmath>

namespace rt {

double LargestFittingSize(double start, double floor, double step, const std::function<bool(double size)> &fits)
{
    if (fits(start) || !(step > 0) || !(start - step >= floor))
        return start;
    // Sizes start - k × step for k in 0 .. last; a hair of tolerance keeps a floor that is
    // exactly a whole number of steps down among them.
    const int last = static_cast<int>(std::floor((start - floor) / step + 1e-9));
    const auto size = [&](int k) { return start - k * step; };
    if (!fits(size(last)))
        return size(last);
    int tooLarge = 0;
    int fitting = last;
    while (fitting - tooLarge > 1) {
        const int middle = (tooLarge + fitting) / 2;
        (fits(size(middle)) ? fitting : tooLarge) = middle;
    }
    return size(fitting);
}

} // namespace rt
