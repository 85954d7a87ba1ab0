/*
 * Exercises a CGenericApplicationView with fake controls: how it hands out XML data by tag,
 * refreshes and lists its controls, sums up their states and keeps their tooltips. The fixture
 * supplies the view with its window, the id 7 and a controller that writes down its calls. Add
 * passes a fake to the view, which then owns it, and the tests watch the fake's callbacks, the
 * controller's record or the view's windows.
 */
#include "StelmarGUI/Support/TooltipRelayHook.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "tests/StelmarGUI/Views/ViewFixture.h"

namespace {

class ApplicationView : public ViewFixture {
 protected:
  // A control that writes down its values, and fails at the value "bad".
  void AddReader(ControlId id, const _bstr_t& tag) {
    Add(id, tag).onData = [this](IXMLDOMNode* data) {
      const _bstr_t value = GetXmlAttribute(data, L"./@value");
      // Check throws before the value is stored, so values_ holds just what was taken without an
      // error.
      com::Check(value == L"bad" ? E_INVALIDARG : S_OK);
      values_.push_back(com::Narrow(value));
    };
  }

  HWND FindTooltip() const {
    HWND found = nullptr;
    // Each search goes on behind the last hit, until a window matches or none is left and the
    // result is null. The owner is the host and not the view, because Windows makes the top-level
    // ancestor the owner when a child window is named.
    while ((found = FindWindowExW(nullptr, found, nullptr, nullptr)) &&
           (GetWindow(found, GW_OWNER) != host_.Handle() ||
            SendMessageW(found, TTM_GETMAXTIPWIDTH, 0, 0) != 300)) {
    }
    return found;
  }

  Lines values_;
};

TEST_F(ApplicationView, GivesEachControlTheFirstDataOfItsTagInTheOrderOfTheIds) {
  // The id -1 is served after 1 and 2, as the largest unsigned number would be.
  AddReader(-1, L"Last");
  AddReader(2, L"it's");
  AddReader(1, L"A");
  // Put unescaped into an XPath literal, this tag would select the data of A. It must find
  // nothing, and an empty tag must not find the untagged element either.
  AddReader(3, L"x' or @tag='A");
  AddReader(4, L"");
  view_->SetData(
      LR"(<ViewData><ControlData value='untagged'/><ControlData tag='Last' value='3'/>
      <Group><ControlData tag='A' value='1'/></Group><ControlData tag='A' value='again'/>
      <ControlData tag="it's" value='2'/></ViewData>)");
  // Malformed XML reaches no control and throws nothing.
  view_->SetData(L"<ControlData tag='A' value='broken'>");
  EXPECT_EQ(values_, (Lines{"1", "2", "3"}));
}

TEST_F(ApplicationView, AControlThatFailsEndsTheDistribution) {
  AddReader(1, L"A");
  AddReader(2, L"B");
  AddReader(3, L"C");
  // The ids set the order, not the document: control 1 takes its value, 2 throws and 3 is not
  // reached. The error passes through SetData to its caller.
  EXPECT_COM_ERROR(view_->SetData(LR"(<ViewData><ControlData tag='C' value='3'/>
      <ControlData tag='B' value='bad'/><ControlData tag='A' value='1'/></ViewData>)"),
                   E_INVALIDARG);
  EXPECT_EQ(values_, Lines{"1"});
}

TEST_F(ApplicationView, AControlMayDestroyTheViewThatIsCallingIt) {
  // The view and its controls go away while RefreshControls is still looping over them, so the
  // loop has to notice this and end before control 2.
  Add(1).onRefresh = [&] { view_.reset(); };
  Add(2).onRefresh = [] { ADD_FAILURE(); };
  view_->RefreshControls();
  EXPECT_TRUE(ChildrenOf(host_.Handle()).empty());
}

TEST_F(ApplicationView, ListsItsControlsAndDestroysOneWhoseIdIsTaken) {
  EXPECT_EQ(Add(20001, L"A&").view, 7u);
  Add(20000, L"B");
  bool destroyed = false;
  auto duplicate = std::make_unique<FakeControl>();
  duplicate->id = 20000;
  duplicate->onDestroy = [&] { destroyed = true; };
  // The control that came first keeps the id 20000, and a null control is ignored.
  view_->AddControl(std::move(duplicate));
  view_->AddControl(nullptr);
  EXPECT_TRUE(destroyed);

  const xml::Document list = LoadXmlDocument(view_->GetListOfControls());
  Lines tags;
  // The list follows the ids, so B with 20000 comes before A& with 20001. The ampersand must have
  // been escaped, or the list would not load.
  for (const xml::Node& tag : xml::SelectNodes(list, L"/ListOfControls[@id='7']/Control/@tag")) {
    tags.push_back(com::Narrow(xml::GetValue(tag)));
  }
  EXPECT_EQ(tags, (Lines{"B", "A&"}));
}

TEST_F(ApplicationView, ReportsEachChangeOfTheHighestControlState) {
  FakeControl& first = Add(1);
  Add(2).state = ControlState::Modified;
  // Without a controller the change is not taken over, so the first update with one still counts
  // as a change.
  view_->SetController(nullptr);
  view_->UpdateViewState(1);
  EXPECT_EQ(view_->GetViewState(), ViewState::Normal);

  view_->SetController(&controller_);
  // The second control stays Modified throughout and outranks just the Normal of the first. The
  // repeated update finds nothing new, hence a single call to the controller in each round.
  for (const auto& [state, summary] : {std::pair(ControlState::Normal, ViewState::Modified),
                                       {ControlState::Refreshing, ViewState::Refreshing},
                                       {ControlState::NotAvailable, ViewState::NotAvailable},
                                       {ControlState::Error, ViewState::Error}}) {
    first.state = state;
    view_->UpdateViewState(1);
    view_->UpdateViewState(1);
    EXPECT_EQ(view_->GetViewState(), summary);
    EXPECT_EQ(controller_.TakeCalls(), Lines{"OnViewStateChanged 7"});
  }
  AskForHelp(view_->Handle(), 12);
  EXPECT_EQ(controller_.TakeCalls(), Lines{"ShowHelp 7 12"});
}

TEST_F(ApplicationView, KeepsOneTooltipForAWindowAndIsRelayedToWhileActive) {
  const HWND tooltip = FindTooltip();
  ui::Window field;
  field.CreateHandle({.parent = view_->Handle(), .style = WS_CHILD});
  // The second text replaces the first for the same window, and a null window adds no tool, which
  // leaves one.
  view_->AddTooltip(field.Handle(), L"Old");
  view_->AddTooltip(field.Handle(), L"New");
  view_->AddTooltip(nullptr, L"Nowhere");
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t text[100] = {};
  TTTOOLINFOW tool = {};
  // This size leaves out the last member of the structure, which older common controls do not
  // accept.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
  EXPECT_TEXT(text, L"New");
  view_->RemoveTooltip(field.Handle());
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 0);

  view_->Activate();
  // False means that the tooltip was registered already, by Activate. After the view's end, false
  // means that it was taken out already.
  EXPECT_FALSE(RegisterViewTooltip(view_->Handle(), tooltip));
  view_.reset();
  EXPECT_FALSE(UnregisterViewTooltip(tooltip));
  EXPECT_FALSE(IsWindow(tooltip));
}

}  // namespace
