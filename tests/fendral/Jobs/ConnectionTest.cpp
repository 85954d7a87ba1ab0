/*
 * Checks the callback and the properties of a single CConnection, then the CConnectionList that
 * finds connections by reference. A callback fetched on another thread is a proxy of its own, and
 * the list ignores the letter case of references, whereas property names are exact.
 */
#include <algorithm>

#include "fendral/Base/StringUtilities.h"
#include "fendral/Jobs/ConnectionList.h"
#include "fendral/Threading/Threads.h"
#include "testbed/ChildDtm.h"
#include "testbed/FdtTypeLibrary.h"
#include "tests/fendral/Expectations.h"

namespace {

std::string Joined(const std::vector<_bstr_t>& ids) {
  std::string joined;
  for (const _bstr_t& id : ids) {
    joined += com::Narrow(id) + " ";
  }
  return joined;
}

TEST(ConnectionTest, AKeptProxyServesOnlyTheThreadThatKeptIt) {
  testbed::EnsureFdtTypeLibrary();
  const com::Ptr<IFdtCommunicationEvents> child = com::Make<testbed::ChildDtm>();
  CConnection connection;
  EXPECT_FALSE(connection.GetCallback());
  connection.Initialize(child);
  // Keeps the callback for this thread, so that a later GetCallback here gives the child's own
  // pointer.
  connection.Optimize();

  const Thread other = StartThread([&] {
    // Declared before the proxy, so COM stays initialized on this thread until the proxy has been
    // released.
    const com::Apartment apartment;
    const auto proxy = connection.GetCallback();
    EXPECT_TRUE(proxy && proxy.Get() != child.Get());
  });
  // The child lives in this thread's apartment, so messages must be served while the other thread
  // works with it.
  WaitWithMessageLoop(other.handle.get());
  EXPECT_EQ(connection.GetCallback().Get(), child.Get());
}

TEST(ConnectionTest, PropertyNamesAreExact) {
  CConnection connection;
  connection.SetProperty(L"name", L"old");
  connection.SetProperty(L"name", L"new");
  EXPECT_TEXT(connection.GetProperty(L"name"), L"new");
  EXPECT_TEXT(connection.GetProperty(L"Name"), L"");
}

TEST(ConnectionTest, TheListIgnoresLetterCaseAndHandsOutTheSmallestReferenceFirst) {
  using CStringUtilities::ToLower;
  testbed::EnsureFdtTypeLibrary();
  const com::Ptr<IFdtCommunicationEvents> child = com::Make<testbed::ChildDtm>();
  CConnectionList list;
  std::vector<_bstr_t> ids;
  for (int i = 0; i < 3; ++i) {
    const auto connection = std::make_shared<CConnection>();
    connection->Initialize(child);
    ids.push_back(connection->GetId());
    list.AddConnection(connection);
  }
  // The references are generated, so the expected order is worked out here by comparing them in
  // lower case.
  std::ranges::sort(ids, com::TextLess(), [](const _bstr_t& id) { return ToLower(id); });
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(Joined(list.GetConnectionIds()), Joined(ids));

  std::wstring upperCase = com::CStr(ids[1]);
  CharUpperW(upperCase.data());
  EXPECT_TRUE(list.Contains(upperCase.c_str()));
  EXPECT_TEXT(list.FindConnection(upperCase.c_str())->GetId(), ids[1]);
  EXPECT_EQ(list.Count(), 3u);

  // An empty reference takes out the smallest one, and on an empty list it gives null.
  EXPECT_TEXT(list.RemoveConnection({})->GetId(), ids[0]);
  CConnectionList other;
  list.MoveAllTo(other);
  EXPECT_EQ(Joined(other.GetConnectionIds()), Joined({ids[1], ids[2]}));
  EXPECT_EQ(list.RemoveConnection({}), nullptr);
  EXPECT_EQ(list.RemoveConnection(ids[1]), nullptr);
}

TEST(ConnectionTest, TheListRefusesNull) {
  EXPECT_ERROR(CConnectionList().AddConnection(nullptr), ErrorCode::InvalidArgument);
}

}  // namespace
