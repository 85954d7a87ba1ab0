// The table of results, which is printed row by row.
#pragma once

namespace testbed {

struct Limit {
  enum class Kind { AtMost, AtLeast };
  Kind kind;
  double value;
};

inline Limit AtMost(double value) { return {Limit::Kind::AtMost, value}; }
inline Limit AtLeast(double value) { return {Limit::Kind::AtLeast, value}; }

class Report {
 public:
  Report();

  void AddHeading(const char* text);
  // The limit holds for the figure divided by its floor.
  void AddRatio(const char* measure, const char* unit, double figure, double floor, Limit limit);
  // The limit holds for the figure itself.
  void AddAmount(const char* measure, const char* unit, double figure, Limit limit);

  int CountMisses() const { return misses_; }

 private:
  const char* Judge(double value, Limit limit);

  int misses_ = 0;
};

}  // namespace testbed
