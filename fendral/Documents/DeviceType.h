// One fdt:DtmDeviceType element, in a document of its own or inside another. Whatever reads or
// changes the element raises NotInitialized while there is none.
#pragma once

#include <cstdint>

#include "fendral/Base/Enumerations.h"
#include "fendral/Base/Location.h"
#include "fendral/Documents/Persistence.h"
#include "fendral/Interfaces/DTMStatus.h"
#include "fendral/Xml/XMLUtilities.h"

// A manual or a help page that a device type refers to.
struct DtmDocument {
  enum class Kind { File, Url, Program };

  Kind kind = Kind::File;
  _bstr_t label;
  _bstr_t target;
  // Of a program only.
  _bstr_t parameters;
};

class CDeviceType final : public IPersistence {
 public:
  CDeviceType() = default;
  // The owner, which may be null, tells the frame's FDT version.
  CDeviceType(const _bstr_t& text, IDTMStatus* owner);

  // Takes the first device type in the text. A failure leaves the object as it was.
  void LoadFromXML(const _bstr_t& text) override;
  _bstr_t WriteToXML() const override;
  bool IsModified() const override { return modified_; }
  void ResetModified() override { modified_ = false; }

  bool HasNode() const { return node_ != nullptr; }
  // Works on the element in place from now on.
  void Attach(const xml::Document& document, const xml::Node& node, IDTMStatus* owner);
  // A detached copy of the element.
  xml::Node GetNode() const;
  // Afterwards both objects work on the same element.
  void CopyTo(CDeviceType& target) const { target.Assign(*this); }
  void Assign(const CDeviceType& source) { *this = source; }
  bool IsEqual(const CDeviceType& other) const;

  // An absent text is empty, but the name and the numbers must be there.
  _bstr_t GetVerInfo_Name() const;
  _bstr_t GetVerInfo_Vendor() const;
  _bstr_t GetVerInfo_Version() const;
  // As it is written, or formatted as the user's short date.
  _bstr_t GetVerInfo_Date(bool format) const;
  _bstr_t GetDeviceTypeInformation() const;
  _bstr_t GetDeviceTypeInformationPath() const;
  _bstr_t GetSubDeviceType() const;
  _bstr_t GetDtmDevTypeID() const;
  std::uint32_t GetDtmDevTypeIDVersion() const;
  std::uint32_t GetManufacturerId() const;
  std::uint32_t GetDeviceTypeId() const;

  // These four log a failing lookup and answer nothing.
  _bstr_t GetDeviceIconPath(DeviceGraphicState state) const;
  _bstr_t GetDeviceBitmapPath(DeviceGraphicState state) const;
  // The language 0 stands for any.
  bool GetDtmDocument(DocumentKind classification, long languageId, DtmDocument& document) const;
  _bstr_t GetCurrentDataSetFormat() const;

  bool HasProtocol(const _bstr_t& protocolId) const;
  // Both answer a protocols document, or raise NoProtocols.
  _bstr_t ExtractSupportedProtocols() const;
  // A bus category that names no communication type becomes a required one, also in the element.
  _bstr_t ExtractRequiredProtocols();

  void SetSubDeviceType(const _bstr_t& subDeviceType);
  void SetDeviceTypeId(std::uint32_t id);
  // These four log a failing write and go on.
  void SetDeviceTypeInformationFromFile(const _bstr_t& path);
  void SetDeviceTypeInformationFromString(const _bstr_t& information);
  void SetDtmDevTypeID(const _bstr_t& id);
  void SetDtmDevTypeIDVersion(long version);

  // The builders keep the children in the order of the FDT schema.
  void SetVersionInfo(const _bstr_t& name, const _bstr_t& vendor, const _bstr_t& version,
                      const _bstr_t& date);
  void AddDeviceIcon(DeviceGraphicState state, const _bstr_t& path);
  void AddDeviceBitmap(DeviceGraphicState state, const _bstr_t& path);
  void AddDtmDocument(DocumentKind classification, long languageId, const DtmDocument& document);
  void AddBusCategory(const _bstr_t& protocolId, const _bstr_t& name,
                      CommunicationType communication);
  void AddCurrentDataSetFormat(const _bstr_t& dataSetId, const _bstr_t& description);
  // Needs the current format to be there already.
  void AddSupportedDataSetFormat(const _bstr_t& dataSetId, LevelOfSupport level,
                                 const _bstr_t& description);

 private:
  const xml::Node& RequireNode(const Location& method) const;
  _bstr_t Read(const Location& method, const wchar_t* query,
               CXMLUtilities::Presence presence = CXMLUtilities::kOptional) const;
  void Write(const wchar_t* attribute, const _bstr_t& value);
  void WriteOrLog(const Location& method, const wchar_t* attribute, const _bstr_t& value);
  void InsertInSchemaOrder(const xml::Node& child);
  xml::Node FindOrAddChild(const Location& method, const wchar_t* axis, const wchar_t* name);
  xml::Node CreateElement(const wchar_t* name) const;
  xml::Node CreateDocumentLink(const DtmDocument& document) const;
  void AddCommunicationType(const xml::Node& busCategory, CommunicationType type);

  xml::Node node_;
  xml::Document document_;
  bool modified_ = true;
  IDTMStatus* owner_ = nullptr;
};
