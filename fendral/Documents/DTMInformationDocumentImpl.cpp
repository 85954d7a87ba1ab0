/*
 * Keeps the DTM's information in one XML tree, which a template has to fill before the other
 * methods can work on it. They find their places by query and read or change the tree directly, so
 * GetXML shows each change at once and no second copy has to be kept in step. The context tells
 * which FDT version the frame speaks, and with it whether release and build are used. Most of the
 * work runs in RunWithContext under the name of the public method.
 */
#include "fendral/Documents/DTMInformationDocumentImpl.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Documents/VersionInformation.h"
#include "fendral/Xml/TemplateLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

xml::Node CreateElement(const xml::Document& document, const wchar_t* name) {
  // The root's namespace is needed because XML takes elements of the same name in different
  // namespaces for different elements.
  return xml::CreateElement(document, name, xml::GetNamespace(xml::GetRoot(document)));
}

// Gives the element that is there, or adds one, so that repeated calls of AddSchemaPath collect
// their entries under a single parent.
xml::Node FindOrAddSchemaPaths(const Location& method, const xml::Document& document) {
  constexpr wchar_t kQuery[] = L"//DtmSchemaPaths";
  if (const xml::Node existing = xml::SelectNode(document, kQuery)) {
    return existing;
  }
  // The order of the children counts: the new element goes behind the version elements named here,
  // and not simply to the end of DtmInfo.
  CXMLUtilities::InsertAfterPredecessors(xml::SelectNode(document, L"//DtmInfo"),
                                         CreateElement(document, L"DtmSchemaPaths"),
                                         {L"FDTVersion", L"fdt:VersionInformation"});
  // Looked up again, so that the caller gets the node that is really in the tree. If the insertion
  // left none there, the template does not have the expected form.
  const xml::Node added = xml::SelectNode(document, kQuery);
  if (!added) {
    throw CBaseException(method, ErrorCode::InvalidXmlFormat);
  }
  return added;
}

}  // namespace

void CDTMInformationDocumentImpl::LoadTemplate(const _bstr_t& text) {
  Templates().Load("CDTMInformationDocumentImpl::LoadTemplate", document_, text);
}

void CDTMInformationDocumentImpl::LoadTemplateFromFile(const _bstr_t& path) {
  Templates().LoadFromFile("CDTMInformationDocumentImpl::LoadTemplateFromFile", document_, path);
}

_bstr_t CDTMInformationDocumentImpl::GetXML() const {
  if (!document_) {
    throw CBaseException("CDTMInformationDocumentImpl::GetXML", ErrorCode::NotInitialized);
  }
  return xml::GetXml(document_);
}

void CDTMInformationDocumentImpl::SetFdtVersion(int major, int minor, int release, int build) {
  const auto write = [&](const wchar_t* name, int value) {
    CXMLUtilities::SetAttributeValue(document_, L"//FDTVersion", name,
                                     CConversions::to_string(value));
  };
  RunWithContext("CDTMInformationDocumentImpl::SetFdtVersion", [&] {
    write(L"major", major);
    write(L"minor", minor);
    if (FrameSpeaksFdt121()) {
      write(L"release", release);
      write(L"build", build);
    }
  });
}

void CDTMInformationDocumentImpl::GetFdtVersion(int& major, int& minor, int& release,
                                                int& build) const {
  const auto read = [&](const wchar_t* query) -> int {
    // The declared return type turns the unsigned number into an int.
    return CConversions::to_ulong(CXMLUtilities::GetNodeValue(document_, query));
  };
  RunWithContext("CDTMInformationDocumentImpl::GetFdtVersion", [&] {
    // The results are set one after the other, so an error in a later read leaves the earlier ones
    // already changed.
    major = read(L"//FDTVersion/@major");
    minor = read(L"//FDTVersion/@minor");
    // The attribute is not even looked up for an older frame, since SetFdtVersion did not write
    // it.
    release = FrameSpeaksFdt121() ? read(L"//FDTVersion/@release") : 0;
    build = FrameSpeaksFdt121() ? read(L"//FDTVersion/@build") : 0;
  });
}

