/*
 * Translates connection, data set, lock and device states into icons and words in the panes of a
 * status bar. States come in as values, as names or as attributes of an XML update, and the last
 * two end in the setters for values. Such a setter looks up the state's row in a table and passes
 * it to Show, which picks the place for the words by the width of the pane. The communication pane
 * differs: its icon is cleared by a timer, not by the call that ends the exchange.
 */
#include "StelmarGUI/Areas/StatusArea.h"

#include <algorithm>
#include <iterator>

#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/Icons.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// The values are pane indices and also select the entry in kPaneWidths, so both have to keep the
// same order.
enum Pane {
  kOnlinePane,
  kCommunicationPane,
  kLockPane,
  kDataSetPane,
  kModifiedInDevicePane,
  kDirectModePane,
  kDeviceStatusPane,
  kSparePane,
  kStatusTextPane,
};

// The last pane takes the rest. A pane as narrow as this shows its text as a tooltip.
constexpr int kIconOnly = 24;
// Eight widths for nine panes: kStatusTextPane has no entry. It must not be passed to Show, which
// is why SetStatusText writes to its pane directly.
constexpr int kPaneWidths[] = {120,       kIconOnly, 140,       kIconOnly,
                               kIconOnly, kIconOnly, kIconOnly, kIconOnly};

// The communication icon lingers, so that even a short exchange can be seen.
constexpr UINT_PTR kLingerTimer = 65001;
constexpr UINT kLingerMilliseconds = 100;

// How a state looks, and what the DTM calls it. A table's first row serves for unknown states too.
template <class State>
struct Look {
  State state;
  Icon icon = Icon::None;
  // Without a text, Show clears the words that the previous state left in the pane.
  std::optional<TextId> text = {};
  const wchar_t* name = L"";
};

// Offline has no name of its own; it is reached by name as the first row, which also takes names
// that the table does not know.
constexpr Look<OnlineState> kOnlineLooks[] = {
    {OnlineState::Offline, Icon::Disconnected, TextId::Disconnected},
    {OnlineState::Online, Icon::Connected, TextId::Connected, L"Online"},
    {OnlineState::GoingOnline, Icon::GoingOnline, {}, L"GoingOnline"},
    {OnlineState::GoingOffline, Icon::GoingOffline, {}, L"GoingOffline"},
    {OnlineState::Aborted, Icon::Aborted, {}, L"Aborted"},
};

// This pane is an icon-only one, so the texts appear as tooltips, also for the two states without
// an icon.
constexpr Look<DataSetStatus> kDataSetLooks[] = {
    {DataSetStatus::Default, Icon::None, TextId::Default, L"default"},
    {DataSetStatus::ValidModified, Icon::Modified, TextId::ValidModified, L"validModified"},
    {DataSetStatus::InvalidModified, Icon::Error, TextId::InvalidModified, L"invalidModified"},
    {DataSetStatus::AllDataLoaded, Icon::None, TextId::AllDataLoaded, L"allDataLoaded"},
};

// The first row has neither icon nor text, so LockState::None blanks the pane.
constexpr Look<LockState> kLockLooks[] = {
    {LockState::None},
    {LockState::DataSet, Icon::DataSet, TextId::DataSet},
    {LockState::DataSetLocked, Icon::DataSetLocked, TextId::DataSetLocked},
    {LockState::Device, Icon::Device, TextId::Device},
    {LockState::DeviceLocked, Icon::DeviceLocked, TextId::DeviceLocked},
};

constexpr Look<DeviceStatus> kDeviceLooks[] = {
    {DeviceStatus::None},
    {DeviceStatus::Failure, Icon::Failure, TextId::Failure},
    {DeviceStatus::FunctionalCheck, Icon::FunctionalCheck, TextId::FunctionalCheck},
    {DeviceStatus::OffSpecification, Icon::OffSpecification, TextId::OffSpecification},
    {DeviceStatus::MaintenanceRequired, Icon::MaintenanceRequired, TextId::MaintenanceRequired},
    {DeviceStatus::Ok, Icon::DeviceOk, TextId::DeviceOk},
};

// The reference points into one of the constant tables above, which outlive the callers. A table
// must not be empty, since its first row is the fallback.
const auto& FindLook(const auto& looks, const auto& matches) {
  const auto found = std::ranges::find_if(looks, matches);
  return found == std::end(looks) ? looks[0] : *found;
}

const auto& LookOf(const auto& looks, auto state) {
  return FindLook(looks, [&](const auto& look) { return look.state == state; });
}

// The comparison is exact and minds the case: "online" does not match "Online" and so yields
// Offline.
auto StateNamed(const auto& looks, const _bstr_t& name) {
  return FindLook(looks, [&](const auto& look) { return name == look.name; }).state;
}

}  // namespace

void CStatusArea::Create(HWND parent) { CreateBar(parent, kPaneWidths); }

