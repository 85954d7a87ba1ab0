// Usage: VarnelBench [MEASURE]
// Measures the speed and size of the registered DTM, and fails when a limit is missed.
#include "testbed/Program.h"
#include "testbed/bench/Measures.h"

namespace testbed {
namespace {

struct Measure {
  const wchar_t* name;
  void (*run)(Report&);
};

constexpr Measure kMeasures[] = {
    {L"transaction", MeasureOneTransaction},
    {L"queue", MeasureQueuedTransactions},
    {L"creation", MeasureCreation},
    {L"many", MeasureManyDtms},
    {L"endure-transactions", EndureTransactions},
    {L"endure-lives", EndureLives},
    {L"endure-views", EndureViews},
};

// Without an argument all measures are chosen, in the order of the table. One argument must match
// a name; an unknown name or a second argument raises the usage text, which the loop has gathered
// from the same table.
std::span<const Measure> Select(ProgramArguments arguments) {
  if (arguments.empty()) {
    return kMeasures;
  }
  std::string usage = "Usage: VarnelBench [MEASURE], which is one of:";
  for (const Measure& measure : kMeasures) {
    if (arguments.size() == 1 && com::Equals(arguments[0], measure.name)) {
      // The span points into the static table, not at a copy, so it stays valid after the return.
      return {&measure, 1};
    }
    usage += " " + com::Narrow(measure.name);
  }
  throw std::runtime_error(usage);
}

void Run(ProgramArguments arguments) {
  const std::span<const Measure> measures = Select(arguments);
  Report report;
  for (const Measure& measure : measures) {
    measure.run(report);
  }
  // Misses are judged only after the last measure, so one missed limit does not keep later rows
  // from being printed. An error raised by a measure does end the run at once.
  if (report.CountMisses() > 0) {
    throw std::runtime_error("Limits missed: " + std::to_string(report.CountMisses()));
  }
}

}  // namespace
}  // namespace testbed

extern "C" int wmain(int count, wchar_t** arguments) {
  return testbed::RunProgram(count, arguments, testbed::Run);
}
