// The parameter document on one DOM document. With an owner, every GetParameters fills it anew from
// that DTM; without one it only carries what was loaded.
#pragma once

#include "fendral/Documents/DTMParameterDocument.h"
#include "fendral/Documents/ParameterDocumentOwner.h"

class CTemplateLoader;

class CDTMParameterDocumentImpl final : public CDTMParameterDocument {
 public:
  // The owner may be null. An empty text stands for the built-in template.
  void Initialize(IParameterDocumentOwner* owner, const _bstr_t& text = {});

  void LoadTemplate(const _bstr_t& text) override;
  void LoadTemplateFromFile(const _bstr_t& path) override;
  xml::Document GetDocument() const override { return document_; }
  _bstr_t GetXML() const override;
  _bstr_t GetParameters() override;

  void SetTag(const _bstr_t& tag) override;
  _bstr_t GetTag() const override;
  void SetDataSetState(DataSetState state) override;
  DataSetState GetDataSetState() const override;
  void SetModifiedInDevice(bool modified) override;
  bool GetModifiedInDevice() const override;
  bool HasExportedVariables() const override;

  void SetBusInformation(const CBusInformation& information) override;
  void WriteTo(CBusInformation& information) const override { information.Parse(GetXML()); }

 private:
  CTemplateLoader Templates() const;
  void FillTemplate();
  void DropChannels();
  void FillTag();
  void FillStorageState();
  void FillDataSetState();
  void FillDeviceType();
  void FillChannels();
  void FillModifiedInDevice();

  xml::Document document_;
  IParameterDocumentOwner* owner_ = nullptr;
};
