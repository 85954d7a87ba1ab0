#include "fendral/Documents/UserInfo.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/Expectations.h"

namespace {

TEST(UserInfo, TakesTheLevelFromAUserInformationDocument) {
  CUserInfo user;
  EXPECT_EQ(user.GetUserLevel(), UserLevel::Observer);
  user.LoadFromXML(FdtDocument(L"FDTUserInformation", L"><User userLevel='maintenance'/>"));
  EXPECT_ERROR(user.LoadFromXML(L"no XML"), ErrorCode::InvalidXmlFormat);
  EXPECT_EQ(user.GetUserLevel(), UserLevel::Maintenance);

  user.LoadFromXML(FdtDocument(L"FDTUserInformation", L"><User/>"));
  EXPECT_EQ(user.GetUserLevel(), UserLevel::Observer);
  EXPECT_ERROR(user.LoadFromXML(FdtDocument(L"Other", L">")), ErrorCode::InvalidXmlFormat);
}

}  // namespace
