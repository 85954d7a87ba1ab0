#include "fendral/Documents/UserInfo.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

void CUserInfo::LoadFromXML(const _bstr_t& text) {
  RunWithContext("CUserInfo::LoadFromXML", [&] {
    document_ = LoadValidatedXml(text, FdtNamespaces());
    GetXmlLoader()->CheckNamespace(document_, L"x-schema:FDTUserInformationSchema.xml");
  });
}

UserLevel CUserInfo::GetUserLevel() const {
  return document_ ? StringToUserLevel(CXMLUtilities::GetNodeValue(document_, L"//@userLevel"))
                   : UserLevel::Observer;
}
