// The DTM information document on one DOM document.
#pragma once

#include "fendral/Documents/DTMInformationDocument.h"
#include "fendral/Interfaces/DTMStatus.h"

class CTemplateLoader;

// The class declares no destructor of its own, so destroying an object drops its document but
// leaves the DTM behind context_ alone.
class CDTMInformationDocumentImpl final : public CDTMInformationDocument {
 public:
  // The DTM, which tells the frame's FDT version.
  void SetContext(IDTMStatus* context) { context_ = context; }

  void LoadTemplate(const _bstr_t& text) override;
  void LoadTemplateFromFile(const _bstr_t& path) override;
  xml::Document GetDocument() const override { return document_; }
  _bstr_t GetXML() const override;

  void SetFdtVersion(int major, int minor, int release, int build) override;
  void GetFdtVersion(int& major, int& minor, int& release, int& build) const override;
  void SetVersionInformation(const _bstr_t& name, const _bstr_t& vendor, const _bstr_t& version,
                             const _bstr_t& date) override;
  void AddSchemaPath(const _bstr_t& busCategory, const _bstr_t& path) override;

  void AddDeviceType(const CDeviceType* deviceType) override;
  int GetDeviceTypeCount() const override;
  bool GetDeviceType(int index, CDeviceType& deviceType) const override;
  bool HasDeviceType(const CDeviceType& deviceType) const override;

 private:
  static CTemplateLoader Templates();
  bool FrameSpeaksFdt121() const;

  // Nothing is set at construction, so GetDocument answers a null document until one has been
  // loaded.
  xml::Document document_;
  // A plain pointer that is not released here, so the DTM must outlive this object. It stays null
  // until SetContext is called, and code that reads the FDT version through it has to allow for
  // that.
  IDTMStatus* context_ = nullptr;
};
