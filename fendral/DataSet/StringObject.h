// A text value of the data set. Any thread may read it while the frame's thread replaces it.
#pragma once

#include "fendral/Documents/Persistence.h"
#include "fendral/Threading/AutoLock.h"

class CStringObject final : public IPersistence {
 public:
  // Takes the bare value, or a document that holds it in a StringObject element. Never throws.
  void LoadFromXML(const _bstr_t& text) override;
  // The bare value.
  _bstr_t WriteToXML() const override;
  bool IsModified() const override;
  void ResetModified() override;

  // The value that is there already modifies nothing.
  void SetValue(const _bstr_t& value);

 private:
  CCriticalSection lock_;
  _bstr_t value_ = L"";
  bool modified_ = true;
};
