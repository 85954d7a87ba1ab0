#include "testbed/OpenView.h"

#include <stdexcept>

#include "platform/com/Scoped.h"
#include "testbed/Ask.h"
#include "testbed/Lookup.h"

namespace testbed {
namespace {

constexpr wchar_t kEngineering[] =
    L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='engineering'/>";

constexpr wchar_t kFunctionCall[] =
    LR"(<FDT xmlns='x-schema:DTMFunctionCallSchema.xml' xmlns:func='x-schema:DTMFunctionsSchema.xml'>
  <FDTFunctionCall func:functionId='%ID%'/>
</FDT>)";

com::Ptr<IDtmActiveXControl> CreateControl(IDtm* dtm, const _bstr_t& functionCall) {
  const _bstr_t progId = AskText(dtm, &IDtmActiveXInformation::GetActiveXProgId, functionCall);
  CLSID classId;
  if (FAILED(CLSIDFromProgID(com::CStr(progId), &classId))) {
    throw std::runtime_error(com::Narrow(progId) + " is not registered");
  }
  // A frame may go by either.
  const _bstr_t announced = AskText(dtm, &IDtmActiveXInformation::GetActiveXGuid, functionCall);
  if (!com::EqualsIgnoringCase(L"{" + announced + L"}", com::GuidToText(classId))) {
    throw std::runtime_error("The DTM announces another class than " + com::Narrow(progId));
  }
  com::Ptr<IDtmActiveXControl> control = com::CreateInstance<IDtmActiveXControl>(classId);
  if (!control) {
    throw std::runtime_error(com::Narrow(progId) + " could not be created");
  }
  return control;
}

_bstr_t CreateInvokeId() {
  GUID id;
  com::Check(CoCreateGuid(&id));
  return com::GuidToText(id);
}

}  // namespace

_bstr_t MakeParameterViewCall(IDtm* dtm) {
  const std::wstring id = Lookup(AskText(dtm, &IDtm::GetFunctions, kEngineering),
                                 L"//*[*/@applicationId='fdtOfflineParameterize']/@functionId");
  if (id.empty()) {
    throw std::runtime_error("The DTM offers no parameter view");
  }
  return com::ReplaceFirst(kFunctionCall, L"%ID%", id);
}

OpenView::OpenView(com::Ptr<Frame> frame, IDtm* dtm, SIZE clientSize)
    : frame_(std::move(frame)), invokeId_(CreateInvokeId()) {
  const _bstr_t functionCall = MakeParameterViewCall(dtm);
  control_ = CreateControl(dtm, functionCall);
  host_.emplace(control_, L"Parameters", clientSize);

  com::ScopeExit undo([this] { Close(); });
  host_->SetCloseHandler([this] { Close(); });
  frame_->AddView(invokeId_, [this] { Close(); });
  if (!AskFlag(control_, &IDtmActiveXControl::Init, invokeId_, functionCall, dtm)) {
    throw std::runtime_error("IDtmActiveXControl::Init was refused");
  }
  undo.Dismiss();
}

void OpenView::Close() noexcept {
  // Taken first, because the DTM pumps messages meanwhile, and one of them may close the view.
  const com::Ptr<IDtmActiveXControl> control = std::exchange(control_, nullptr);
  if (control) {
    frame_->RemoveView(invokeId_);
    com::Attempt([&] { AskFlag(control, &IDtmActiveXControl::PrepareToRelease); });
    host_->DestroyHandle();
  }
}

}  // namespace testbed
