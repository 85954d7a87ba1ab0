// The data-set stream: header, device type, data-set state, modified-in-device flag, repository,
// and a text for each registered object. Projects keep these bytes, so their form is fixed.

#include "fendral/Base/CatchLadders.h"
#include "fendral/DataSet/PersistenceManager.h"

namespace {

// Errors of the steps of a load name the load itself.
constexpr char kReadFromStream[] = "CPersistenceManager::ReadFromStream";

}  // namespace

std::uint32_t CPersistenceManager::CalculatePersistSize() {
  return RunWithContext("CPersistenceManager::CalculatePersistSize", [&] {
    const com::Ptr<IStream> stream = CStreamWrapper::CreateMemoryStream();
    WriteToStream(stream, /*clearDirty=*/false, /*noEvents=*/true);
    return GetStreamSize(stream);
  });
}

void CPersistenceManager::WriteToStream(IStream* stream, bool clearDirty, bool noEvents) {
  const Location method = "CPersistenceManager::WriteToStream";
  const bool wasModified = IsModified();
  if (!noEvents) {
    ReportStatus(method, StatusChange::SaveBegins);
  }
  CBaseException error = RunCatching(method, [&] {
    CStreamWrapper wrapper(stream);
    WriteFields(wrapper);
    if (clearDirty) {
      ResetModified();
      if (wasModified) {
        notification_->SignalParameterChanged();
      }
    }
  });
  if (!noEvents) {
    ReportStatus(method, StatusChange::SaveEnded);
  }
  if (error.IsSet()) {
    error.AddContextAndThrow(method);
  }
}

void CPersistenceManager::ReadFromStream(IStream* stream) {
  const Location method = kReadFromStream;
  CBaseException error = RunCatching(method, [&] {
    CStreamWrapper wrapper(stream);
    wrapper.FindInitialReadPosition();
    header_.Read(wrapper);
    const bool dirty = ReadDeviceType(wrapper);
    ReportStatus(method, StatusChange::LoadBegins);
    ReadValues(wrapper);
    dirty_ = dirty;
  });
  ReportStatus(method, StatusChange::LoadEnded);
  if (error.IsSet()) {
    error.AddContextAndThrow(method);
  }
}

void CPersistenceManager::WriteFields(CStreamWrapper& stream) {
  header_.SetObjectCount(static_cast<std::uint32_t>(objects_.size()));
  header_.Write(stream);
  stream.WriteString(com::Require(deviceType_)->WriteToXML());
  stream.WriteDWORD(static_cast<std::uint32_t>(status_->GetDataSetState()));
  stream.WriteDWORD(status_->IsModifiedInDevice());
  repository_.Save(stream);
  for (const IPersistence* object : objects_) {
    stream.WriteString(object->WriteToXML());
  }
}

void CPersistenceManager::ResetModified() {
  deviceType_->ResetModified();
  repository_.ResetModified();
  for (IPersistence* object : objects_) {
    object->ResetModified();
  }
  dirty_ = false;
}

// Sets up a DTM that has no device type yet. Answers whether the load leaves the data set dirty.
bool CPersistenceManager::ReadDeviceType(CStreamWrapper& stream) {
  CDeviceType stored;
  stored.LoadFromXML(stream.ReadString());
  // Wine writes a namespace unescaped. Failing now is better than saving what nobody can load.
  stored.LoadFromXML(stored.WriteToXML());
  if (!com::Require(callback_)->Callback_AcceptDeviceType(stored)) {
    throw CBaseException(kReadFromStream, ErrorCode::DeviceTypeNotSupported);
  }
  if (deviceType_->HasNode()) {
    return true;
  }
  if (status_->GetState() == DtmState::Zombie) {
    throw CBaseException(kReadFromStream, ErrorCode::RejectedByStateMachine,
                         L"Reload in state Zombie not allowed!");
  }
  callback_->Callback_InitNew(stored);
  stored.CopyTo(*deviceType_);
  return stored.IsModified();
}

// Reads everything before it takes over anything, so that a damaged stream cannot leave a mixture
// of stored and current values.
void CPersistenceManager::ReadValues(CStreamWrapper& stream) {
  const bool hasState = header_.GetVersion() >= StorageVersion::DataSetState;
  const bool hasFlag = header_.GetVersion() >= StorageVersion::ModifiedInDevice;
  const std::uint32_t state = hasState ? stream.ReadDWORD() : 0;
  const bool modifiedInDevice = hasFlag && stream.ReadDWORD() != 0;
  CRepository repository = repository_;
  if (header_.GetVersion() >= StorageVersion::Repository) {
    repository.Load(stream);
  }
  const std::vector<_bstr_t> texts = ReadObjectTexts(stream);

  repository_ = std::move(repository);
  if (hasState) {
    status_->SetDataSetState(static_cast<DataSetState>(state));
  }
  if (hasFlag) {
    status_->SetIsModifiedInDevice(modifiedInDevice);
  }
  for (std::size_t index = 0; index < texts.size(); ++index) {
    objects_[index]->LoadFromXML(texts[index]);
  }
}

// An older stream may hold fewer objects than are registered. Without a header, only its end tells.
std::vector<_bstr_t> CPersistenceManager::ReadObjectTexts(CStreamWrapper& stream) const {
  const bool counted = header_.GetVersion() != StorageVersion::Headerless;
  std::vector<_bstr_t> texts;
  while (texts.size() < objects_.size() &&
         (counted ? texts.size() < header_.GetObjectCount() : !stream.IsAtEnd())) {
    texts.push_back(stream.ReadString());
  }
  return texts;
}

// A failing hook must not cost the user a save or a load.
void CPersistenceManager::ReportStatus(const Location& method, StatusChange change) {
  RunLoggedWithContext(status_, method,
                       [&] { com::Require(callback_)->Callback_OnStatusChanged(change); });
}
