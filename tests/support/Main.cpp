// Every test runs in a single-threaded apartment, as a frame application does.
#include <windows.h>

#include <gtest/gtest.h>
#include <ole2.h>

extern "C" int wmain(int count, wchar_t** arguments) {
  testing::InitGoogleTest(&count, arguments);
  if (FAILED(OleInitialize(nullptr))) {
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
