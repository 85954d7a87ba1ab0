/*
 * Keeps the last accepted user document and queries it for the level on demand, with Observer
 * until there is one.
 */
#include "fendral/Documents/UserInfo.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

void CUserInfo::LoadFromXML(const _bstr_t& text) {
  RunWithContext("CUserInfo::LoadFromXML", [&] {
    const xml::Document document = LoadValidatedXml(text, FdtNamespaces());
    GetXmlLoader()->CheckNamespace(document, L"x-schema:FDTUserInformationSchema.xml");
    // Assigned last, so a text that fails either check leaves the earlier document in use.
    document_ = document;
  });
}

UserLevel CUserInfo::GetUserLevel() const {
  return document_ ? StringToUserLevel(CXMLUtilities::GetNodeValue(document_, L"//@userLevel"))
                   : UserLevel::Observer;
}
