// Builds the validator that the Validator child of a control element or of a ControlData describes.
#pragma once

#include <memory>
#include <mutex>

#include "StelmarGUI/Interfaces/TextResource.h"
#include "StelmarGUI/Interfaces/Validator.h"
#include "platform/com/Xml.h"

class CValidatorFactory {
 public:
  // The source of messages for validators that are given none of their own; null is ignored. The
  // factory outlives every view, so it and its validators only watch the resource.
  void SetTextResource(const std::shared_ptr<ITextResource>& texts);

  // Null when the node describes no validator or a faulty one. A control passes the texts of its
  // own view, which outlive it and are in the language of its DTM.
  std::unique_ptr<IValidator> CreateValidator(IXMLDOMNode* node,
                                              ITextResource* ownTexts = nullptr) const;

 private:
  std::weak_ptr<ITextResource> WatchTexts() const;

  // Views may be bound on several threads.
  mutable std::mutex mutex_;
  std::weak_ptr<ITextResource> texts_;
};

// The one factory of the process.
CValidatorFactory& GetValidatorFactory();
