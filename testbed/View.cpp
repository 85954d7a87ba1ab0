// Usage: VarnelView [--every-control] [PICTURE]
// Shows the parameter view of the registered DTM, which is connected to the simulated controller,
// until it is closed. With a file name it takes a PNG picture of the view, and one with "-small"
// before the extension of a smaller window, and closes it at once.
//
// With --every-control it shows a layout that uses every kind of control, tabs and both column
// layouts, on a DTM of its own. Its pictures are PICTURE and PICTURE with "-tooltip", "-tabs",
// "-page2", "-tabs-small", "-small", "-scrolled" and "-enlarged" before its extension; the last
// is of a view in a container that creates it small and then enlarges it.
//
// No picture may have a part that is left unpainted.
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ui/WindowFunctions.h"
#include "testbed/ControllerDtm.h"
#include "testbed/FakeDtm.h"
#include "testbed/HartClient.h"
#include "testbed/Layouts.h"
#include "testbed/MessagePump.h"
#include "testbed/OpenView.h"
#include "testbed/Program.h"
#include "testbed/Screenshot.h"
#include "testbed/SimulatedController.h"
#include "testbed/UserInput.h"

namespace testbed {
namespace {

constexpr wchar_t kEveryControl[] = L"--every-control";
constexpr SIZE kLargeSize = {760, 620};
constexpr SIZE kSmallSize = {420, 300};
// A black square of this side is a part that nothing painted; text and lines make smaller ones.
constexpr int kUnpaintedSide = 16;

// "view.png" with "-tabs" gives "view-tabs.png".
std::wstring WithSuffix(const std::wstring& picture, const wchar_t* suffix) {
  const std::size_t dot = picture.rfind(L'.');
  const std::size_t separator = picture.find_last_of(L"\\/");
  const bool hasExtension = dot != picture.npos && (separator == picture.npos || dot > separator);
  std::wstring named = picture;
  named.insert(hasExtension ? dot : picture.size(), suffix);
  return named;
}

// Once the window has painted.
void TakePicture(HWND window, const std::wstring& path) {
  PumpPending();
  const Screenshot picture(window);
  picture.Save(path.c_str());
  if (const std::optional<POINT> black = picture.FindBlackSquare(kUnpaintedSide)) {
    throw std::runtime_error(com::Narrow(path) + " is left unpainted at " +
                             std::to_string(black->x) + ", " + std::to_string(black->y));
  }
}

void ShowView(const com::Ptr<Frame>& frame, IDtm* dtm, const wchar_t* picture) {
  OpenView view(frame, dtm);
  if (picture) {
    TakePicture(view.GetHost().Handle(), picture);
    view.GetHost().Resize(kSmallSize);
    TakePicture(view.GetHost().Handle(), WithSuffix(picture, L"-small"));
    return;
  }
  Say("View", L"open; OK and Apply store the values, OK and Cancel close it");
  while (!PumpUntil([&] { return !view.IsOpen(); })) {
  }
}

void RunControllerView(const wchar_t* picture) {
  const SimulatedController controller;
  const com::Ptr<Frame> frame = com::Make<Frame>();
  ControllerDtm dtm(frame);
  dtm.InitNew();
  dtm.Config();
  dtm.SetAddress(kLoopbackAddress, com::ToText(std::to_wstring(controller.GetPort())));
  Say("Simulate", L"a controller at " + dtm.DescribeAddress());

  // An address that the user enters is only stored: communication is never set again.
  dtm.SetCommunication();
  HartClient client(dtm.GetChannel(1L));
  client.Connect();
  ShowView(frame, dtm.Get(), picture);
  client.RequestDisconnect().Await();
  dtm.ReleaseCommunication();

  Say("Stored", dtm.DescribeSavedAddress());
  dtm.Release();
}

// Click the item in that row of the tree, and the tab of that index, as a user would.
void ClickItem(HWND tree, int row) {
  Click(tree, {40, TreeView_GetItemHeight(tree) * row + TreeView_GetItemHeight(tree) / 2});
}

void ClickTab(HWND tabs, int index) {
  RECT tab = {};
  TabCtrl_GetItemRect(tabs, index, &tab);
  Click(tabs, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
}

HWND FindFirst(HWND parent, const wchar_t* className) {
  const std::vector<HWND> found = FindControls(parent, className);
  Require(!found.empty(), "The view lacks a window that it should have");
  return found.front();
}

BOOL CALLBACK NoteTooltip(HWND window, LPARAM shown) {
  if (IsWindowVisible(window) && IsOfClass(window, TOOLTIPS_CLASSW)) {
    *reinterpret_cast<bool*>(shown) = true;
  }
  return TRUE;
}

bool IsTooltipShown() {
  bool shown = false;
  EnumThreadWindows(GetCurrentThreadId(), NoteTooltip, reinterpret_cast<LPARAM>(&shown));
  return shown;
}

void TakePictures(ControlHost& host, const std::wstring& picture) {
  const auto save = [&](const wchar_t* suffix) {
    TakePicture(host.Handle(), WithSuffix(picture, suffix));
  };
  const HWND tree = FindFirst(host.Handle(), WC_TREEVIEWW);
  save(L"");
  // The state icon stands 10 pixels left of the field.
  const HWND field = FindByText(host.Handle(), L"99");
  Require(field != nullptr, "The view lacks a field that it should have");
  Hover(field, {-20, ui::GetClientSize(field).cy / 2});
  Require(PumpUntil(IsTooltipShown), "No tooltip showed");
  save(L"-tooltip");
  Hover(tree, {4, 4});

  ClickItem(tree, 1);
  Require(!IsTooltipShown(), "The tooltip of a hidden view still shows");
  save(L"-tabs");
  ClickTab(FindFirst(host.Handle(), WC_TABCONTROLW), 1);
  save(L"-page2");
  ClickTab(FindFirst(host.Handle(), WC_TABCONTROLW), 0);
  host.Resize(kSmallSize);
  save(L"-tabs-small");
  ClickItem(tree, 0);
  save(L"-small");
  const HWND view = GetParent(FindByText(host.Handle(), L"Texts"));
  SendMessageW(view, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessageW(view, WM_HSCROLL, SB_PAGEDOWN, 0);
  save(L"-scrolled");
}

com::Ptr<IDtmActiveXControl> CreateView() {
  CLSID classId;
  com::Check(CLSIDFromProgID(L"StelmarGUI.ParameterView", &classId));
  const auto control = com::CreateInstance<IDtmActiveXControl>(classId);
  Require(control != nullptr, "StelmarGUI.ParameterView could not be created");
  return control;
}

// The control asks the object for the interfaces that it uses, so that any object serves.
void Bind(IDtmActiveXControl* control, FakeDtm* dtm) {
  VARIANT_BOOL bound = VARIANT_FALSE;
  com::Check(control->Init(_bstr_t(L"1"),
                           _bstr_t(L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'/>"),
                           reinterpret_cast<IDtm*>(dtm->GetUnknown()), &bound));
  Require(bound, "IDtmActiveXControl::Init was refused");
}

void Release(IDtmActiveXControl* control) {
  VARIANT_BOOL released = VARIANT_FALSE;
  control->PrepareToRelease(&released);
}

void RunEveryControl(const wchar_t* picture) {
  const com::Ptr<FakeDtm> dtm = com::Make<FakeDtm>();
  dtm->layout = kFullLayout;
  dtm->dataSet = kFullData;
  {
    const auto control = CreateView();
    ControlHost host(control, L"Every control", kLargeSize);
    bool closed = false;
    host.SetCloseHandler([&] { closed = true; });
    Bind(control, dtm);
    if (picture) {
      TakePictures(host, picture);
    } else {
      Say("View", L"open; close its window to end");
      while (!PumpUntil([&] { return closed; })) {
      }
    }
    Release(control);
  }
  if (picture) {
    const auto control = CreateView();
    ControlHost host(control, L"Enlarged", kSmallSize, kLargeSize);
    Bind(control, dtm);
    TakePicture(host.Handle(), WithSuffix(picture, L"-enlarged"));
    Release(control);
  }
}

void Run(ProgramArguments arguments) {
  const bool everyControl = !arguments.empty() && com::Equals(arguments[0], kEveryControl);
  if (everyControl) {
    arguments = arguments.subspan(1);
  }
  Require(arguments.size() <= 1, "Usage: VarnelView [--every-control] [PICTURE]");
  const wchar_t* picture = arguments.empty() ? nullptr : arguments[0];
  everyControl ? RunEveryControl(picture) : RunControllerView(picture);
}

}  // namespace
}  // namespace testbed

extern "C" int wmain(int count, wchar_t** arguments) {
  return testbed::RunProgram(count, arguments, testbed::Run);
}
