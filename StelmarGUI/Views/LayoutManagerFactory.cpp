#include "StelmarGUI/Views/LayoutManagerFactory.h"

#include <utility>

#include "StelmarGUI/Views/LayoutManagers.h"

std::unique_ptr<ILayoutManager> CLayoutManagerFactory::CreateLayoutManager(
    const _bstr_t& name, IApplicationViewLayout* target, bool divider) {
  std::unique_ptr<ILayoutManager> manager;
  if (name == L"SingleColumnLayout") {
    manager = std::make_unique<CSingleColumnLayout>();
  } else if (name == L"DummyLayout") {
    manager = std::make_unique<CDummyLayout>();
  } else if (name == L"DoubleColumnLayout") {
    auto columns = std::make_unique<CDoubleColumnLayout>();
    columns->SetVerticalDivider(divider);
    manager = std::move(columns);
  } else {
    return nullptr;
  }
  manager->SetTarget(target);
  return manager;
}
