/*
 * Runs the same checks over the kinds of control that have a label and a state icon: which state
 * wins, when input is accepted, and what new data leaves alone. Data goes in through Give, and the
 * results are read from the child windows, the tooltips kept by the fake view and the events kept
 * by the fake controller. The last test closes the view or the control from inside the control's
 * own event, and there a plain button joins the other kinds.
 */
#include "StelmarGUI/Support/Icons.h"
#include "platform/com/Scoped.h"
#include "tests/StelmarGUI/Controls/ControlFixture.h"

namespace {

constexpr const wchar_t* kKinds[] = {L"FdtTextControl",     L"FdtPackedAsciiControl",
                                     L"FdtComboBoxControl", L"FdtIPAddressControl",
                                     L"FdtOptionControl",   L"FdtBitEnumeratedControl"};

class LabelledControl : public ControlFixture {
 protected:
  // Text fields refuse input by turning read-only and stay enabled, so their edit style is read.
  // The other kinds are judged by whether their window is enabled.
  bool AcceptsInput() const {
    const bool isText = com::EndsWith(control_->GetTypeName(), L"TextControl") ||
                        com::EndsWith(control_->GetTypeName(), L"AsciiControl");
    return isText ? !ui::HasStyle(Child(kField), ES_READONLY) : IsWindowEnabled(Child(kField));
  }

