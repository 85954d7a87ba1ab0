// Writes and reads the stream in which the frame keeps a DTM's data set, knows whether there are
// unsaved changes, and counts the locks on the data set. For the frame's thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "fendral/DataSet/Repository.h"
#include "fendral/DataSet/StorageHeader.h"
#include "fendral/Documents/DeviceType.h"
#include "fendral/Documents/Persistence.h"
#include "fendral/Interfaces/ContainerServices.h"
#include "fendral/Interfaces/DTMBaseCallback.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Interfaces/DTMStatus.h"

class CPersistenceManager {
 public:
  CPersistenceManager() = default;
  CPersistenceManager(const CPersistenceManager&) = delete;
  CPersistenceManager& operator=(const CPersistenceManager&) = delete;
  ~CPersistenceManager();

  // The DTM keeps all of these, and the registered objects, alive while it uses the manager.
  void Initialize(IDTMStatus* status, IDTMNotification* notification, IContainerServices* container,
                  IDTMBaseCallback* callback, CDeviceType* deviceType);
  // The order of registration is the order in the stream. An object keeps its first place.
  void AddPersistentObject(IPersistence* object);
  CRepository& GetRepository() { return repository_; }

  void SetModified() { dirty_ = true; }
  bool IsModified() const;

  // Only the first lock and the last unlock reach the frame. The last unlock first offers a
  // modified data set for saving. CDataSetLock holds a lock for a scope.
  bool LockDataSet();
  bool UnlockDataSet();
  bool IsDataSetLocked() const { return lockCount_ > 0 && !lockedExternally_; }
  // While somebody else holds the frame's lock, no lock is taken or given back.
  void SetLockedExternally(bool locked) { lockedExternally_ = locked; }
  // Asks the frame to save a modified data set, provided that it is locked or can be.
  void RequestSave();

  void Save(IStream* stream, bool clearDirty) { WriteToStream(stream, clearDirty, false); }
  void Load(IStream* stream) { ReadFromStream(stream); }
  std::uint32_t CalculatePersistSize();

  // A failure leaves every unsaved change marked as such.
  void WriteToStream(IStream* stream, bool clearDirty, bool noEvents);
  // A failure may leave a new DTM set up with its defaults, but takes over no stored value.
  void ReadFromStream(IStream* stream);

 private:
  void WriteFields(CStreamWrapper& stream);
  void ResetModified();
  bool ReadDeviceType(CStreamWrapper& stream);
  void ReadValues(CStreamWrapper& stream);
  std::vector<_bstr_t> ReadObjectTexts(CStreamWrapper& stream) const;
  void ReportStatus(const Location& method, StatusChange change);

  CStorageHeader header_;
  bool lockedExternally_ = false;
  std::vector<IPersistence*> objects_;
  std::uint32_t lockCount_ = 0;
  bool dirty_ = true;
  IDTMStatus* status_ = nullptr;
  IDTMNotification* notification_ = nullptr;
  IContainerServices* container_ = nullptr;
  IDTMBaseCallback* callback_ = nullptr;
  CDeviceType* deviceType_ = nullptr;
  CRepository repository_;
};
