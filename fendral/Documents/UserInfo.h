// Who is working with the DTM, as the frame has told it.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "platform/com/Xml.h"

class CUserInfo {
 public:
  // Raises InvalidXmlFormat for anything but a user-information document, and keeps the level then.
  void LoadFromXML(const _bstr_t& text);
  // An observer, unless a document names a higher level.
  UserLevel GetUserLevel() const;

 private:
  xml::Document document_;
};