  // Showing the modified state asks for its text, whether or not the windows still exist.
  struct TextSpy : ITextResource {
    _bstr_t GetTextByKey(const _bstr_t&) const override { return L""; }
    _bstr_t GetTextById(TextId) const override {
      asked = true;
      return L"";
    }
    // Mutable because GetTextById is const.
    mutable bool asked = false;
  } spy_;
};

TEST_F(LabelledControl, ShowsTheFirstStateThatApplies) {
  LoadIcons();
  const com::ScopeExit release(ReleaseIcons);
  // Without loaded icons both sides of the icon comparison below could be null and still agree.
  ASSERT_TRUE(GetIcon(Icon::Blank));
  // Each row adds its attributes to those above it.
  const std::tuple<const wchar_t*, ControlState, Icon, const wchar_t*> steps[] = {
      {L" modified='1'", ControlState::Modified, Icon::Modified, L"This value is modified!"},
      {L" semanticError='Bad' inconsistentFlag='Bad'", ControlState::Error, Icon::Error, L"Bad"},
      {L" refreshing='1'", ControlState::Refreshing, Icon::Refreshing,
       L"This value is read from device periodically!"},
      {L" available='0'", ControlState::NotAvailable, Icon::NotAvailable,
       L"Value is not available!"}};
  for (const wchar_t* kind : kKinds) {
    for (const bool explained : {true, false}) {
      SCOPED_TRACE(com::Narrow(kind));
      BuildKind(kind, L"", explained ? L"enableIconTooltip='1'" : L"");
      view_.stateChanges = 0;
      _bstr_t attributes = L"";
      for (const auto& [added, state, icon, tooltip] : steps) {
        attributes += added;
        Give(attributes);
        // The rows run from the weakest state to the strongest. After the second row the data is
        // both modified and faulty, and Error must win; after the fourth all conditions hold, and
        // NotAvailable must win.
        EXPECT_EQ(control_->GetState(), state);
        EXPECT_EQ(reinterpret_cast<HICON>(Send(kIcon, STM_GETICON)), GetIcon(icon));
        // Looking up a missing window in the map gives an empty text, which stands for no tooltip.
        // The error text is expected even when the layout doesn't enable icon tooltips.
        EXPECT_EQ(view_.tooltips[Child(kIcon)],
                  explained || state == ControlState::Error ? tooltip : L"");
      }
      Give(L"");
      Give(L"");
      EXPECT_EQ(control_->GetState(), ControlState::Normal);
      EXPECT_FALSE(view_.tooltips.contains(Child(kIcon)));
      // Four steps and the return to normal make five changes. The second empty data changes
      // nothing and must not be counted.
      EXPECT_EQ(view_.stateChanges, 5);
    }
  }
  EXPECT_EQ(controller_.TakeEvents(), Lines());
}

TEST_F(LabelledControl, NeedsTheConsentOfLayoutDataAndUserLevel) {
  for (const wchar_t* kind : kKinds) {
    SCOPED_TRACE(com::Narrow(kind));
    BuildKind(kind);
    Give(L"enabled='false'");
    EXPECT_FALSE(AcceptsInput());
    Give(L"");
    EXPECT_TRUE(AcceptsInput());
    controller_.editable = false;
    // The control doesn't watch the controller's flag; it has to be told to read it again.
    control_->RefreshEditable();
    EXPECT_FALSE(AcceptsInput());
    // Put back before the next build, since the controller is shared by all rounds of the loop.
    controller_.editable = true;

    BuildKind(kind, L"enabled='true'");
    Give(L"enabled='true'");
    EXPECT_FALSE(AcceptsInput());
  }
}

TEST_F(LabelledControl, KeepsLabelAndTooltipUntilTheDataNamesOthers) {
  for (const wchar_t* kind : kKinds) {
    SCOPED_TRACE(com::Narrow(kind));
    BuildKind(kind, L"label='Old'");
    Give(L"label='New' tooltip='Help'");
    // Data that names neither keeps both, so the label doesn't return to Old. An empty tooltip, as
    // given further down, is different: it removes the entry.
    Give(L"");
    EXPECT_EQ(ui::GetText(Child(kLabel)), L"New");
    EXPECT_EQ(view_.tooltips[Child(kLabel)], L"Help");
    Give(L"tooltip=''");
    EXPECT_FALSE(view_.tooltips.contains(Child(kLabel)));
  }
}

TEST_F(LabelledControl, SurvivesBeingDestroyedByItsOwnEvent) {
  controller_.texts = &spy_;
  const auto click = [&] { Send(kField + 1, BM_CLICK); };
  const std::pair<const wchar_t*, std::function<void()>> edits[] = {
      {L"FdtTextControl",
       [&] {
         Type(Child(kField), L"1");
         Send(kField, WM_KEYUP, VK_RETURN);
       }},
      {L"FdtTextControl",
       [&] {
         Type(Child(kField), L"1");
         Leave();
       }},
      {L"FdtIPAddressControl",
       [&] {
         Type(ChildOf(Child(kField), 0), L"1");
         Leave();
       }},
      {L"FdtComboBoxControl", [&] { Send(kField, WM_KEYDOWN, VK_DOWN); }},
      {L"FdtOptionControl", click},
      {L"FdtBitEnumeratedControl", click},
      {L"FdtButtonControl", [&] { Send(0, BM_CLICK); }}};
  // The view loses its window, its control, or both.
  const std::function<void()> closings[] = {[&] { view_.DestroyHandle(); },
                                            [&] { control_.reset(); },
                                            [&] { BuildKind(L"FdtStaticTextControl"); }};
  for (const auto& [kind, edit] : edits) {
    for (const auto& close : closings) {
      SCOPED_TRACE(com::Narrow(kind));
      // Built anew each round because the round before destroyed it. Icon tooltips are on so that
      // showing the modified state has to ask the spy for a text.
      BuildKind(kind, L"", L"enableIconTooltip='1'");
      Give(L"modified='1'");
      controller_.onEvent = [&] {
        close();
        // Cleared after the closing, because building the control, and the new one that a closing
        // may build, can ask for texts too. From here on only the code that resumes after the
        // event can set it.
        spy_.asked = false;
      };
      edit();
      // Losing the window or the focus while closing must not send the edit a second time.
      EXPECT_EQ(controller_.TakeEvents().size(), 1u);
      EXPECT_FALSE(spy_.asked) << "The state was shown after the end.";
    }
  }
}

}  // namespace
