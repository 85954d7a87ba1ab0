// One child DTM's connection on a channel: its communication reference and the way to its callback.
// The threads that work on a connection share it.
#pragma once

#include <atomic>
#include <map>
#include <memory>

#include "fendral/Threading/GIT.h"
#include "platform/com/Text.h"
#include "platform/idl/Fdt.h"

class IOptimizable {
 public:
  virtual ~IOptimizable() = default;

  // Keeps the child's proxy for the calling thread, which must also be the one to release it.
  virtual void Optimize() = 0;
  virtual void ReleaseOptimization() = 0;
};

class IConnection : public IOptimizable {
 public:
  // The callback for the calling thread, or null.
  virtual com::Ptr<IFdtCommunicationEvents> GetCallback() = 0;
  virtual _bstr_t GetId() const = 0;

  // A closing connection has had its disconnect executed, and stays listed until that is answered.
  virtual void SetClosing() = 0;
  virtual bool IsClosing() const = 0;

  // Not synchronised. A name that is not set gives the empty text.
  virtual void SetProperty(const _bstr_t& name, const _bstr_t& value) = 0;
  virtual _bstr_t GetProperty(const _bstr_t& name) const = 0;
};

using ConnectionPtr = std::shared_ptr<IConnection>;

class CConnection final : public IConnection {
 public:
  // Parks the callback, on the child's thread, and makes a new communication reference.
  void Initialize(IFdtCommunicationEvents* callback);

  com::Ptr<IFdtCommunicationEvents> GetCallback() override;
  _bstr_t GetId() const override { return id_; }
  void SetClosing() override { closing_ = true; }
  bool IsClosing() const override { return closing_; }
  void SetProperty(const _bstr_t& name, const _bstr_t& value) override;
  _bstr_t GetProperty(const _bstr_t& name) const override;
  void Optimize() override;
  void ReleaseOptimization() override;

 private:
  ParkedInterface<IFdtCommunicationEvents> callback_;
  _bstr_t id_;
  std::map<_bstr_t, _bstr_t, com::TextLess> properties_;
  com::Ptr<IFdtCommunicationEvents> keptCallback_;
  std::atomic<DWORD> keepingThread_ = 0;
  std::atomic<bool> closing_ = false;
};
