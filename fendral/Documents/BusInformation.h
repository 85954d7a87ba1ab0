// The bus address of one child DTM, which FDT carries in the BusInformation element of the child's
// parameter document. A class for each protocol says how that element looks.
#pragma once

#include <memory>
#include <vector>

#include "fendral/Base/Location.h"
#include "fendral/Documents/Persistence.h"
#include "platform/com/Xml.h"

class CBusInformation : public IPersistence {
 public:
  void LoadFromXML(const _bstr_t& text) final { ReadFromXML(text); }
  _bstr_t WriteToXML() const final { return GetXML(); }
  bool IsModified() const final { return modified_; }
  void ResetModified() final { modified_ = false; }

  // Both read any document. One without bus information leaves the address empty. The object is
  // modified after the first, and not after the second.
  void Parse(const _bstr_t& text);
  void ReadFromXML(const _bstr_t& text);

  // The BusInformation element, as text and as a detached node.
  _bstr_t GetXML() const;
  xml::Node GetNode() const;

  // Whether the addresses are written alike. Access rights do not count.
  bool Compare(const CBusInformation& other) const noexcept;
  virtual std::unique_ptr<CBusInformation> Clone() const = 0;

 protected:
  struct Protocol {
    // The child of BusInformation.
    const wchar_t* element;
    // Its mandatory attributes, of which the first is a decimal number.
    std::vector<const wchar_t*> addressAttributes;
    // Selects something in a document that must hold an address.
    const wchar_t* presenceQuery;
    // What errors name as their location.
    Location parse;
    Location getNode;
  };

  explicit CBusInformation(const Protocol& protocol);
  // A copy counts as modified.
  CBusInformation(const CBusInformation& source);

 private:
  void ReadAttributes(const xml::Document& document);

  const Protocol& protocol_;
  // A value for each address attribute.
  std::vector<_bstr_t> address_;
  _bstr_t readAccess_;
  _bstr_t writeAccess_;
  bool modified_ = true;
};

// Null for a protocol that has no class.
std::unique_ptr<CBusInformation> CreateBusInformation(const _bstr_t& protocolId);
