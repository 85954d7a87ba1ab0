// Setting and releasing communication.
#include <cwchar>
#include <utility>

#include "VarnelDTMCommon/VarnelDTMBase.h"
#include "fendral/Base/CatchLadders.h"

namespace {

// Decimal, hexadecimal after "0x" or octal after "0", up to the first character that does not fit.
// What is no port gives 0, where no controller can be reached.
std::uint16_t ReadPort(const _bstr_t& text) {
  const long long number = std::wcstoll(com::CStr(text), nullptr, 0);
  return std::in_range<std::uint16_t>(number) ? static_cast<std::uint16_t>(number) : 0;
}

}  // namespace

bool VarnelDTMBase::Callback_SetCommunication() {
  // An earlier stop may still be under way, and the frame may call in while it is awaited.
  AwaitThreads("VarnelDTMBase::Callback_SetCommunication");
  if (!kWithCommunication.Contains(GetState())) {
    return false;
  }
  SetAddress(com::Narrow(address_.GetValue()), ReadPort(port_.GetValue()));
  SetRedundantAddresses(com::Narrow(primaryAddress_.GetValue()),
                        com::Narrow(secondaryAddress_.GetValue()));
  if (!CheckController()) {
    SignalError(L"Error on connection to " + GetDeviceTypeName() +
                L" with the current parameters:\n" + GetConnectionSummary() +
                L"Please check the network and settings.");
    return false;
  }
  threads_.Start();
  return true;
}

_bstr_t VarnelDTMBase::GetConnectionSummary() const {
  return L"Controller IP Address: " + address_.GetValue() + L"\nPort: " + port_.GetValue() + L"\n";
}

bool VarnelDTMBase::Callback_PrepareToReleaseCommunication(bool& answerLater) {
  using enum CCommunicationThreads::StopProgress;
  const auto progress = threads_.BeginStop(Core().BindPreparedToReleaseCommunication());
  if (progress == NotStarted) {
    throw CBaseException("VarnelDTMBase::Callback_PrepareToReleaseCommunication",
                         ErrorCode::CreateThreadFailed);
  }
  answerLater = progress == UnderWay;
  return true;
}

// The frame need not have prepared this. Nothing of communication may follow a release, the notice
// of the stop included, so a stop that cannot be awaited here refuses it; the stop then finishes by
// itself.
bool VarnelDTMBase::Callback_ReleaseCommunication() { return threads_.StopForRelease(); }

bool VarnelDTMBase::Callback_PrepareToRelease() {
  AwaitThreads("VarnelDTMBase::Callback_PrepareToRelease");
  return true;
}

void VarnelDTMBase::AwaitThreads(const Location& method) {
  if (!threads_.Stop()) {
    throw CBaseException(method, ErrorCode::DtmBusy);
  }
}

// A frame can revive a DTM whose release is posted, and set communication once more.
void VarnelDTMBase::Terminate() {
  if (!RunLogged(this, [&] { return threads_.Stop(); })) {
    jobHandler_.Shutdown();
  }
  CDTMBase::Terminate();
}
