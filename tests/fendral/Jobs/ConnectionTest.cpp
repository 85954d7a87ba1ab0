#include "fendral/Jobs/ConnectionList.h"
#include "fendral/Threading/Threads.h"
#include "testbed/ChildDtm.h"
#include "testbed/FdtTypeLibrary.h"
#include "tests/fendral/Expectations.h"

namespace {

TEST(ConnectionTest, AKeptProxyServesOnlyTheThreadThatKeptIt) {
  testbed::EnsureFdtTypeLibrary();
  const com::Ptr<IFdtCommunicationEvents> child = com::Make<testbed::ChildDtm>();
  CConnection connection;
  EXPECT_FALSE(connection.GetCallback());
  connection.Initialize(child);
  connection.Optimize();

  const Thread other = StartThread([&] {
    const com::Apartment apartment;
    const auto proxy = connection.GetCallback();
    EXPECT_TRUE(proxy && proxy.Get() != child.Get());
  });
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

TEST(ConnectionTest, TheListRefusesNull) {
  EXPECT_ERROR(CConnectionList().AddConnection(nullptr), ErrorCode::InvalidArgument);
}

}  // namespace
