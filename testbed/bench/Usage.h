// What the process holds. Wine answers 0 to GetGuiResources and GetProcessHandleCount, so
// everything is counted one by one.
#pragma once

#include <cstdint>

namespace testbed {

// The bytes of the heap blocks in use, and of the committed private memory outside the heaps.
std::int64_t MeasureMemory();

struct Usage {
  std::int64_t memory;
  int threads;
  int windows;
  int gdiObjects;
  int handles;
};

Usage MeasureUsage();

// Takes some of everything on purpose, and raises std::runtime_error unless all of it shows.
void CheckUsageGauges();

}  // namespace testbed
