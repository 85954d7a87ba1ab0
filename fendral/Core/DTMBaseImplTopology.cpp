// What the core asks of the frame about its child DTMs.
#include <algorithm>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Core/DTMBaseImpl.h"
#include "fendral/Xml/XMLNodeQuery.h"

namespace {

void AppendSystemTags(const _bstr_t& list, Validation validation,
                      const INamespaceManager& namespaces, std::vector<_bstr_t>& systemTags) {
  CXMLNodeQuery query;
  query.Load(list, L"//DtmSystemTag/@systemTag", validation, namespaces);
  while (query.MoveNext()) {
    systemTags.push_back(xml::GetText(query.GetCurrent()));
  }
}

[[noreturn]] void ThrowRefusal(const Location& method, const _bstr_t& call, HRESULT result) {
  throw CBaseException(method, ErrorCode::FrameCallFailed,
                       call + L" hr=" + CConversions::to_string(result));
}

}  // namespace

com::Ptr<IDtm> CDTMBaseImpl::GetDTMForSystemTag(const _bstr_t& systemTag) {
  const Location method = "CDTMBaseImpl::GetDTMForSystemTag";
  LogEntry(this, method);
  com::Ptr<IDtm> dtm;
  com::Attempt([&] {
    VerifyCondition(FrameOperation::Topology);
    const auto topology = frame_->Get<IFdtTopology>();
    if (topology && FAILED(topology->GetDtmForSystemTag(systemTag, dtm.Put()))) {
      dtm.Reset();
      Log(LogLevel::Warning, this, method, L"SystemTag not found!");
    }
  });
  if (dtm) {
    ++outstandingDtms_;
  }
  return dtm;
}

bool CDTMBaseImpl::ReleaseDTMForSystemTag(const _bstr_t& systemTag) {
  LogEntry(this, "CDTMBaseImpl::ReleaseDTMForSystemTag");
  bool released = false;
  com::Attempt([&] {
    VerifyCondition(FrameOperation::Topology);
    const auto topology = frame_->Get<IFdtTopology>();
    VARIANT_BOOL answer = VARIANT_FALSE;
    released = topology && IsAccepted(topology->ReleaseDtmForSystemTag(systemTag, &answer), answer);
  });
  if (released) {
    --outstandingDtms_;
  } else {
    Log(LogLevel::Warning, this, "CDTMBaseImpl::", L"ReleaseDTMForSystemTag failed!");
  }
  return released;
}

bool CDTMBaseImpl::IsProtocolRequired(const _bstr_t& childSystemTag, const _bstr_t& protocolId) {
  const com::Ptr<IDtm> child = GetDTMForSystemTag(childSystemTag);
  if (!child) {
    return false;
  }
  const bool required = RunLogged(this, [&] {
    const auto parameter = com::Query<IDtmParameter>(child);
    _bstr_t parameters;
    if (!parameter || FAILED(parameter->GetParameters(_bstr_t(L"FDT"), parameters.GetAddress()))) {
      return false;
    }
    const xml::Document protocols =
        LoadValidatedXml(CDeviceType(parameters, this).ExtractRequiredProtocols());
    if (IsLogged(LogLevel::LibraryTrace)) {
      Log(LogLevel::LibraryTrace, this, "CDTMBaseImpl::IsProtocolRequired",
          L"Required protocols of the child DTM", xml::GetXml(protocols));
    }
    return std::ranges::any_of(xml::SelectNodes(protocols, L"//fdt:BusCategory/@busCategory"),
                               [&](const xml::Node& category) {
                                 return com::EqualsIgnoringCase(xml::GetText(category), protocolId);
                               });
  });
  ReleaseDTMForSystemTag(childSystemTag);
  return required;
}

void CDTMBaseImpl::GetLinkedDTMs(const _bstr_t& systemTag, const _bstr_t& channelPath,
                                 std::vector<_bstr_t>& children) {
  const Location method = "CDTMBaseImpl::GetLinkedDTMs";
  RunLogged(this, [&] {
    const auto topology = frame_->Get<IFdtTopology>();
    VerifyCondition(FrameOperation::Topology);
    if (!topology) {
      Log(LogLevel::Warning, this, method, L"Container application does not suppoert IFdtTopology");
      return;
    }
    _bstr_t list;
    const HRESULT result = topology->GetChildren(systemTag, channelPath, list.GetAddress());
    if (FAILED(result)) {
      Log(LogLevel::Warning, this, method, L"IFdtContainer::GetChildNodes failed!",
          CConversions::to_string(result));
      return;
    }
    AppendSystemTags(list, Validation::On, FdtNamespaces(), children);
  });
}

void CDTMBaseImpl::GetChildren(const _bstr_t& channelName, std::vector<_bstr_t>& children) {
  const Location method = "CDTMBaseImpl::GetChildren";
  RunWithContext(method, [&] {
    _bstr_t list;
    const HRESULT result = RequireTopology(method)->GetChildren(
        GetSystemTag(), GetChannelPath(channelName), list.GetAddress());
    if (FAILED(result)) {
      ThrowRefusal(method, L"IFdtTopology::GetChildren", result);
    }
    AppendSystemTags(list, Validation::Off, NoNamespaces(), children);
  });
}

_bstr_t CDTMBaseImpl::CreateChild(const _bstr_t& channelName, const _bstr_t& childDocument) {
  const Location method = "CDTMBaseImpl::CreateChild";
  return RunWithContext(method, [&] {
    _bstr_t child;
    const HRESULT result = RequireTopology(method)->CreateChild(
        childDocument, GetChannelPath(channelName), child.GetAddress());
    if (FAILED(result) || com::IsEmpty(child)) {
      ThrowRefusal(method, L"IFdtTopology::CreateChild", result);
    }
    return child;
  });
}

void CDTMBaseImpl::DeleteChild(const _bstr_t& channelName, const _bstr_t& child) {
  const Location method = "CDTMBaseImpl::DeleteChild";
  RunWithContext(method, [&] {
    VARIANT_BOOL answer = VARIANT_FALSE;
    const HRESULT result =
        RequireTopology(method)->DeleteChild(child, GetChannelPath(channelName), &answer);
    if (FAILED(result) || answer == VARIANT_FALSE) {
      ThrowRefusal(method, L"IFdtTopology::DeleteChild", result);
    }
  });
}

com::Ptr<IFdtTopology> CDTMBaseImpl::RequireTopology(const Location& method) {
  VerifyCondition(FrameOperation::Topology);
  auto topology = frame_->Get<IFdtTopology>();
  if (!topology) {
    throw CBaseException(method, ErrorCode::InterfaceNotSupported, L"IFdtTopology");
  }
  return topology;
}

_bstr_t CDTMBaseImpl::GetChannelPath(const _bstr_t& channelName) const {
  _bstr_t path;
  FindChannelByName(channelName)->GetChannelPath(path.GetAddress());
  return path;
}
