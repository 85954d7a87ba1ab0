// What the requests on an existing connection have in common. They go unanswered when the
// connection closes first.
#pragma once

#include "fendral/Jobs/CommonJobBase.h"

class CConnectionJobBase : public CCommonJobBase {
 public:
  bool IsAffectedBy(const _bstr_t& reference) const override;

 protected:
  using CCommonJobBase::CCommonJobBase;

  // Ends with SetResult, or throws.
  virtual void DoExecute(IConnection& connection) = 0;
  void SetResult(const _bstr_t& answer);

  // As the request gave it.
  const _bstr_t& GetCommunicationReference() const { return reference_; }
  const _bstr_t& GetInvokeId() const { return invokeId_; }
  const _bstr_t& GetAnswer() const { return answer_; }

  // Raises InvalidArgument for an empty text, and InvalidCommunicationReference.
  void Accept(const Location& method, const _bstr_t& invokeId, const _bstr_t& reference);
  // Null once the connection has closed.
  ConnectionPtr FindConnection() const;
  void ExecuteOn(const Location& method, IConnection& connection);

 private:
  _bstr_t invokeId_;
  _bstr_t reference_;
  _bstr_t answer_;
};
