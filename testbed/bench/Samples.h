// Taking times, and their median.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace testbed {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds Time(auto&& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Clock::now() - start;
}

void Repeat(int times, auto&& work) {
  for (int i = 0; i < times; ++i) {
    work();
  }
}

class Samples {
 public:
  void Add(Milliseconds time) { times_.push_back(time); }

  // In milliseconds. There must be a sample.
  double GetMedian() {
    std::ranges::sort(times_);
    // The two indexes meet when the count is odd: five samples give 2 and 2. Four give 1 and 2,
    // whose mean is the median. The sort above reorders the samples in place.
    return (times_[(times_.size() - 1) / 2] + times_[times_.size() / 2]).count() / 2;
  }

 private:
  std::vector<Milliseconds> times_;
};

}  // namespace testbed
