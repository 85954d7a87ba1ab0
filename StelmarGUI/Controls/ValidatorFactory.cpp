#include "StelmarGUI/Controls/ValidatorFactory.h"

#include "StelmarGUI/Controls/Validators.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "StelmarGUI/Support/XmlUtilities.h"

namespace {

std::unique_ptr<IValidator> Build(IXMLDOMNode* holder, const MessageSource& messages) {
  const xml::Node element = holder ? xml::SelectNode(holder, L"./Validator") : nullptr;
  if (!element) {
    return nullptr;
  }
  const _bstr_t type = GetXmlAttribute(element, L"./@type");
  const ValidatorRule rule = {GetXmlAttribute(element, L"./@min"),
                              GetXmlAttribute(element, L"./@max"),
                              GetXmlAttribute(element, L"./@step")};
  if (type == L"numericRange_double") {
    return std::make_unique<CValidatorNumericRange_double>(rule, messages);
  }
  if (type != L"numericRange") {
    return nullptr;
  }
  if (GetXmlAttribute(holder, L"./@editFormat") == L"%b") {
    return std::make_unique<CValidatorNumericRangeBase2>(rule, messages);
  }
  if (StartsWith(GetXmlAttribute(holder, L"./@valueType"), L"EUInt")) {
    return std::make_unique<CValidatorNumericRangeUnsigned>(rule, messages);
  }
  return std::make_unique<CValidatorNumericRange>(rule, messages);
}

}  // namespace

void CValidatorFactory::SetTextResource(const std::shared_ptr<ITextResource>& texts) {
  if (texts) {
    const std::lock_guard lock(mutex_);
    texts_ = texts;
  }
}

std::unique_ptr<IValidator> CValidatorFactory::CreateValidator(IXMLDOMNode* node,
                                                               ITextResource* ownTexts) const {
  const auto messages = [ownTexts, watched = WatchTexts()](TextId id) {
    return TextOf(ownTexts ? ownTexts : watched.lock().get(), id);
  };
  std::unique_ptr<IValidator> validator;
  com::Attempt([&] { validator = Build(node, messages); });
  return validator;
}

std::weak_ptr<ITextResource> CValidatorFactory::WatchTexts() const {
  const std::lock_guard lock(mutex_);
  return texts_;
}

CValidatorFactory& GetValidatorFactory() {
  static CValidatorFactory factory;
  return factory;
}
