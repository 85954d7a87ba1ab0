/*
 * Builds controls from small layout texts and checks which elements give a control, which id,
 * place and size it gets, and what is left when building fails. Build and BuildKind of the fixture
 * open a new view window each time, and the tests then read the real child windows under it. Only
 * the id test hands its elements to a factory of its own.
 */
#include "StelmarGUI/Controls/LabelWidth.h"
#include "platform/com/Scoped.h"
#include "platform/ui/Gdi.h"
#include "tests/StelmarGUI/Controls/ControlFixture.h"

namespace {

using ControlFactory = ControlFixture;

TEST_F(ControlFactory, BuildsEachKindInItsSizeAndMovesItAsAWhole) {
  // LabelWidth outlives the test, so the old value is put back on every way out, a failed ASSERT
  // included.
  const com::ScopeExit restore([before = LabelWidth] { LabelWidth = before; });
  LabelWidth = 100;
  // The longest of the three bit labels that BuildKind supplies sets the width of the bit control.
  // It is measured because it depends on the GUI font.
  const int widestBit = ui::MeasureText(nullptr, L"Both upper bits", ui::GetGuiFont()).cx;
  const std::tuple<const wchar_t*, int, int> kinds[] = {
      {L"FdtTextControl", 336, 32},      {L"FdtPackedAsciiControl", 336, 32},
      {L"FdtComboBoxControl", 336, 32},  {L"FdtIPAddressControl", 276, 32},
      {L"FdtOptionControl", 286, 68},    {L"FdtBitEnumeratedControl", 156 + widestBit, 68},
      {L"FdtButtonControl", 150, 28},    {L"FdtCaptionControl", 400, 20},
      {L"FdtStaticTextControl", 400, 20}};
  for (const auto& [kind, width, height] : kinds) {
    SCOPED_TRACE(com::Narrow(kind));
    ASSERT_TRUE(BuildKind(kind, L"label='Name'"));
    EXPECT_EQ(control_->GetTypeName(), kind);
    EXPECT_EQ(control_->GetTag(), L"T");
    EXPECT_EQ(ui::GetText(Child(kLabel)), L"Name");
    Item().MoveTo(300, 200);
    // The second move shows that a position is set and not added up: (5, 6) is expected, not (305,
    // 206).
    Item().MoveTo(5, 6);
    EXPECT_EQ(std::pair(Item().GetPosition().x, Item().GetPosition().y), std::pair(5L, 6L));
    EXPECT_EQ(Item().GetSize().cx, width);
    EXPECT_EQ(Item().GetSize().cy, height);
    control_->Destroy();
    EXPECT_FALSE(Child(0));
  }
}

TEST_F(ControlFactory, PassesOverOtherNodesAndCountsMissingIds) {
  for (const wchar_t* node : {L"<fdtTextControl/>", L"<p:FdtTextControl xmlns:p='urn:p'/>",
                              L"<?FdtTextControl x?>", L"text"}) {
    EXPECT_FALSE(Build(node)) << com::Narrow(node);
  }
  EXPECT_FALSE(GetControlFactory().CreateControl(nullptr, &view_, &controller_));

  // A new factory, so that ids handed out in other tests don't shift the count. The first button
  // has no id and gets 20000, '12x' is read as 12, and the image yields no control. The last
  // button still gets 20002, so 20001 is used up on the way.
  CFdtControlFactory factory;
  std::vector<ControlId> ids;
  for (const xml::Node& element : xml::SelectNodes(LoadXmlDocument(LR"(<V>
      <FdtButtonControl/><FdtButtonControl controlId='12x'/><FdtImageControl resourceId='9999'/>
      <FdtButtonControl controlId='x'/></V>)"),
                                                   L"/V/*")) {
    const auto control = factory.CreateControl(element, &view_, nullptr);
    ids.push_back(control ? control->GetControlId() : -1);
  }
  EXPECT_EQ(ids, (std::vector{20000, 12, -1, 20002}));
}

TEST_F(ControlFactory, ReadsPlaceAndSizeFromTheElement) {
  Build(
      LR"(<FdtTextControl groupType='3' unit='bar'><Location x='4' newRow='0' column='1'/>
      <OverwriteSize controlWidth='0' controlHeight='40'/><OverwriteLabelLines labelLines='3'/>
      </FdtTextControl>)");
  EXPECT_EQ(std::tuple(Item().GetGroupType(), Item().IsNewRow(), Item().GetColumn()),
            std::tuple(3, false, 1));
  const RECT field = ui::GetBounds(Child(kField));
  // A text field takes a controlWidth of 0 literally, hence equal left and right edges. A combo
  // box falls back to 150, as the table below expects.
  EXPECT_EQ(std::tuple(field.left, field.right, field.bottom), std::tuple(190, 190, 40));
  EXPECT_EQ(Item().GetSize().cy, 3 * ui::MeasureText(view_.Handle(), L"(").cy);
  EXPECT_EQ(ui::GetText(Child(kField + 1)), L"bar");

  const int wide = ui::MeasureText(view_.Handle(), L"W", ui::GetGuiFont()).cx;
  // With autoSize, 30 characters take 30 times the width of W plus 6, while 2 characters stay at
  // 150. Without it the length doesn't change the width.
  const std::pair<const wchar_t*, int> widths[] = {
      {L"<FdtComboBoxControl><OverwriteSize controlWidth='0'/></FdtComboBoxControl>", 150},
      {L"<FdtComboBoxControl><OverwriteSize controlWidth='80'/></FdtComboBoxControl>", 80},
      {L"<FdtTextControl stringLength='30' autoSize='1'/>", 30 * wide + 6},
      {L"<FdtTextControl stringLength='2' autoSize='1'/>", 150},
      {L"<FdtTextControl stringLength='30'/>", 150}};
  for (const auto& [element, width] : widths) {
    Build(element);
    EXPECT_EQ(ui::Width(ui::GetBounds(Child(kField))), width) << com::Narrow(element);
  }
}

TEST_F(ControlFactory, AMalformedNumberLeavesNoWindowBehind) {
  EXPECT_THROW(Build(L"<FdtTextControl><Location column=''/></FdtTextControl>"),
               std::invalid_argument);
  // Build drops the old control and opens the window before it parses, so a child found here would
  // come from the failed attempt.
  EXPECT_FALSE(Child(0));
  EXPECT_THROW(BuildKind(L"FdtOptionControl", L"groupType='x'"), std::runtime_error);
  EXPECT_FALSE(Child(0));
}

}  // namespace
