/*
 * Prints the benchmark's table to standard output and counts the limits that were missed. Each
 * figure is formatted as text, judged against its limit and printed as one row; the count of
 * misses stays in the report for the caller to read at the end.
 */
#include "testbed/bench/Report.h"

#include <cstdio>
#include <string>

namespace testbed {
namespace {

std::string Format(double number, const std::string& unit = {}) {
  char text[32];
  // Whole numbers lose their decimals: 4 prints as "4", but 1.5 as "1.50".
  std::snprintf(text, sizeof text, number == static_cast<long>(number) ? "%.0f" : "%.2f", number);
  return unit.empty() ? text : text + (" " + unit);
}

std::string Format(Limit limit, const std::string& unit = {}) {
  return (limit.kind == Limit::Kind::AtMost ? "<= " : ">= ") + Format(limit.value, unit);
}

void PrintRow(const std::string& measure, const std::string& figure, const std::string& floor,
              const std::string& ratio, const std::string& limit, const char* verdict) {
  std::printf("%-38s%12s%12s%7s%12s  %s\n", measure.c_str(), figure.c_str(), floor.c_str(),
              ratio.c_str(), limit.c_str(), verdict);
  // Shows the row at once, even when output goes to a pipe and the next measure takes long. A
  // heading is not flushed itself and may appear only with its first row.
  std::fflush(stdout);
}

std::string Indent(const char* measure) { return std::string("  ") + measure; }

}  // namespace

Report::Report() { PrintRow("Measure", "Figure", "Floor", "Ratio", "Limit", "Reached"); }

void Report::AddHeading(const char* text) { std::printf("%s\n", text); }

void Report::AddRatio(const char* measure, const char* unit, double figure, double floor,
                      Limit limit) {
  const double ratio = figure / floor;
  PrintRow(Indent(measure), Format(figure, unit), Format(floor, unit), Format(ratio), Format(limit),
           Judge(ratio, limit));
}

void Report::AddAmount(const char* measure, const char* unit, double figure, Limit limit) {
  PrintRow(Indent(measure), Format(figure, unit), "", "", Format(limit, unit),
           Judge(figure, limit));
}

const char* Report::Judge(double value, Limit limit) {
  // A value equal to the limit reaches it. A value that is not a number fails either comparison
  // and so counts as a miss.
  if (limit.kind == Limit::Kind::AtMost ? value <= limit.value : value >= limit.value) {
    return "yes";
  }
  ++misses_;
  return "NO";
}

}  // namespace testbed
