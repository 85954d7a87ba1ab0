/*
 * Turns a change of the communication state into a status for the user interfaces and an event for
 * the frame. The tracker calls OnStateChanged, which queues the status first and then picks the
 * event interface by FDT version: a plain online flag for 1.2, or an XML document with both states
 * and a possible error for the others. Failures to tell the frame are logged here, so they do not
 * disturb the state change.
 */
#include "fendral/Core/OnlineStateObserver.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Core/DTMStateMachine.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

using enum DtmState;

// The two state attributes stand here empty because MakeTransitionDocument fills them in by path.
constexpr wchar_t kTransitionTemplate[] =
    L"<FDT xmlns='x-schema:DTMStateSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >"
    L"\t<DtmStateTransition>"
    L"\t\t<PreviousState fdt:dtmStateMachine='' />"
    L"\t\t<CurrentState fdt:dtmStateMachine='' />"
    L"</DtmStateTransition></FDT>";

// These names go into the frame's document and are separate from the ones shown to the user. A
// state outside the four gives an empty attribute.
_bstr_t GetOnlineStateName(DtmState state) {
  switch (state) {
    case GoingOffline:
      return L"goingOffline";
    case Online:
      return L"online";
    case GoingOnline:
      return L"goingOnline";
    case CommunicationSet:
      return L"communicationSet";
    default:
      return L"";
  }
}

// A frame that lacks the interface counts as failing.
template <class Events, class Call>
void TellFrame(IContainerServices* services, IDTMStatus* status, const Location& method,
               Call&& call) {
  // A failed result is logged inside, while an exception is left to RunLogged, so both end up in
  // the log under the caller's method name.
  const auto tell = [&] {
    const auto events = com::Query<Events>(services->GetContainer());
    const HRESULT result = events ? call(events) : E_FAIL;
    if (FAILED(result)) {
      Log(LogLevel::Error, status, method, L"Failed!", CConversions::to_string(result));
    }
  };
  RunLogged(status, tell, method);
}

}  // namespace

void COnlineStateObserver::Register(CStateTracker* tracker, IContainerServices* services,
                                    IDTMStatus* status, CUIManager* uiManager) {
  tracker_ = tracker;
  services_ = services;
  status_ = status;
  uiManager_ = uiManager;
  // A registration covers one target state, hence one for each of the five. Calling Register again
  // without Unregister would add five more, and each change would be reported twice.
  for (const DtmState state : {Online, CommunicationSet, GoingOffline, GoingOnline, Configured}) {
    registrations_.push_back(tracker_->RegisterObserver(state, this));
  }
}

void COnlineStateObserver::Unregister() {
  // The exchange empties the list before the loop, so a second call does nothing. Without a prior
  // Register the loop is empty too, and the null tracker_ is not touched.
  for (const std::uint32_t id : std::exchange(registrations_, {})) {
    tracker_->UnregisterObserver(id);
  }
}

void COnlineStateObserver::OnStateChanged(DtmState previous, DtmState current,
                                          const _bstr_t& information) {
  // Queued before the frame is told. The frame may change the state again inside its event, and the
  // user interfaces must not end up showing the older one.
  const bool aborted = current == CommunicationSet && !com::IsEmpty(information);
  uiManager_->NotifyStatus(L"state",
                           aborted ? _bstr_t(L"Aborted") : CDTMStateMachine::GetStateName(current));

  // Entering or leaving Configured is shown to the user interfaces but is no online transition for
  // the frame.
  if (previous == Configured || current == Configured) {
    return;
  }
  if (status_->GetFdtVersion() == FdtVersionNumber::Fdt12) {
    UseIDtmEvents(previous, current);
  } else {
    UseIDtmEvents2(previous, current, information);
  }
}

void COnlineStateObserver::UseIDtmEvents(DtmState previous, DtmState current) {
  const bool wentOnline = previous == GoingOnline && current == Online;
  // Online to CommunicationSet counts as well, so a connection that drops without passing
  // GoingOffline is still reported. A failed attempt, GoingOnline to CommunicationSet, matches
  // neither test and sends nothing, since the frame was not told of being online.
  const bool wentOffline =
      (previous == GoingOffline || previous == Online) && current == CommunicationSet;
  if (wentOnline || wentOffline) {
    TellFrame<IDtmEvents>(services_, status_, "COnlineStateObserver::UseIDtmEvents",
                          [&](IDtmEvents* events) {
                            return events->OnOnlineStateChanged(
                                status_->GetSystemTag(), CConversions::to_variant_bool(wentOnline));
                          });
  }
}

void COnlineStateObserver::UseIDtmEvents2(DtmState previous, DtmState current,
                                          const _bstr_t& information) {
  TellFrame<IDtmEvents2>(
      services_, status_, "COnlineStateObserver::UseIDtmEvents2", [&](IDtmEvents2* events) {
        // Unlike the older event, this one goes out for intermediate steps too, such as
        // CommunicationSet to GoingOnline.
        return events->OnStateChanged(status_->GetSystemTag(),
                                      MakeTransitionDocument(previous, current, information));
      });
}

_bstr_t COnlineStateObserver::MakeTransitionDocument(DtmState previous, DtmState current,
                                                     const _bstr_t& information) {
  const Location method = "COnlineStateObserver::MakeTransitionDocument";
  const auto findError = [&] {
    return xml::SelectNode(LoadXml(information), L"//fdt:CommunicationError");
  };
  // The error is optional. Searching for it under RunLogged keeps an unreadable information text
  // from stopping the event: the transition is then sent without an error element.
  const xml::Node error =
      com::IsEmpty(information) ? nullptr : RunLogged(status_, findError, method);

  const xml::Document document = LoadXml(kTransitionTemplate);
  if (error) {
    // The node belongs to the document parsed from the information text, so a clone is added and
    // the source stays as it was.
    CXMLUtilities::AppendChildAt(document, L"//DtmStateTransition", error, CXMLUtilities::kClone);
  }
  CXMLUtilities::SetNodeValue(document, L"//PreviousState/@fdt:dtmStateMachine",
                              GetOnlineStateName(previous));
  CXMLUtilities::SetNodeValue(document, L"//CurrentState/@fdt:dtmStateMachine",
                              GetOnlineStateName(current));
  const _bstr_t text = xml::GetXml(document);
  Log(LogLevel::LibraryTrace, status_, method, text);
  return text;
}
