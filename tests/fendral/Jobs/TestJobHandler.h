// A job handler whose device is the test. A job records "Execute(invoke id)", where the test can
// hold it up or make it throw. A connect answers its reference, and other jobs quote it as request.
#pragma once

#include "fendral/Jobs/JobConnectBase.h"
#include "fendral/Jobs/JobDisconnectBase.h"
#include "fendral/Jobs/JobHandlerBase.h"
#include "fendral/Jobs/JobScanBase.h"
#include "fendral/Jobs/JobTransactionBase.h"
#include "tests/fendral/FakeDtm.h"

// Serves as its own frame and passes itself to the base. FakeDtm comes first among the bases, so
// it exists before the handler is built and until after it is gone.
class TestJobHandler : public FakeDtm, public CJobHandlerBase {
 public:
  TestJobHandler() : CJobHandlerBase(this) {}
  // The threads must stop here, while the overrides and members below still exist. In the base's
  // destructor it would be too late.
  ~TestJobHandler() override { Shutdown(); }

  FdtVersion parentVersion;
  // Shared, so a test can read the scan after it has finished.
  std::shared_ptr<CJobScanBase> lastScan;
  // Weak, so it keeps no job alive and a test can see when the handler drops it.
  std::weak_ptr<IJob> lastTransaction;

 private:
  struct Connect : CJobConnectBase {
    Connect(TestJobHandler* handler, const _bstr_t& id, IFdtCommunicationEvents* callback)
        : CJobConnectBase(handler), handler(handler), id(id) {
      InitializeBase(id, callback);
    }
    void DoExecute(FdtVersion& version) override {
      // Record may block or throw for the test, and after a throw neither the version nor the
      // result is set.
      handler->Record("Execute", id);
      version = handler->parentVersion;
      // The new connection's id becomes the answer, which the fixture hands to tests as the
      // reference.
      SetResult(true, GetConnection().GetId());
    }
    TestJobHandler* handler;
    _bstr_t id;
  };

  // Answers how many connections are open.
  template <class Base>
  struct OnConnection : Base {
    OnConnection(TestJobHandler* handler, const _bstr_t& id, const _bstr_t& reference)
        : Base(handler), handler(handler) {
      // The base depends on the template parameter, so its members are only found through this.
      this->InitializeBase(id, reference);
    }
    void DoExecute(IConnection&) override {
      handler->Record("Execute", this->GetInvokeId());
      // The count is taken when the job executes, not when it is answered.
      this->SetResult(std::to_wstring(handler->GetConnectionList()->CountOpen()).c_str());
    }
    TestJobHandler* handler;
  };

  struct Scan : CJobScanBase {
    Scan(TestJobHandler* handler, const _bstr_t& id, const _bstr_t& request)
        : CJobScanBase(handler, handler), handler(handler), id(id) {
      // This one id makes a scan that CancelAction has to refuse.
      InitializeBase(id, request, id != L"uncancelable");
    }
    void DoExecute() override {
      handler->Record("Execute", id);
      SetResult(L"found");
    }
    TestJobHandler* handler;
    _bstr_t id;
  };

  JobPtr CreateConnectJob(IFdtCommunicationEvents* callback, const _bstr_t& id, const _bstr_t&,
                          const _bstr_t&, void*) override {
    return std::make_shared<Connect>(this, id, callback);
  }
  JobPtr CreateDisconnectJob(const _bstr_t& id, const _bstr_t& reference, void*) override {
    return std::make_shared<OnConnection<CJobDisconnectBase>>(this, id, reference);
  }
  JobPtr CreateTransactionJob(const _bstr_t& id, const _bstr_t& reference, void*) override {
    JobPtr job = std::make_shared<OnConnection<CJobTransactionBase>>(this, id, reference);
    // Set before the job is returned, so a test can watch it as soon as the request is accepted.
    lastTransaction = job;
    return job;
  }
  JobPtr CreateScanJob(const _bstr_t& id, const _bstr_t& request, void*) override {
    return lastScan = std::make_shared<Scan>(this, id, request);
  }

  // The number is that of the open connections, which can be lower than that of the listed ones
  // while a disconnect awaits its answer.
  void OnConnectionsChanged() override { Record("Open", GetConnectionList()->CountOpen()); }
  void OnShutdownComplete() override { Record("Stopped"); }
};
