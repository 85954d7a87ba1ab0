// The document in which the frame hands a channel the addresses of its children.
#pragma once

#include <memory>
#include <vector>

#include "platform/com/Xml.h"

// A Device element. A change to it shows in the list's text.
class CDtmDevice {
 public:
  explicit CDtmDevice(xml::Node node) : node_(std::move(node)) {}

  const xml::Node& GetNode() const { return node_; }

 private:
  xml::Node node_;
};

class CDtmDeviceList {
 public:
  // A text that is refused leaves the list empty.
  void SetXML(const _bstr_t& text);
  // Raises NotInitialized without a document.
  _bstr_t GetXML() const;
  void Clear();

  void AddDtmDevice(std::unique_ptr<CDtmDevice> device);
  const std::vector<std::unique_ptr<CDtmDevice>>& GetDevices() const { return devices_; }

 private:
  xml::Document document_;
  std::vector<std::unique_ptr<CDtmDevice>> devices_;
};
