/*
 * Answers the calls that a DTM makes on its frame by handing each one, with its arguments as
 * texts, to Receive of the recording base. Most calls have no further effect. The ones with an
 * action work on two lists: the children, which AddChild and CreateChild fill and the topology
 * methods search, and the views, whose closing actions wait for a request with their invoke id.
 * The constructor needs a schema folder and a registered type library before the frame can serve
 * anyone.
 */
#include "testbed/Frame.h"

#include <algorithm>
#include <filesystem>

#include "platform/com/Xml.h"
#include "testbed/ChildDtm.h"
#include "testbed/FdtTypeLibrary.h"

namespace testbed {
namespace {

// An existing folder is no error for create_directory, so all frames share this one below the
// temporary path. Nothing here clears it, so it stays empty only while nobody writes to it.
_bstr_t CreateEmptySchemaFolder() {
  const auto folder = std::filesystem::temp_directory_path() / L"TestbedSchemas";
  std::filesystem::create_directory(folder);
  return folder.c_str();
}

// Only VARIANT_TRUE, which is -1, counts as true. A DTM that passes 1 is recorded as "false".
const wchar_t* FlagText(VARIANT_BOOL flag) { return flag == VARIANT_TRUE ? L"true" : L"false"; }

}  // namespace

// Both steps can raise, and then there is no frame. The registration comes before any DTM can get
// a pointer to the frame.
Frame::Frame() : schemaFolder_(CreateEmptySchemaFolder()) { EnsureFdtTypeLibrary(); }

// Duplicates are not rejected. GetDtmForSystemTag finds the first child with a tag, while
// DeleteChild removes all that match both tag and channel.
void Frame::AddChild(const _bstr_t& systemTag, const _bstr_t& channelPath, IDtm* dtm) {
  children_.push_back({systemTag, channelPath, dtm});
}

// A second action for the same invoke id replaces the first.
void Frame::AddView(const _bstr_t& invokeId, std::function<void()> close) {
  views_[invokeId] = std::move(close);
}

HRESULT Frame::SaveRequest(BSTR systemTag, VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {systemTag}, result);
}

HRESULT Frame::LockDataSet(BSTR systemTag, VARIANT_BOOL* result) noexcept {
  // No lock state is kept, so a second lock without an unlock between is treated like the first.
  return Receive(__func__, {systemTag}, result);
}

HRESULT Frame::UnlockDataSet(BSTR systemTag, VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {systemTag}, result);
}

HRESULT Frame::GetXMLSchemaPath(BSTR* schemaPath) noexcept {
  // The member is read during the call, so SetSchemaFolder also affects a DTM that is already
  // running.
  return Receive(__func__, {}, schemaPath, [&] { return schemaFolder_; });
}

HRESULT Frame::OnParameterChanged(BSTR systemTag, BSTR parameters) noexcept {
  return Receive(__func__, {systemTag, parameters});
}

HRESULT Frame::OnErrorMessage(BSTR systemTag, BSTR errorMessage) noexcept {
  return Receive(__func__, {systemTag, errorMessage});
}

HRESULT Frame::OnProgress(BSTR systemTag, BSTR title, short percent, VARIANT_BOOL show) noexcept {
  return Receive(__func__, {systemTag, title, std::to_wstring(percent), FlagText(show)});
}

HRESULT Frame::OnUploadFinished(BSTR invokeId, VARIANT_BOOL success) noexcept {
  return Receive(__func__, {invokeId, FlagText(success)});
}

HRESULT Frame::OnDownloadFinished(BSTR invokeId, VARIANT_BOOL success) noexcept {
  return Receive(__func__, {invokeId, FlagText(success)});
}

HRESULT Frame::OnApplicationClosed(BSTR invokeId) noexcept { return Receive(__func__, {invokeId}); }

HRESULT Frame::OnFunctionChanged(BSTR systemTag) noexcept { return Receive(__func__, {systemTag}); }

HRESULT Frame::OnChannelFunctionChanged(BSTR systemTag, BSTR channelPath) noexcept {
  return Receive(__func__, {systemTag, channelPath});
}

HRESULT Frame::OnPrint(BSTR systemTag, BSTR functionCall) noexcept {
  return Receive(__func__, {systemTag, functionCall});
}

HRESULT Frame::OnNavigation(BSTR systemTag) noexcept { return Receive(__func__, {systemTag}); }

HRESULT Frame::OnOnlineStateChanged(BSTR systemTag, VARIANT_BOOL online) noexcept {
  return Receive(__func__, {systemTag, FlagText(online)});
}

HRESULT Frame::OnPreparedToRelease(BSTR systemTag) noexcept {
  return Receive(__func__, {systemTag});
}

HRESULT Frame::OnPreparedToReleaseCommunication(BSTR systemTag) noexcept {
  return Receive(__func__, {systemTag});
}

HRESULT Frame::OnInvokedFunctionFinished(BSTR invokeId, VARIANT_BOOL success) noexcept {
  return Receive(__func__, {invokeId, FlagText(success)});
}

HRESULT Frame::OnScanResponseOfDtmEvents(BSTR invokeId, BSTR response) noexcept {
  // The name is written out because __func__ would give the name of the forwarding target, not
  // that of the interface's method.
  return Receive("OnScanResponse", {invokeId, response});
}

