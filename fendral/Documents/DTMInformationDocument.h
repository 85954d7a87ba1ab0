// The document in which a DTM tells the frame its version and the device types that it handles. A
// device loads a template into it and fills that.
#pragma once

#include "fendral/Documents/DeviceType.h"
#include "platform/com/Xml.h"

class CDTMInformationDocument {
 public:
  virtual ~CDTMInformationDocument() = default;

  // Both put the current language's texts in the place of attribute values of the form {key}.
  virtual void LoadTemplate(const _bstr_t& text) = 0;
  virtual void LoadTemplateFromFile(const _bstr_t& path) = 0;
  // Null before a template is loaded.
  virtual xml::Document GetDocument() const = 0;
  virtual _bstr_t GetXML() const = 0;

  // An FDT 1.2 frame knows no release and build: they are not written, and read as 0.
  virtual void SetFdtVersion(int major, int minor, int release, int build) = 0;
  virtual void GetFdtVersion(int& major, int& minor, int& release, int& build) const = 0;
  virtual void SetVersionInformation(const _bstr_t& name, const _bstr_t& vendor,
                                     const _bstr_t& version, const _bstr_t& date) = 0;
  virtual void AddSchemaPath(const _bstr_t& busCategory, const _bstr_t& path) = 0;

  // Lists a copy; does nothing for null.
  virtual void AddDeviceType(const CDeviceType* deviceType) = 0;
  virtual int GetDeviceTypeCount() const = 0;
  // Attaches the object to a listed element, so that its changes go into this document.
  virtual bool GetDeviceType(int index, CDeviceType& deviceType) const = 0;
  // Device types are the same when their ids and names are.
  virtual bool HasDeviceType(const CDeviceType& deviceType) const = 0;
};
