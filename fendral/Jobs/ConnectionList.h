// The connections of a job handler by communication reference, whatever its letter case. Any thread
// may use the list.
#pragma once

#include <map>
#include <vector>

#include "fendral/Jobs/Connection.h"
#include "fendral/Threading/AutoLock.h"

class IConnectionList {
 public:
  virtual ~IConnectionList() = default;

  virtual std::size_t Count() const = 0;
  // Leaves out the closing ones. The DTM goes offline when this reaches 0.
  virtual std::size_t CountOpen() const = 0;
  virtual bool Contains(const _bstr_t& reference) const = 0;
  virtual std::vector<_bstr_t> GetConnectionIds() const = 0;

  // Raises InvalidArgument for null.
  virtual void AddConnection(ConnectionPtr connection) = 0;
  // Both answer null when there is none. An empty reference removes the first connection.
  virtual ConnectionPtr RemoveConnection(const _bstr_t& reference) = 0;
  virtual ConnectionPtr FindConnection(const _bstr_t& reference) const = 0;
};

class CConnectionList final : public IConnectionList {
 public:
  std::size_t Count() const override;
  std::size_t CountOpen() const override;
  bool Contains(const _bstr_t& reference) const override;
  std::vector<_bstr_t> GetConnectionIds() const override;
  void AddConnection(ConnectionPtr connection) override;
  ConnectionPtr RemoveConnection(const _bstr_t& reference) override;
  ConnectionPtr FindConnection(const _bstr_t& reference) const override;

  void MoveAllTo(IConnectionList& other);

 private:
  CCriticalSection lock_;
  std::map<_bstr_t, ConnectionPtr, com::TextLess> connections_;
};
