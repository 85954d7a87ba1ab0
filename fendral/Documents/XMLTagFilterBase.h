// A tag filter reduces the DTM's outgoing documents to what the frame's FDT version knows. It logs
// every change and never throws: after a failure the text stays as it was given.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "fendral/Interfaces/DTMStatus.h"
#include "platform/com/Xml.h"

class CXMLTagFilterBase {
 public:
  virtual void FilterParameterDocument(_bstr_t& text) = 0;
  virtual void FilterInformationDocument(_bstr_t& text) = 0;
  virtual void FilterFunctionsDocument(_bstr_t& text) = 0;

 protected:
  // The owner's device tag is the source of the log entries.
  explicit CXMLTagFilterBase(IDTMStatus* owner) : owner_(owner) {}
  ~CXMLTagFilterBase() = default;

  IDTMStatus* GetOwner() const { return owner_; }

  void RemoveXMLAttribute(const xml::Node& element, const _bstr_t& name, const wchar_t* document,
                          LogLevel level) const noexcept;
  void RemoveXMLElement(const xml::Node& node, const wchar_t* document,
                        LogLevel level) const noexcept;
  void ReplaceXMLElement(const xml::Node& oldNode, const xml::Node& newNode,
                         const wchar_t* document, LogLevel level) const noexcept;

 private:
  IDTMStatus* const owner_;
};
