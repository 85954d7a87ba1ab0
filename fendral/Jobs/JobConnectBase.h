// A child's connect request. It makes the connection, and lists it once the device has agreed.
#pragma once

#include "fendral/Base/FdtVersion.h"
#include "fendral/Jobs/CommonJobBase.h"

class CJobConnectBase : public CCommonJobBase {
 public:
  void Execute() override;
  void SendResponse() override;

 protected:
  using CCommonJobBase::CCommonJobBase;

  // Runs on the child's thread. Raises InvalidArgument when either is missing.
  void InitializeBase(const _bstr_t& invokeId, IFdtCommunicationEvents* callback);

  // Ends with SetResult, or throws. With a parent version set before SetResult, a child that can
  // take it gets the connect answer of FDT 1.2.1.
  virtual void DoExecute(FdtVersion& parentVersion) = 0;
  virtual ConnectionPtr CreateConnection(IFdtCommunicationEvents* callback);
  // Inside a successful SetResult: the connection is listed, and the child has not been answered.
  virtual void OnConnectionListed() {}

  IConnection& GetConnection() const { return *connection_; }
  void SetResult(bool success, const _bstr_t& answer);

 private:
  _bstr_t invokeId_;
  ConnectionPtr connection_;
  _bstr_t answer_;
  FdtVersion parentVersion_;
};
