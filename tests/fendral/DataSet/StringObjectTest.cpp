/*
 * Checks that a string value loads from bare text or from a wrapping element, tracks changes by
 * value, and can be read on one thread while another replaces it.
 */
#include <atomic>
#include <thread>

#include "fendral/DataSet/StringObject.h"
#include "tests/support/Testing.h"

namespace {

TEST(StringObject, LoadsABareValueOrTheFirstWrappedOne) {
  // The last case holds two wrapped values. The one nested in b comes first in document order, so
  // x is the result.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"1234", L"1234"},
      {L"", L""},
      {L"a < b", L"a < b"},
      {L"<Other />", L"<Other />"},
      {L"<a><b><StringObject>x</StringObject></b><StringObject>y</StringObject></a>", L"x"},
  };
  for (const auto& [stored, value] : cases) {
    CStringObject object;
    object.LoadFromXML(stored);
    EXPECT_TEXT(object.WriteToXML(), value);
    EXPECT_FALSE(object.IsModified());
  }
}

TEST(StringObject, OnlyAnotherValueModifiesIt) {
  CStringObject object;
  EXPECT_TRUE(object.IsModified());
  object.ResetModified();
  object.SetValue(_bstr_t());
  EXPECT_FALSE(object.IsModified());
  object.SetValue(L"a");
  EXPECT_TRUE(object.IsModified());
}

TEST(StringObject, AnotherThreadReadsOnlyWholeValues) {
  // The two texts differ in length and content, so a read that mixed them would equal neither.
  constexpr const wchar_t* kValues[] = {L"10.0.0.1", L"172.16.200.200"};
  CStringObject object;
  object.SetValue(kValues[0]);
  std::atomic<bool> done = false;
  std::thread reader([&] {
    while (!done) {
      const _bstr_t value = object.WriteToXML();
      ASSERT_TRUE(value == kValues[0] || value == kValues[1]);
    }
  });
  for (int round = 0; round < 20000; ++round) {
    object.SetValue(kValues[round % 2]);
  }
  done = true;
  reader.join();
}

}  // namespace
