// Usage: VarnelFuzz COUNT [SEED [KIND [FIRST]]]
// Feeds the registered libraries COUNT damaged inputs, shared out among the kinds or all of one
// kind, and stops at the first crash, hang or wrong result. FIRST is the index to start with, so
// "VarnelFuzz 1 SEED KIND INDEX" repeats an input that failed. Only 127.0.0.1 is ever contacted.
#include <process.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>

#include "platform/com/Numbers.h"
#include "platform/com/Paths.h"
#include "testbed/fuzz/AnswerTarget.h"
#include "testbed/fuzz/LayoutTarget.h"
#include "testbed/fuzz/RequestTarget.h"
#include "testbed/fuzz/StreamTarget.h"
#include "testbed/fuzz/Watchdog.h"

namespace testbed {
namespace {

constexpr char kUsage[] =
    "Usage: VarnelFuzz COUNT [SEED [streams|requests|layouts|answers [FIRST]]]\n";
constexpr std::uint32_t kInputsPerHealthCheck = 50;

template <class T>
std::unique_ptr<Target> Create() {
  return std::make_unique<T>();
}

struct Kind {
  const char* name;
  // Its share in a thousand inputs, such that all kinds take about as long.
  std::uint32_t share;
  std::unique_ptr<Target> (*create)();
};

constexpr Kind kKinds[] = {{"streams", 45, Create<StreamTarget>},
                           {"requests", 550, Create<RequestTarget>},
                           {"layouts", 6, Create<LayoutTarget>},
                           {"answers", 399, Create<AnswerTarget>}};

struct Options {
  std::uint32_t count = 0;
  std::uint32_t seed = 1;
  const Kind* kind = nullptr;
  std::uint32_t first = 0;
};

Options ReadOptions(std::span<wchar_t*> arguments) {
  Expect(!arguments.empty() && arguments.size() <= 4, kUsage);
  Options options{com::ParseUInt32(arguments[0])};
  if (arguments.size() > 1) {
    options.seed = com::ParseUInt32(arguments[1]);
  }
  if (arguments.size() > 2) {
    options.kind = std::ranges::find(kKinds, com::Narrow(arguments[2]), &Kind::name);
    Expect(options.kind != std::end(kKinds), kUsage);
  }
  if (arguments.size() > 3) {
    options.first = com::ParseUInt32(arguments[3]);
  }
  return options;
}

void RunStep(const auto& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Watchdog::Fail(error.what());
  } catch (const _com_error& error) {
    char reason[32];
    std::snprintf(reason, sizeof reason, "COM error 0x%08lX", error.Error());
    Watchdog::Fail(reason);
  }
}

void RunOneKind(const Options& options) {
  const Kind& kind = *options.kind;
  const std::uint32_t count = options.count;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Watchdog watchdog;
  watchdog.Begin(kind.name, options.seed, options.first);
  std::unique_ptr<Target> target;
  RunStep([&] { target = kind.create(); });

  std::uint32_t accepted = 0;
  for (std::uint32_t done = 0; done < count;) {
    const std::uint32_t index = options.first + done++;
    watchdog.Begin(kind.name, options.seed, index);
    RunStep([&] {
      Random random(options.seed, index);
      accepted += target->Feed(random);
      if (done % kInputsPerHealthCheck == 0 || done == count) {
        target->CheckHealth();
      }
    });
  }
  target.reset();
  std::printf("%-9s%7u inputs:%7u accepted,%7u refused, in %.0f s\n", kind.name, count, accepted,
              count - accepted, std::chrono::duration<double>(Clock::now() - start).count());
  std::fflush(stdout);
}

// Side by side, each kind in a process of its own, so that a crash has only one input to blame.
bool RunAllKinds(const Options& options) {
  std::vector<std::intptr_t> processes;
  std::uint64_t shares = 0;
  std::uint32_t given = 0;
  for (const Kind& kind : kKinds) {
    const std::uint32_t due = (shares += kind.share) * options.count / 1000;
    const std::wstring count = std::to_wstring(due - std::exchange(given, due));
    processes.push_back(_wspawnl(_P_NOWAIT, com::GetModulePath(com::ThisModule()), L"VarnelFuzz",
                                 count.c_str(), std::to_wstring(options.seed).c_str(),
                                 com::CStr(com::Widen(kind.name)), nullptr));
  }
  bool passed = true;
  for (std::size_t index = 0; index < processes.size(); ++index) {
    int status = 0;
    if (processes[index] == -1 || _cwait(&status, processes[index], _WAIT_CHILD) == -1 ||
        status != 0) {
      std::fprintf(stderr, "Failed: kind %s, seed %u\n", kKinds[index].name, options.seed);
      passed = false;
    }
  }
  return passed;
}

}  // namespace
}  // namespace testbed

extern "C" int wmain(int count, wchar_t** arguments) {
  testbed::Options options;
  if (!com::Attempt([&] { options = testbed::ReadOptions({arguments + 1, arguments + count}); })) {
    std::fputs(testbed::kUsage, stderr);
    return 2;
  }
  if (!options.kind) {
    return testbed::RunAllKinds(options) ? 0 : 1;
  }
  const com::Apartment apartment;
  testbed::RunOneKind(options);
  return 0;
}
