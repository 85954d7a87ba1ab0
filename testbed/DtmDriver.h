// Takes one DTM object through its life as a frame does. A step that fails raises
// std::runtime_error, which names the call and the error message that the DTM sent with it.
#pragma once

#include <string>

#include "platform/com/Ptr.h"
#include "platform/com/Text.h"
#include "testbed/Frame.h"

namespace testbed {

enum class FdtEdition { Fdt12, Fdt121 };

// The bytes of a DTM's stream.
using DataSet = std::string;

// A new object of a registered class.
com::Ptr<IDtm> CreateDtm(const wchar_t* progId);

class DtmDriver {
 public:
  DtmDriver(com::Ptr<Frame> frame, com::Ptr<IDtm> dtm, const _bstr_t& systemTag = L"Dtm1");
  DtmDriver(const DtmDriver&) = delete;
  // Releases a DTM that is still there, as far as it lets itself be released.
  ~DtmDriver();

  // Null once the DTM is released.
  const com::Ptr<IDtm>& Get() const { return dtm_; }

  // Each leaves the DTM running. A new one gets the first device type that it lists.
  void InitNew(FdtEdition edition = FdtEdition::Fdt121);
  void Load(const DataSet& dataSet, FdtEdition edition = FdtEdition::Fdt121);

  void Config(const _bstr_t& userLevel = L"planningEngineer");
  DataSet Save();

  // The items of IDTMBaseServices.
  _bstr_t GetItem(const _bstr_t& name);
  void SetItem(const _bstr_t& name, const _bstr_t& value = L"");

  // The key is a channel's name, or its position counted from 1.
  com::Ptr<IFdtChannel> GetChannel(_variant_t key);

  // Without a parent channel, as at the root of a topology.
  void SetCommunication();

  // Each prepares the DTM and pumps messages until it reports that it is ready. Release then drops
  // the driver's reference.
  void ReleaseCommunication();
  void Release();

 private:
  void SetEnvironment(FdtEdition edition);
  void Step(const char* name, const std::function<bool()>& call);
  void Prepare(const char* name, const char* event, const std::function<bool()>& call);

  const com::Ptr<Frame> frame_;
  com::Ptr<IDtm> dtm_;
  const _bstr_t systemTag_;
};

}  // namespace testbed
