#include "StelmarGUI/Support/Icons.h"

#include <array>
#include <mutex>

#include "platform/com/Paths.h"
#include "platform/com/Scoped.h"

namespace {

constexpr wchar_t kLibraryName[] = L"FendralResources.dll";
constexpr int kLastIconId = 37;
constexpr int kIconSize = 16;

struct IconStore {
  std::recursive_mutex mutex;
  int uses = 0;
  com::UniqueLibrary library;
  // By id.
  std::array<com::Unique<HICON, DestroyIcon>, kLastIconId + 1> icons;
};

// A view that its frame never closed must not free a library under the loader lock.
IconStore& GetStore() {
  static com::NeverDestroyed<IconStore> store;
  return *store;
}

}  // namespace

void LoadIcons() {
  IconStore& store = GetStore();
  const std::lock_guard lock(store.mutex);
  if (store.uses++ > 0) {
    return;
  }
  LoadIconLibrary();
  for (int id = 1; store.library && id <= kLastIconId; ++id) {
    store.icons[id].reset(
        static_cast<HICON>(LoadImageW(store.library.get(), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                      kIconSize, kIconSize, LR_DEFAULTCOLOR)));
  }
}

void ReleaseIcons() noexcept {
  IconStore& store = GetStore();
  const std::lock_guard lock(store.mutex);
  if (--store.uses > 0) {
    return;
  }
  store.uses = 0;
  for (auto& icon : store.icons) {
    icon.reset();
  }
  store.library.reset();
}

HICON GetIcon(Icon icon) noexcept {
  IconStore& store = GetStore();
  const std::lock_guard lock(store.mutex);
  const auto id = static_cast<std::size_t>(icon);
  return id < store.icons.size() ? store.icons[id].get() : nullptr;
}

bool LoadIconLibrary() {
  IconStore& store = GetStore();
  const std::lock_guard lock(store.mutex);
  if (store.library) {
    return false;
  }
  for (const _bstr_t& folder : {com::GetModuleFolder(com::ThisModule()), _bstr_t(L"")}) {
    store.library.reset(LoadLibraryExW(folder + kLibraryName, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (store.library) {
      return true;
    }
  }
  return false;
}
