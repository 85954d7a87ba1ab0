/*
 * Takes a DTM through its life as a frame does: InitNew or Load, Config, SetCommunication, then
 * ReleaseCommunication and Release. The calls to the DTM run through Step, which turns a refusal
 * or a failing HRESULT into a std::runtime_error that names the call. Before communication or the
 * DTM itself is released, Prepare also waits until the frame has received the matching event for
 * this system tag.
 */
#include "testbed/DtmDriver.h"

#include <ocidl.h>

#include <cstdio>
#include <stdexcept>

#include "platform/com/Xml.h"
#include "platform/idl/Satellite.h"
#include "testbed/Ask.h"
#include "testbed/Lookup.h"

namespace testbed {
namespace {

constexpr wchar_t kFdt121[] =
    LR"(<FDT xmlns='x-schema:DTMInformationSchema.xml'>
  <FDTVersion major='1' minor='2' release='1' build='0'/>
</FDT>)";

constexpr wchar_t kDeviceType[] = L"<FDT xmlns='x-schema:DTMInitSchema.xml'>%TYPE%</FDT>";

constexpr wchar_t kUser[] =
    LR"(<FDT xmlns='x-schema:FDTUserInformationSchema.xml'>
  <FDTUserInformation projectName='Testbed' userName='Tester' userLevel='%LEVEL%'/>
</FDT>)";

com::Ptr<IStream> CreateStream() {
  com::Ptr<IStream> stream;
  // The stream allocates its own memory and frees it with the last reference.
  com::Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
  return stream;
}

// Writing leaves the position at the end of the data, where a following read would find nothing.
void Rewind(IStream* stream) { com::Check(stream->Seek({}, STREAM_SEEK_SET, nullptr)); }

_bstr_t FindFirstDeviceType(const _bstr_t& information) {
  return xml::GetXml(xml::SelectNode(ParseXml(information), L"//fdt:DtmDeviceType"));
}

}  // namespace

com::Ptr<IDtm> CreateDtm(const wchar_t* progId) {
  CLSID classId;
  if (FAILED(CLSIDFromProgID(progId, &classId))) {
    throw std::runtime_error(com::Narrow(progId) + " is not registered");
  }
  com::Ptr<IDtm> dtm = com::CreateInstance<IDtm>(classId);
  if (!dtm) {
    throw std::runtime_error(com::Narrow(progId) + " could not be created");
  }
  return dtm;
}

DtmDriver::DtmDriver(com::Ptr<Frame> frame, com::Ptr<IDtm> dtm, const _bstr_t& systemTag)
    : frame_(std::move(frame)), dtm_(std::move(dtm)), systemTag_(systemTag) {}

DtmDriver::~DtmDriver() {
  // After an earlier Release dtm_ is null and nothing is left to do. Otherwise the DTM may have
  // stopped at any stage, so a refused release is followed by the steps that may lead to a state
  // in which it can be released. Each is attempted separately, so that one refusal does not keep
  // the next from running.
  if (dtm_ && !com::Attempt([&] { Release(); })) {
    // The DTM refuses the steps that its state does not need.
    com::Attempt([&] { InitNew(); });
    com::Attempt([&] { Config(); });
    com::Attempt([&] { ReleaseCommunication(); });
    com::Attempt([&] { Release(); });
  }
}

void DtmDriver::InitNew(FdtEdition edition) {
  // Tell reports failure only by raising an error, so reaching the end of the function counts as
  // success.
  Step("IPersistStreamInit::InitNew", [&] {
    Tell(dtm_, &IPersistStreamInit::InitNew);
    return true;
  });
  SetEnvironment(edition);
  _bstr_t deviceType;
  Step("IDtmInformation::GetInformation", [&] {
    // The DTM's own first device type is handed back to it in IDtm::InitNew below.
    deviceType = FindFirstDeviceType(AskText(dtm_, &IDtmInformation::GetInformation));
    return true;
  });
  Step("IDtm::InitNew", [&] {
    return AskFlag(dtm_, &IDtm::InitNew, com::ReplaceFirst(kDeviceType, L"%TYPE%", deviceType));
  });
}

// The data set stands in for a fresh start, so IDtm::InitNew is not called on this path. The
// environment is set only after loading, just as it follows IPersistStreamInit::InitNew.
void DtmDriver::Load(const DataSet& dataSet, FdtEdition edition) {
  Step("IPersistStreamInit::Load", [&] {
    const com::Ptr<IStream> stream = CreateStream();
    com::Check(stream->Write(dataSet.data(), dataSet.size(), nullptr));
    Rewind(stream);
    Tell(dtm_, &IPersistStreamInit::Load, stream);
    return true;
  });
  SetEnvironment(edition);
}

void DtmDriver::Config(const _bstr_t& userLevel) {
  Step("IDtm::Config", [&] {
    return AskFlag(dtm_, &IDtm::Config, com::ReplaceFirst(kUser, L"%LEVEL%", userLevel));
  });
}

