#include "fendral/DataSet/PersistenceManager.h"

#include <algorithm>

#include "fendral/Base/Log.h"
#include "fendral/DataSet/DataSetLock.h"

CPersistenceManager::~CPersistenceManager() {
  if (lockCount_ != 0) {
    Log(LogLevel::Error, {}, "CPersistenceManager::~CPersistenceManager",
        L"Missing UnlockDataSet!");
  }
}

void CPersistenceManager::Initialize(IDTMStatus* status, IDTMNotification* notification,
                                     IContainerServices* container, IDTMBaseCallback* callback,
                                     CDeviceType* deviceType) {
  status_ = status;
  notification_ = notification;
  container_ = container;
  callback_ = callback;
  deviceType_ = deviceType;
}

// The device's set-up hook runs a second time when the frame starts afresh after a failed load.
void CPersistenceManager::AddPersistentObject(IPersistence* object) {
  if (object && std::ranges::find(objects_, object) == objects_.end()) {
    objects_.push_back(object);
  }
}

bool CPersistenceManager::IsModified() const {
  return dirty_ || deviceType_->IsModified() || repository_.IsModified() ||
         std::ranges::any_of(objects_, &IPersistence::IsModified);
}

bool CPersistenceManager::LockDataSet() {
  if (lockedExternally_ || !container_ || (lockCount_ == 0 && !container_->LockDataSet())) {
    return false;
  }
  ++lockCount_;
  return true;
}

bool CPersistenceManager::UnlockDataSet() {
  if (!IsDataSetLocked()) {
    return false;
  }
  if (lockCount_ == 1) {
    RequestSave();
  }
  // The frame may have called back while it saved, and have taken or given back a lock.
  if (lockCount_ == 1 && !container_->UnlockDataSet()) {
    return false;
  }
  if (lockCount_ > 0) {
    --lockCount_;
  }
  return true;
}

void CPersistenceManager::RequestSave() {
  if (!notification_ || !IsModified()) {
    return;
  }
  if (IsDataSetLocked()) {
    notification_->SignalSaveRequest();
  } else if (const CDataSetLock lock(*this); IsDataSetLocked()) {
    // Giving this lock back asks once more if the frame has not saved by then.
    notification_->SignalSaveRequest();
  }
}
