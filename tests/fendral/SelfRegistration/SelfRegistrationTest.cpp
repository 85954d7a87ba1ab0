// This takes the satellite library out of the registry, so nothing else may run meanwhile.
#include "fendral/Core/DTMBaseImpl.h"
#include "platform/com/Paths.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"

namespace {

HRESULT CallSatellite(const char* entry) {
  const com::UniqueLibrary library(LoadLibraryW(L"PentrixSatellite_01.dll"));
  return reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
      com::Require(GetProcAddress(library.get(), entry)))();
}

TEST(SelfRegistrationTest, RegistersTheSatelliteThatLiesBesideTheModule) {
  const LogCapture log;
  FakeCallback hooks;
  const com::ScopeExit restore([] { CallSatellite("DllRegisterServer"); });
  ASSERT_EQ(CallSatellite("DllUnregisterServer"), S_OK);

  CDTMBaseImpl elsewhere;
  const CBaseException error =
      ThrownBy([&] { elsewhere.Initialize(&hooks, GetModuleHandleW(L"kernel32.dll"), nullptr); });
  EXPECT_EQ(error.GetErrorCode(), ErrorCode::CreateComObjectFailed);
  EXPECT_TEXT(error.GetMessage(), L"CChannelDictionary");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CDTMBaseImpl::SelfRegistration"));
  EXPECT_EQ(CDTMBaseImpl::GetLiveInstanceCount(), 0u);

  CDTMBaseImpl beside;
  beside.Initialize(&hooks, com::ThisModule(), nullptr);
  EXPECT_TRUE(beside.GetChannelDictionary());
}

}  // namespace