DataSet DtmDriver::Save() {
  DataSet dataSet;
  Step("IPersistStreamInit::Save", [&] {
    const com::Ptr<IStream> stream = CreateStream();
    Tell(dtm_, &IPersistStreamInit::Save, stream, TRUE);
    STATSTG status;
    // Without STATFLAG_NONAME, Stat could allocate a name that would have to be freed here.
    com::Check(stream->Stat(&status, STATFLAG_NONAME));
    dataSet.resize(status.cbSize.LowPart);
    Rewind(stream);
    return SUCCEEDED(stream->Read(dataSet.data(), dataSet.size(), nullptr));
  });
  return dataSet;
}

_bstr_t DtmDriver::GetItem(const _bstr_t& name) {
  _variant_t value;
  Step("IDTMBaseServices::GetItem", [&] {
    Tell(dtm_, &IDTMBaseServices::GetItem, name, &value);
    // Any other type counts as a refusal, so bstrVal below is read only from a variant that holds
    // a string.
    return value.vt == VT_BSTR;
  });
  return com::FromBstr(value.bstrVal);
}

void DtmDriver::SetItem(const _bstr_t& name, const _bstr_t& value) {
  Step("IDTMBaseServices::SetItem",
       [&] { return AskFlag(dtm_, &IDTMBaseServices::SetItem, name, _variant_t(value)); });
}

com::Ptr<IFdtChannel> DtmDriver::GetChannel(_variant_t key) {
  com::Ptr<IFdtChannel> channel;
  Step("IDtmChannel::GetChannels", [&] {
    com::Ptr<IFdtChannelCollection> channels;
    Tell(dtm_, &IDtmChannel::GetChannels, channels.Put());
    com::Check(channels->get_Item(&key, channel.Put()));
    // A call that succeeds but yields no channel counts as refused, so callers never get null.
    return channel != nullptr;
  });
  return channel;
}

void DtmDriver::SetCommunication() {
  Step("IDtm::SetCommunication", [&] { return AskFlag(dtm_, &IDtm::SetCommunication, nullptr); });
}

void DtmDriver::ReleaseCommunication() {
  Prepare("IDtm::PrepareToReleaseCommunication", "OnPreparedToReleaseCommunication",
          [&] { return AskFlag(dtm_, &IDtm::PrepareToReleaseCommunication); });
  Step("IDtm::ReleaseCommunication", [&] { return AskFlag(dtm_, &IDtm::ReleaseCommunication); });
}

void DtmDriver::Release() {
  // If the preparation fails, dtm_ keeps its reference and the destructor can try again.
  Prepare("IDtm::PrepareToRelease", "OnPreparedToRelease",
          [&] { return AskFlag(dtm_, &IDtm::PrepareToRelease); });
  dtm_.Reset();
}

void DtmDriver::SetEnvironment(FdtEdition edition) {
  if (edition == FdtEdition::Fdt12) {
    Step("IDtm::Environment",
         [&] { return AskFlag(dtm_, &IDtm::Environment, systemTag_, frame_); });
  } else {
    // This edition also passes the FDT version, 1.2.1. A DTM without IDtm2 fails here with
    // E_NOINTERFACE and does not fall back to IDtm::Environment.
    Step("IDtm2::Environment2",
         [&] { return AskFlag(dtm_, &IDtm2::Environment2, systemTag_, frame_, kFdt121); });
  }
}

void DtmDriver::Step(const char* name, const std::function<bool()>& call) {
  const std::size_t earlierErrors = frame_->Count("OnErrorMessage");
  // Guard turns an error into its HRESULT, while false becomes S_FALSE. A missing interface thus
  // reads "failed with 0x80004002", and a false result reads "was refused".
  const HRESULT status = com::Guard([&] { return call() ? S_OK : S_FALSE; });
  if (status == S_OK) {
    return;
  }
  char outcome[32] = " was refused";
  if (FAILED(status)) {
    std::snprintf(outcome, sizeof outcome, " failed with 0x%08lX", status);
  }
  std::string message = std::string(name) + outcome;
  if (frame_->Count("OnErrorMessage") > earlierErrors) {
    // The earlier count is also the index of the first new message: after two old errors, index 2
    // is the third. That message is taken even if more have followed.
    message += ": " + com::Narrow(frame_->GetCalls("OnErrorMessage")[earlierErrors].arguments[1]);
  }
  throw std::runtime_error(message);
}

void DtmDriver::Prepare(const char* name, const char* event, const std::function<bool()>& call) {
  // Counted before the call, because the event may arrive while the call is still running. With
  // three events seen, the wait starts at the fourth and moves on to the fifth if the fourth
  // carries another system tag.
  std::size_t seen = frame_->Count(event);
  Step(name, call);
  // The frame may serve other DTMs too.
  while (!com::Equals(frame_->WaitFor(event, ++seen).arguments[0], systemTag_)) {
  }
}

}  // namespace testbed
