// Named values that are saved with the data set; the channels keep their properties here. For the
// frame's thread only.
#pragma once

#include <map>

#include "fendral/DataSet/StreamWrapper.h"
#include "platform/com/Text.h"

class IRepository {
 public:
  virtual ~IRepository() = default;

  // Modifies the repository even when the value stays the same. Raises InvalidArgument for a text
  // so long that the saved data set could not be loaded again.
  virtual void SetValue(const _bstr_t& key, const _variant_t& value) = 0;
  // Raises std::runtime_error for an unknown key.
  virtual _variant_t GetValue(const _bstr_t& key) const = 0;

  virtual void Save(CStreamWrapper& stream) const = 0;
  // Entries that the stream does not hold stay.
  virtual void Load(CStreamWrapper& stream) = 0;
  virtual bool IsModified() const = 0;
  virtual void ResetModified() = 0;
};

class CRepository final : public IRepository {
 public:
  void SetValue(const _bstr_t& key, const _variant_t& value) override;
  _variant_t GetValue(const _bstr_t& key) const override;

  void Save(CStreamWrapper& stream) const override;
  void Load(CStreamWrapper& stream) override;
  bool IsModified() const override { return modified_; }
  void ResetModified() override { modified_ = false; }

 private:
  std::map<_bstr_t, _variant_t, com::TextLess> entries_;
  bool modified_ = true;
};
