// An FDT parameter document: the DTM's own, or one that came from the frame or from a child DTM.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "fendral/Documents/BusInformation.h"
#include "platform/com/Xml.h"

class CDTMParameterDocument {
 public:
  virtual ~CDTMParameterDocument() = default;

  // In the DTM's own document, both put the current language's texts in the place of attribute
  // values of the form {key}.
  virtual void LoadTemplate(const _bstr_t& text) = 0;
  virtual void LoadTemplateFromFile(const _bstr_t& path) = 0;
  // Null and empty before a template is loaded.
  virtual xml::Document GetDocument() const = 0;
  virtual _bstr_t GetXML() const = 0;
  // The text after the document has been filled from its DTM, if it has one.
  virtual _bstr_t GetParameters() = 0;

  // The tag and the state are written only where the template has their attributes.
  virtual void SetTag(const _bstr_t& tag) = 0;
  virtual _bstr_t GetTag() const = 0;
  virtual void SetDataSetState(DataSetState state) = 0;
  virtual DataSetState GetDataSetState() const = 0;
  virtual void SetModifiedInDevice(bool modified) = 0;
  virtual bool GetModifiedInDevice() const = 0;
  virtual bool HasExportedVariables() const = 0;

  virtual void SetBusInformation(const CBusInformation& information) = 0;
  // Lets the object read its values out of this document.
  virtual void WriteTo(CBusInformation& information) const = 0;
};
