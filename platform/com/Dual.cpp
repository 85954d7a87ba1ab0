/*
 * Finds the type information for a GUID in the type libraries embedded in this module, which the
 * first lookup loads and later ones reuse.
 */
#include "platform/com/Dual.h"

#include <string>
#include <vector>

#include "platform/com/Paths.h"
#include "platform/com/Scoped.h"

namespace com {
namespace {

std::vector<Ptr<ITypeLib>> LoadEmbeddedTypeLibraries() {
  const std::wstring path = CStr(GetModulePath(ThisModule()));
  std::vector<Ptr<ITypeLib>> libraries;
  // The ids must run from 1 without a gap: with resources 1, 2 and 4 the loop ends at 3 and
  // library 4 is not loaded.
  for (int id = 1; FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), L"TYPELIB"); ++id) {
    // LoadTypeLibEx picks one of several libraries by a number behind the file path, as in
    // module.dll\2.
    const std::wstring resource = path + L'\\' + std::to_wstring(id);
    Check(LoadTypeLibEx(resource.c_str(), REGKIND_NONE, libraries.emplace_back().Put()));
  }
  return libraries;
}

}  // namespace

Ptr<ITypeInfo> FindTypeInfo(REFGUID id) {
  static NeverDestroyed<std::vector<Ptr<ITypeLib>>> libraries(LoadEmbeddedTypeLibraries());
  for (const Ptr<ITypeLib>& library : *libraries) {
    Ptr<ITypeInfo> info;
    if (SUCCEEDED(library->GetTypeInfoOfGuid(id, info.Put()))) {
      return info;
    }
  }
  throw _com_error(TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace com
