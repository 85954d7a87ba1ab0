#include "fendral/Documents/UserInfo.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/Expectations.h"

namespace {

TEST(UserInfo, TakesTheLevelFromAUserInformationDocument) {
  CUserInfo user;
  EXPECT_EQ(user.GetUserLevel(), UserLevel::Observer);
  user.LoadFromXML(FdtDocument(L"FDTUserInformation", L"><User userLevel='maintenance'/>"));
  for (const _bstr_t& refused :
       {_bstr_t(L"no XML"), FdtDocument(L"Other", L"><User userLevel='planningEngineer'/>")}) {
    EXPECT_ERROR(user.LoadFromXML(refused), ErrorCode::InvalidXmlFormat);
    EXPECT_EQ(user.GetUserLevel(), UserLevel::Maintenance);
  }

  user.LoadFromXML(FdtDocument(L"FDTUserInformation", L"><User/>"));
  EXPECT_EQ(user.GetUserLevel(), UserLevel::Observer);
}

}  // namespace
