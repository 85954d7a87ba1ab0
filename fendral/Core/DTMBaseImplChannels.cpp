// The core's channel dictionary, which is an object of the satellite library.
#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Paths.h"
#include "fendral/Core/DTMBaseImpl.h"
#include "platform/idl/Satellite.h"

namespace {

constexpr wchar_t kSatelliteLibrary[] = L"PentrixSatellite_01.dll";

com::Ptr<IFdtChannelCollection> CreateDictionary() {
  return com::CreateInstance<IFdtChannelCollection>(__uuidof(ChannelDictionary));
}

com::UniqueLibrary LoadSatelliteFrom(const _bstr_t& folder) {
  // Without a folder, Windows would search the host's current one.
  return com::UniqueLibrary(
      com::IsEmpty(folder) ? nullptr : LoadLibraryW(CombinePath(folder, kSatelliteLibrary)));
}

_bstr_t GetSystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? folder : L"";
}

HRESULT RegisterSatellite(HMODULE module) {
  com::UniqueLibrary library = LoadSatelliteFrom(GetSystemFolder());
  if (!library) {
    library = LoadSatelliteFrom(GetModuleDirectory(module));
  }
  const FARPROC entry = library ? GetProcAddress(library.get(), "DllRegisterServer") : nullptr;
  return entry ? reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(entry)() : E_FAIL;
}

}  // namespace

void CDTMBaseImpl::CreateChannelDictionary(HMODULE module) {
  channels_ = CreateDictionary();
  if (!channels_) {
    SelfRegistration(module);
    channels_ = CreateDictionary();
  }
  if (!channels_) {
    throw CBaseException("CDTMBaseImpl::Initialize", ErrorCode::CreateComObjectFailed,
                         L"CChannelDictionary");
  }
}

void CDTMBaseImpl::SelfRegistration(HMODULE module) {
  RunLogged(this, [&] {
    if (module && !CreateDictionary() && FAILED(RegisterSatellite(module))) {
      throw CBaseException("CDTMBaseImpl::SelfRegistration", ErrorCode::CreateComObjectFailed);
    }
  });
}

void CDTMBaseImpl::AddChannel(const _bstr_t& name, IFdtChannel* channel) {
  if (const auto administration = com::Query<IChannelDictionaryAdmin>(channels_)) {
    if (const auto configuration = com::Query<IChannelConfiguration>(channel)) {
      configuration->SetChannelId(name);
    }
    administration->Add(name, channel);
  }
}

void CDTMBaseImpl::ClearChannelDictionary() {
  if (const auto administration = com::Query<IChannelDictionaryAdmin>(channels_)) {
    administration->RemoveAll();
  }
}

com::Ptr<IFdtChannel> CDTMBaseImpl::FindChannelByName(const _bstr_t& name) const {
  _variant_t key(name);
  com::Ptr<IFdtChannel> channel;
  if (FAILED(channels_->get_Item(&key, channel.Put())) || !channel) {
    throw CBaseException(" CDTMBaseImpl::FindChannelByName", ErrorCode::ChannelNotFound);
  }
  return channel;
}
