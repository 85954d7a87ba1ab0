// The tag filter for FDT 1.2 frames. It removes or rewrites what only FDT 1.2.1 defines.
#pragma once

#include <span>
#include <utility>

#include "fendral/Documents/XMLTagFilter_1_2_1.h"

// Works as one link of a chain: it reduces the text in place and then passes it to next_. The
// owner is held as a plain pointer, here and in next_, so it must outlive the filter.
class CXMLTagFilter_1_2 final : public CXMLTagFilterBase {
 public:
  explicit CXMLTagFilter_1_2(IDTMStatus* owner) : CXMLTagFilterBase(owner), next_(owner) {}

  void FilterParameterDocument(_bstr_t& text) override;
  void FilterInformationDocument(_bstr_t& text) override;
  void FilterFunctionsDocument(_bstr_t& text) override;

 private:
  // The old and the new name of an attribute.
  using Renaming = std::pair<const wchar_t*, const wchar_t*>;

  // Accepts a null node, unlike a query result that must be tested first.
  void FilterDeviceType(const xml::Node& deviceType) const;
  void FilterDeviceIcons(const xml::Node& deviceType) const;
  void FilterBusInformation(const xml::Node& document) const;
  void ConvertStandardFunctions(const xml::Node& document, const wchar_t* query,
                                const wchar_t* newName, std::span<const Renaming> renamings) const;

  void RemoveAll(const xml::Node& context, const wchar_t* query, const wchar_t* document) const;
  void RemoveFirst(const xml::Node& context, const wchar_t* query, const wchar_t* document) const;
  // Always logs under the parameter document's name, so it suits that document only.
  void KeepOnlyFirst(const xml::Node& context, const wchar_t* query) const;

  // Held by value and built with the same owner, so both log under one device tag.
  CXMLTagFilter_1_2_1 next_;
};