void CDTMInformationDocumentImpl::SetVersionInformation(const _bstr_t& name, const _bstr_t& vendor,
                                                        const _bstr_t& version,
                                                        const _bstr_t& date) {
  RunWithContext("CDTMInformationDocumentImpl::SetVersionInformation", [&] {
    WriteVersionInformation(document_, L"//DtmInfo/fdt:VersionInformation", name, vendor, version,
                            date);
  });
}

void CDTMInformationDocumentImpl::AddSchemaPath(const _bstr_t& busCategory, const _bstr_t& path) {
  const Location method = "CDTMInformationDocumentImpl::AddSchemaPath";
  RunWithContext(method, [&] {
    const xml::Node paths = FindOrAddSchemaPaths(method, document_);
    const xml::Node entry = CreateElement(document_, L"DtmSchemaPath");
    // Each entry goes to the front: adding A and then B lists B before A. kMove puts this very
    // node into the tree, so the attributes set below reach the document.
    CXMLUtilities::AppendChild(paths, entry, CXMLUtilities::kMove, CXMLUtilities::kAsFirst);
    xml::SetAttribute(entry, L"fdt:busCategory", busCategory);
    xml::SetAttribute(entry, L"fdt:path", path);
  });
}

void CDTMInformationDocumentImpl::AddDeviceType(const CDeviceType* deviceType) {
  RunWithContext("CDTMInformationDocumentImpl::AddDeviceType", [&] {
    if (deviceType) {
      // Without kMove a copy is listed, and later changes to the caller's object do not reach it.
      // GetDeviceType gives access to the listed element.
      CXMLUtilities::AppendChildAt(document_, L"//DtmDeviceTypes", deviceType->GetNode());
    }
  });
}

int CDTMInformationDocumentImpl::GetDeviceTypeCount() const {
  return RunWithContext("CDTMInformationDocumentImpl::GetDeviceTypeCount", [&] {
    return static_cast<int>(xml::SelectNodes(document_, L"//fdt:DtmDeviceType").size());
  });
}

bool CDTMInformationDocumentImpl::GetDeviceType(int index, CDeviceType& deviceType) const {
  return RunWithContext("CDTMInformationDocumentImpl::GetDeviceType", [&] {
    const std::vector<xml::Node> listed =
        xml::SelectNodes(document_, L"//DtmDeviceTypes/fdt:DtmDeviceType");
    // Indexes start at 0. With three device types, 0 to 2 are valid, while -1 and 3 give false and
    // leave the caller's object as it was. HasDeviceType relies on that answer to stop.
    if (index < 0 || index >= std::ssize(listed)) {
      return false;
    }
    deviceType.Attach(document_, listed[index], context_);
    return true;
  });
}

bool CDTMInformationDocumentImpl::HasDeviceType(const CDeviceType& deviceType) const {
  CDeviceType listed;
  // Each turn attaches the same object to the next element. With two device types and no match,
  // index 2 gives false and ends the loop.
  for (int index = 0; GetDeviceType(index, listed); ++index) {
    if (com::Equals(listed.GetDtmDevTypeID(), deviceType.GetDtmDevTypeID()) &&
        com::Equals(listed.GetVerInfo_Name(), deviceType.GetVerInfo_Name())) {
      return true;
    }
  }
  return false;
}

CTemplateLoader CDTMInformationDocumentImpl::Templates() {
  // Both ways to load use this one setup, so a template is treated alike whether it comes as text
  // or from a file.
  return {FdtNamespaces(), CTemplateLoader::Replacing::ReleaseFirst,
          Location("CDTMInformationDocumentImpl::Translate")};
}

bool CDTMInformationDocumentImpl::FrameSpeaksFdt121() const {
  // Asked anew on each call, so a context is needed by then. Versions after 1.2.1 count as well.
  return com::Require(context_)->GetFdtVersion() >= FdtVersionNumber::Fdt121;
}
