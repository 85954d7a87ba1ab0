// A tab control that owns a page for each tab and shows one at a time. The pages' windows are its
// siblings.
#pragma once

#include <memory>
#include <vector>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"

class CTabbedControl final : public ui::Window {
 public:
  using Pages = std::vector<std::unique_ptr<IApplicationView>>;

  explicit CTabbedControl(ITabChangedHandler& handler) : handler_(handler) {}
  ~CTabbedControl() override { DestroyHandle(); }

  // The style may put the tabs on another side than the top.
  void Create(HWND parent, DWORD tabStyle = 0);
  // The first page becomes the current one.
  void AddPage(const _bstr_t& label, std::unique_ptr<IApplicationView> page);
  // Does not tell the handler.
  void SelectPage(int index);

  const Pages& GetPages() const { return pages_; }
  // Null without pages.
  IApplicationView* GetCurrentPage() const { return current_; }

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnReflected(const ui::Message& message) override;
  void OnSelChange();
  void ChooseFont();
  void FocusPage();
  RECT GetPageBounds() const;
  void PlacePage();

  ITabChangedHandler& handler_;
  Pages pages_;
  IApplicationView* current_ = nullptr;
  ui::UniqueFont font_;
};