HRESULT Frame::OnStateChanged(BSTR systemTag, BSTR transition) noexcept {
  return Receive(__func__, {systemTag, transition});
}

HRESULT Frame::OnScanResponseOfScanEvents(BSTR invokeId, BSTR response) noexcept {
  return Receive("IDtmScanEvents::OnScanResponse", {invokeId, response});
}

HRESULT Frame::OnScanHardwareResponse(BSTR invokeId, BSTR response) noexcept {
  return Receive(__func__, {invokeId, response});
}

HRESULT Frame::OnStartTransaction(BSTR systemTag, VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {systemTag}, result);
}

HRESULT Frame::OnAuditTrailEvent(BSTR systemTag, BSTR logEntry) noexcept {
  return Receive(__func__, {systemTag, logEntry});
}

HRESULT Frame::OnEndTransaction(BSTR systemTag, VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {systemTag}, result);
}

HRESULT Frame::OnExplorerEvent1(BSTR first, BSTR second) noexcept {
  return Receive(__func__, {first, second});
}

HRESULT Frame::OnExplorerEvent2(BSTR first, BSTR second) noexcept {
  return Receive(__func__, {first, second});
}

HRESULT Frame::OnExplorerEvent3(BSTR first, BSTR second) noexcept {
  return Receive(__func__, {first, second});
}

HRESULT Frame::OpenActiveXControlRequest(BSTR systemTag, BSTR functionCall,
                                         VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {systemTag, functionCall}, result);
}

HRESULT Frame::CloseActiveXControlRequest(BSTR invokeId, VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {invokeId}, result, [&] {
    // The entry leaves the map before its action runs. The action may therefore call RemoveView or
    // AddView with the same id without destroying the function that is executing, and a repeated
    // request does not run it again. An unknown id is still answered with true.
    if (const auto view = views_.extract(com::FromBstr(invokeId))) {
      view.mapped()();
    }
    return true;
  });
}

HRESULT Frame::UserDialog(BSTR systemTag, BSTR dialog, BSTR* answer) noexcept {
  return Receive(__func__, {systemTag, dialog}, answer, [] { return kDialogAnswer; });
}

HRESULT Frame::GetChildren(BSTR systemTag, BSTR channelPath, BSTR* children) noexcept {
  return Receive(__func__, {systemTag, channelPath}, children, [&] {
    _bstr_t list = L"<FDT xmlns='x-schema:DTMSystemTagListSchema.xml'><DtmSystemTagList>";
    // Lists only the children directly below this channel, in the order they were added. Without a
    // match the list is empty but still a complete document. The tag is escaped because it stands
    // inside a quoted attribute.
    for (const Child& child : children_) {
      if (com::Equals(child.channelPath, channelPath)) {
        list += L"<DtmSystemTag systemTag='" + xml::Escape(child.systemTag) + L"'/>";
      }
    }
    return list + L"</DtmSystemTagList></FDT>";
  });
}

HRESULT Frame::CreateChild(BSTR deviceType, BSTR channelPath, BSTR* childSystemTag) noexcept {
  return Receive(__func__, {deviceType, channelPath}, childSystemTag, [&] {
    // The count goes up before use and never down. The first child is Child1, and after it is
    // deleted the next one is still Child2, so a created tag is not used twice. The device type is
    // only recorded.
    const _bstr_t systemTag = com::ToText(L"Child" + std::to_wstring(++createdChildren_));
    AddChild(systemTag, channelPath, com::Make<ChildDtm>());
    return systemTag;
  });
}

HRESULT Frame::DeleteChild(BSTR systemTag, BSTR channelPath, VARIANT_BOOL* result) noexcept {
  return Receive(__func__, {systemTag, channelPath}, result, [&] {
    // The number of erased children becomes the answer: true for one or more, false when no child
    // has both this tag and this channel.
    return 0 < std::erase_if(children_, [&](const Child& child) {
             return com::Equals(child.systemTag, systemTag) &&
                    com::Equals(child.channelPath, channelPath);
           });
  });
}

HRESULT Frame::GetDtmForSystemTag(BSTR systemTag, IDtm** dtm) noexcept {
  if (!dtm) {
    // The result is cleared before Receive, so the caller finds null in it whenever the request
    // fails. That write needs the pointer check first, and a call with a null pointer is therefore
    // not recorded.
    return E_POINTER;
  }
  *dtm = nullptr;
  return Receive(__func__, {systemTag}, [&] {
    const auto found = std::ranges::find_if(
        children_, [&](const Child& child) { return com::Equals(child.systemTag, systemTag); });
    // The next line reads through found, so it must not be reached for an unknown tag. There the
    // copy's reference passes to the caller, while the list keeps its own.
    com::Check(found != children_.end() ? S_OK : E_INVALIDARG);
    *dtm = com::Ptr<IDtm>(found->dtm).Detach();
  });
}

HRESULT Frame::ReleaseDtmForSystemTag(BSTR systemTag, VARIANT_BOOL* result) noexcept {
  // The child stays in the list, so the DTM can be asked for again with the same tag. Only
  // DeleteChild removes it.
  return Receive(__func__, {systemTag}, result);
}

}  // namespace testbed