int CStatusArea::GetHeight() const { return ui::Height(ui::GetBounds(Handle())); }

void CStatusArea::Move(int x, int y, int width, int height, bool repaint) {
  MoveWindow(Handle(), x, y, width, height, repaint);
  if (repaint) {
    ui::Repaint(Handle());  // A bar that grows would keep the old edge of its last pane.
  }
}

void CStatusArea::SetOnlineStateText(const _bstr_t& name) {
  SetOnlineState(StateNamed(kOnlineLooks, name));
}

void CStatusArea::SetDataSetStateText(const _bstr_t& name) {
  SetDataSetState(StateNamed(kDataSetLooks, name));
}

void CStatusArea::OnUpdateUI(UpdateType type, const _bstr_t& text) {
  const xml::Document update = type == UpdateType::DtmInfo ? LoadXmlDocument(text) : nullptr;
  if (!update) {
    return;
  }
  _bstr_t value;
  // Fills value and tells whether the attribute has any text. An absent or empty one leaves its
  // pane alone, so an update may carry just some of the states. Each value has to be used before
  // the next read overwrites it.
  const auto read = [&](const wchar_t* path) {
    value = GetXmlAttribute(update, path);
    return !com::IsEmpty(value);
  };
  if (read(L"//@state")) {
    SetOnlineStateText(value);
  }
  if (read(L"//@dataSetState")) {
    SetDataSetStateText(value);
  }
  if (read(L"//@isCommunicating")) {
    SetCommunicating(value == L"1");
  }
  if (read(L"//@modifiedInDevice")) {
    SetModifiedInDevice(ParseBool(value));
  }
}

void CStatusArea::SetStatusText(const _bstr_t& text) { SetPaneText(kStatusTextPane, text); }

void CStatusArea::SetOnlineState(OnlineState state) {
  // A state that is not in the table shows the look of the first row, here Offline.
  const auto& look = LookOf(kOnlineLooks, state);
  Show(kOnlinePane, look.icon, look.text);
}

void CStatusArea::SetDataSetState(DataSetStatus state) {
  const auto& look = LookOf(kDataSetLooks, state);
  Show(kDataSetPane, look.icon, look.text);
}

void CStatusArea::SetLockState(LockState state) {
  const auto& look = LookOf(kLockLooks, state);
  Show(kLockPane, look.icon, look.text);
}

void CStatusArea::SetDeviceStatus(DeviceStatus status) {
  const auto& look = LookOf(kDeviceLooks, status);
  Show(kDeviceStatusPane, look.icon, look.text);
}

void CStatusArea::SetCommunicating(bool on) {
  // Without a window the timer would become one of the frame's thread.
  if (!Handle()) {
    return;
  }
  if (on) {
    // Stops the countdown of an earlier exchange, which would otherwise blank the icon in the
    // middle of this one.
    KillTimer(Handle(), kLingerTimer);
    Show(kCommunicationPane, Icon::Refreshing, TextId::Communicating);
  } else {
    SetPaneTooltip(kCommunicationPane, L"");
    // The tooltip goes at once, the icon when the timer fires: an exchange that ends after 10 ms
    // keeps it for about 110 ms. Ending twice starts the wait again, because the same timer id
    // replaces the running timer.
    SetTimer(Handle(), kLingerTimer, kLingerMilliseconds, nullptr);
  }
}

void CStatusArea::SetModifiedInDevice(bool on) {
  ShowFlag(kModifiedInDevicePane, on, Icon::ModifiedInDevice, TextId::ModifiedInDevice);
}

void CStatusArea::SetDirectMode(bool on) {
  ShowFlag(kDirectModePane, on, Icon::DirectMode, TextId::DirectMode);
}

ui::Result CStatusArea::OnMessage(const ui::Message& message) {
  if (message.id != WM_TIMER || message.wParam != kLingerTimer) {
    return {};
  }
  // A window timer repeats until it is killed, and one tick is enough here.
  KillTimer(Handle(), kLingerTimer);
  Show(kCommunicationPane, Icon::None, {});
  return 0;
}

void CStatusArea::Show(int pane, Icon icon, std::optional<TextId> text) {
  const _bstr_t words = text ? TextOf(texts_, *text) : _bstr_t();
  // The online pane, 120 wide, takes the words as text; the data set pane, 24 wide, takes them as
  // a tooltip.
  if (kPaneWidths[pane] == kIconOnly) {
    SetPaneTooltip(pane, words);
  } else {
    SetPaneText(pane, words);
  }
  SetPaneIcon(pane, GetIcon(icon));
}

void CStatusArea::ShowFlag(int pane, bool on, Icon icon, TextId text) {
  if (on) {
    Show(pane, icon, text);
  } else {
    // Clears both icon and tooltip, so that a flag that is off leaves nothing behind.
    Show(pane, Icon::None, {});
  }
}
