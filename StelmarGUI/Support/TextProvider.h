// The texts of the user interface: the DTM's translation where it has one, otherwise English.
#pragma once

#include "StelmarGUI/Interfaces/TextResource.h"
#include "platform/com/Ptr.h"
#include "platform/idl/OptionalServices.h"
#include "platform/idl/Satellite.h"

class CTextProvider final : public ITextResource {
 public:
  // The text interface is preferred to the services. Null lets go of the DTM.
  void SetTextInterface(IDTMInformationServices* texts) { textInterface_ = texts; }
  void SetDtmServices(IDTMBaseServices* services) { services_ = services; }

  // A text that nobody has comes back as "##" and its key.
  _bstr_t GetTextByKey(const _bstr_t& key) const override;
  _bstr_t GetTextById(TextId id) const override;

  // For texts that come from the DTM: without a translation the key stands for itself.
  _bstr_t Translate(const _bstr_t& key) const;
  // Answers whether the DTM has a translation.
  bool TryTranslate(const _bstr_t& key, _bstr_t& answer) const;

 private:
  com::Ptr<IDTMInformationServices> textInterface_;
  com::Ptr<IDTMBaseServices> services_;
};
