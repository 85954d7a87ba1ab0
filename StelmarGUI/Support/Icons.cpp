#include "StelmarGUI/Support/Icons.h"

#include <array>

#include "platform/com/Paths.h"
#include "platform/com/Scoped.h"

namespace {

constexpr wchar_t kLibraryName[] = L"FendralResources.dll";
constexpr int kLastIconId = 37;
constexpr int kIconSize = 16;

struct IconStore {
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

// Spelled out, because GCC 12 leaves the array of `store = {}` uninitialised.
void ReleaseIcons() noexcept {
  IconStore& store = GetStore();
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
  const auto& icons = GetStore().icons;
  const auto id = static_cast<std::size_t>(icon);
  return id < icons.size() ? icons[id].get() : nullptr;
}

bool LoadIconLibrary() {
  com::UniqueLibrary& library = GetStore().library;
  if (library) {
    return false;
  }
  for (const _bstr_t& folder : {com::GetModuleFolder(com::ThisModule()), _bstr_t(L"")}) {
    library.reset(LoadLibraryExW(folder + kLibraryName, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (library) {
      return true;
    }
  }
  return false;
}
