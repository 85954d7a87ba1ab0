#include "testbed/fuzz/LayoutTarget.h"

#include <commctrl.h>

#include "platform/idl/Fdt.h"
#include "testbed/Ask.h"
#include "testbed/ControlHost.h"
#include "testbed/FakeDtm.h"
#include "testbed/Layouts.h"
#include "testbed/UserInput.h"
#include "testbed/fuzz/Mutations.h"

namespace testbed {
namespace {

constexpr wchar_t kFunctionCall[] = L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'/>";

com::Ptr<IDtmActiveXControl> CreateView() {
  CLSID classId;
  com::Check(CLSIDFromProgID(L"StelmarGUI.ParameterView", &classId));
  return com::CreateInstance<IDtmActiveXControl>(classId);
}

void VisitTabs(HWND host) {
  PumpPending();
  for (const HWND tabs : FindControls(host, WC_TABCONTROLW)) {
    for (int tab = 1; tab < TabCtrl_GetItemCount(tabs); ++tab) {
      TabCtrl_SetCurFocus(tabs, tab);
      PumpPending();
    }
  }
}

void VisitPages(HWND host) {
  VisitTabs(host);
  for (const HWND tree : FindControls(host, WC_TREEVIEWW)) {
    for (HTREEITEM item = TreeView_GetRoot(tree); (item = TreeView_GetNextSibling(tree, item));) {
      TreeView_SelectItem(tree, item);
      VisitTabs(host);
    }
  }
}

// Answers whether the view took the layout. The inspection runs on the first page.
bool Show(const _bstr_t& layout, const _bstr_t& values,
          const std::function<void(HWND host)>& inspect = {}) {
  const com::Ptr<FakeDtm> dtm = com::Make<FakeDtm>();
  dtm->layout = layout;
  dtm->dataSet = values;
  const com::Ptr<IDtmActiveXControl> view = CreateView();
  ControlHost host(com::Require(view.Get()), L"Parameters", {640, 480});
  // The view asks for the services, and never calls the IDtm.
  const bool bound = AskFlag(view, &IDtmActiveXControl::Init, L"1", kFunctionCall,
                             reinterpret_cast<IDtm*>(dtm->GetUnknown()));
  Expect(bound == (dtm->registered != nullptr), "The answer of Init and the registration differ");
  if (inspect) {
    inspect(host.Handle());
  }
  VisitPages(host.Handle());
  Expect(dtm->Count("SetItem") == 0, "The view wrote a value that nobody entered");
  if (bound) {
    SendMessageW(FindByText(host.Handle(), L"Cancel"), BM_CLICK, 0, 0);
    Expect(dtm->Count("CloseRequest") == 1, "The Cancel button does not work");
  }
  Expect(AskFlag(view, &IDtmActiveXControl::PrepareToRelease) && !dtm->registered,
         "The view did not let go of the DTM");
  return bound && IsWellFormed(layout);
}

}  // namespace

bool LayoutTarget::Feed(Random& random) {
  const bool full = !random.OneIn(4);
  const _bstr_t layout = MutateXml(full ? kFullLayout : kControllerLayout, random);
  const wchar_t* const values = full ? kFullData : kControllerData;
  return Show(layout, random.OneIn(2) ? MutateXml(values, random) : _bstr_t(values));
}

void LayoutTarget::CheckHealth() {
  Show(kControllerLayout, kControllerData, [](HWND host) {
    Expect(FindByText(host, L"Port") && FindByText(host, L"502"), "A sound layout is not shown");
  });
}

}  // namespace testbed
