/*
 * Measures what the process holds: memory, threads, windows, GDI objects and kernel handles.
 * Memory is the sum of the bytes in use on the heaps and the committed private memory outside
 * them, which takes a list of reservations from which each heap walk strikes its own.
 * CheckUsageGauges allocates one of each kind to prove that the counts respond, and should run
 * before figures are relied on.
 */
#include "testbed/bench/Usage.h"

#include <windows.h>

#include <tlhelp32.h>

#include <future>
#include <stdexcept>
#include <vector>

#include "platform/com/Scoped.h"

namespace testbed {
namespace {

// The committed private memory of one reservation of address space.
struct Reservation {
  const void* base;
  std::int64_t committed;
};

// In the order of their addresses.
std::vector<Reservation> ListReservations() {
  // The list lies on the heap itself, so it always has the same size.
  constexpr std::size_t kCapacity = 4096;
  std::vector<Reservation> reservations;
  reservations.reserve(kCapacity);
  MEMORY_BASIC_INFORMATION region;
  // VirtualQuery gives 0 beyond the last address it can describe, which ends the loop.
  for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region);
       address += region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
      // Regions come in ascending order, so those of one reservation follow each other and
      // comparing with the last entry is enough. Mapped files and program images are not private
      // and are left out.
      if (reservations.empty() || reservations.back().base != region.AllocationBase) {
        reservations.push_back({region.AllocationBase, 0});
      }
      reservations.back().committed += region.RegionSize;
    }
  }
  return reservations;
}

// Answers the bytes in use, and strikes the heap's memory from the reservations. Nothing may be
// allocated during the walk.
std::int64_t WalkHeap(HANDLE heap, std::vector<Reservation>& reservations) {
  std::int64_t used = 0;
  HeapLock(heap);
  const com::ScopeExit unlock([&] { HeapUnlock(heap); });
  for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
    // Only blocks in use count. Free space that the heap keeps for later is left out, so memory
    // that was freed does not look like growth.
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
      used += entry.cbData;
    }
    // Finds the last reservation that starts at or below the entry. With bases 0x10000 and
    // 0x50000, an entry at 0x12000 finds 0x50000 as the first base above it, and the one before is
    // struck. Otherwise heap memory would be counted twice.
    const auto next = std::ranges::upper_bound(reservations, entry.lpData, {}, &Reservation::base);
    if (next != reservations.begin()) {
      std::prev(next)->committed = 0;
    }
  }
  return used;
}

std::vector<DWORD> ListThreads() {
  std::vector<DWORD> threads;
  const com::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  // Thread32First fails unless the size is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL found = Thread32First(snapshot.get(), &entry); found;
       found = Thread32Next(snapshot.get(), &entry)) {
    // A thread snapshot covers the whole system, whatever process ID is passed, so other
    // processes' threads are filtered out here.
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) {
      threads.push_back(entry.th32ThreadID);
    }
  }
  return threads;
}

int CountWindowsBelow(HWND parent) {
  int count = 0;
  // Passing the previous window moves on to its next sibling, and null starts with the first.
  // Windows of another process are skipped together with all that lies below them.
  for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
      count += 1 + CountWindowsBelow(window);
    }
  }
  return count;
}

// Tries every handle value up to 0xFFFF.
int CountValid(std::uintptr_t step, auto isValid) {
  int count = 0;
  // Starts at the step itself, so null is never tried. A step of 4 tries 4, 8 and so on up to
  // 0xFFFC.
  for (std::uintptr_t value = step; value <= 0xFFFF; value += step) {
    count += isValid(reinterpret_cast<HANDLE>(value)) ? 1 : 0;
  }
  return count;
}

int CountGdiObjects() {
  // Wine takes the low word of a GDI handle for the whole.
  const int count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  return count ? count : CountValid(1, GetObjectType);
}

int CountHandles() {
  DWORD flags;
  // Kernel handles are multiples of four, so the values between need no test.
  return CountValid(4, [&](HANDLE handle) { return GetHandleInformation(handle, &flags); });
}

}  // namespace

std::int64_t MeasureMemory() {
  std::vector<Reservation> reservations = ListReservations();
  HANDLE heaps[256];
  const std::size_t heapCount = GetProcessHeaps(std::size(heaps), heaps);
  std::int64_t total = 0;
  for (const HANDLE heap : std::span(heaps, std::min(heapCount, std::size(heaps)))) {
    total += WalkHeap(heap, reservations);
  }
  // Runs after every heap has been walked; what is left belongs to no heap, such as pages from
  // VirtualAlloc and thread stacks.
  for (const Reservation& reservation : reservations) {
    total += reservation.committed;
  }
  return total;
}

Usage MeasureUsage() {
  Usage usage;
  usage.threads = static_cast<int>(ListThreads().size());
  // Message-only windows are not found below the desktop, so they need a search of their own.
  usage.windows = CountWindowsBelow(nullptr) + CountWindowsBelow(HWND_MESSAGE);
  usage.gdiObjects = CountGdiObjects();
  usage.handles = CountHandles();
  usage.memory = MeasureMemory();
  return usage;
}

void CheckUsageGauges() {
  constexpr std::int64_t kBlock = 100;
  constexpr std::int64_t kPages = 0x10000;
  const Usage before = MeasureUsage();
  const com::Unique<void*, CoTaskMemFree> block(CoTaskMemAlloc(kBlock));
  void* const pages = VirtualAlloc(nullptr, kPages, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  const com::ScopeExit release([&] { VirtualFree(pages, 0, MEM_RELEASE); });
  // Memory is judged before the window, brush and event exist, so that their allocations cannot
  // stand in for the block and the pages. The growth must be at least 100 + 65,536 bytes.
  const bool seesMemory = MeasureMemory() - before.memory >= kBlock + kPages;

  const com::Unique<HWND, DestroyWindow> window(
      CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  const com::Unique<HBRUSH, DeleteObject> brush(CreateSolidBrush(RGB(1, 2, 3)));
  const com::UniqueHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  // Measured on a new thread, which is itself the extra thread that the count has to show. The
  // window, brush and event are still held meanwhile.
  const Usage after = std::async(std::launch::async, MeasureUsage).get();
  if (!seesMemory || after.threads <= before.threads || after.windows <= before.windows ||
      after.gdiObjects <= before.gdiObjects || after.handles <= before.handles) {
    throw std::runtime_error("A deliberate leak does not show on this system");
  }
}

}  // namespace testbed
