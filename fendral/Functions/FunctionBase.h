// The plain function, whose work is done by the device's hook.
#pragma once

#include <optional>
#include <vector>

#include "fendral/Functions/Function.h"
#include "fendral/Interfaces/DTMStatus.h"

// When a function is available.
enum class OnlineMode { WithCommunication, WithoutCommunication, Always };

class CFunctionBase : public IFunction {
 public:
  explicit CFunctionBase(long id) : id_(id) {}

  void SetStateSource(IDTMStatus* status) { status_ = status; }
  void SetOnlineMode(OnlineMode mode) { onlineMode_ = mode; }
  // A label that is a key of the language is shown translated.
  void SetLabel(const _bstr_t& label) { label_ = label; }

  // Without a state source, communication counts as not set.
  bool IsCommunicationSet() const;
  bool IsCommunicationNotSet() const { return !IsCommunicationSet(); }

  long GetId() const override { return id_; }
  bool IsAvailable(ApplicationId phase) const override;
  bool IsVisible(ApplicationId) const override { return visible_; }
  bool IsChecked(ApplicationId) const override { return checked_; }
  bool IsLabelModified() const override { return label_.has_value(); }
  _bstr_t GetLabel() const override;
  bool IsNameModified() const override { return name_.has_value(); }
  _bstr_t GetName() const override;

 protected:
  std::vector<ApplicationId> allowedPhases_;  // none allows all
  bool checked_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<_bstr_t> name_;

 private:
  const long id_;
  IDTMStatus* status_ = nullptr;
  OnlineMode onlineMode_ = OnlineMode::Always;
  std::optional<_bstr_t> label_;
};
