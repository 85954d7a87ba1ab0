/*
 * Checks what the panes of the status bar show after updates in XML and after direct calls. Pane
 * reads the icon, text and tooltip of one pane back from the real control and joins them, so that
 * each expectation is one string. Steps within a test build on each other, because a pane keeps
 * its content until something changes it.
 */
#include "StelmarGUI/Areas/StatusArea.h"
#include "tests/StelmarGUI/Areas/AreaFixture.h"

namespace {

// Has to be the id under which the area starts its timer, because KillTimer is used below to ask
// whether that timer still runs.
constexpr UINT_PTR kLingerTimer = 65001;

class StatusArea : public AreaFixture {
 protected:
  StatusArea() {
    area_.Create(host_.Handle());
    area_.SetTextResource(&texts_);
  }

  void Update(const _bstr_t& attributes, UpdateType type = UpdateType::DtmInfo) {
    area_.OnUpdateUI(type, L"<DTMInfo " + attributes + L"/>");
  }

  // The icon's id, the text and the tooltip, such as "5|Connected|".
  std::string Pane(int pane) const {
    // Icons are compared by handle, so GetIcon has to return the same handle for an id each time.
    // A result of 38 means that none of the ids 0 to 37 matched.
    const auto icon = reinterpret_cast<HICON>(area_.Send(SB_GETICON, pane));
    int id = 0;
    while (id <= 37 && GetIcon(Icon{id}) != icon) {
      ++id;
    }
    wchar_t text[100] = {};
    wchar_t tooltip[100] = {};
    // This message takes no buffer size, so the text has to fit; the one for the tooltip gets its
    // size in the high word.
    area_.Send(SB_GETTEXTW, pane, text);
    area_.Send(SB_GETTIPTEXTW, MAKEWPARAM(pane, std::size(tooltip)), tooltip);
    return std::to_string(id) + "|" + com::Narrow(text) + "|" + com::Narrow(tooltip);
  }

  CStatusArea area_;
};

TEST_F(StatusArea, AnUpdateChangesThePaneOfEachAttribute) {
  const struct {
    const wchar_t* attributes;
    int pane;
    const char* shown;
  } kSteps[] = {
      {L"state='Online'", 0, "5|Connected|"},
      {L"state=''", 0, "5|Connected|"},
      {L"state='GoingOnline'", 0, "4||"},
      // Neither read as Online nor as the offline state of an empty text.
      {L"state='Online' <", 0, "4||"},
      {L"state='GoingOffline'", 0, "3||"},
      {L"state='Aborted'", 0, "1||"},
      {L"state='Configured'", 0, "2|Disconnected|"},
      {L"dataSetState='validModified'", 3, "31||ValidModified"},
      {L"dataSetState='invalidModified'", 3, "30||InvalidModified"},
      {L"dataSetState='allDataLoaded'", 3, "0||AllDataLoaded"},
      {L"dataSetState='other'", 3, "0||Default"},
      {L"modifiedInDevice='true'", 4, "37||Data modified in device"},
      {L"modifiedInDevice='0'", 4, "0||"},
  };
  // The order of the rows matters: the empty state leaves Connected in place only because the row
  // before it went online.
  for (const auto& step : kSteps) {
    Update(step.attributes);
    EXPECT_EQ(Pane(step.pane), step.shown) << com::Narrow(step.attributes);
  }
  // An update of another type is ignored, so the pane still shows the result of Configured.
  Update(L"state='Online'", UpdateType{3});
  EXPECT_EQ(Pane(0), "2|Disconnected|");

  // The state is applied although it stands behind the faulty attribute, so the pane is already
  // Connected when the exception arrives.
  EXPECT_THROW(Update(L"modifiedInDevice='yes' state='Online'"), std::runtime_error);
  EXPECT_EQ(Pane(0), "5|Connected|");
}

TEST_F(StatusArea, ShowsEachCodeAndClearsThePaneForAnUnknownOne) {
  const char* const kLocks[] = {"6|Data set|", "7|Data set locked|", "8|Device|",
                                "9|Device locked|", "0||"};
  // Codes count from 1. The last row belongs to the first unknown code, here 5, and 6 for the
  // devices below.
  for (int code = 1; const char* shown : kLocks) {
    area_.SetLockState(LockState{code++});
    EXPECT_EQ(Pane(2), shown);
  }
  const char* const kDevices[] = {"12||Failure",
                                  "13||Functional check",
                                  "35||Off specification",
                                  "11||Maintenance required",
                                  "36||OK",
                                  "0||"};
  for (int code = 1; const char* shown : kDevices) {
    area_.SetDeviceStatus(DeviceStatus{code++});
    EXPECT_EQ(Pane(6), shown);
  }
  area_.SetDirectMode(true);
  EXPECT_EQ(Pane(5), "15||Direct mode");
  area_.SetStatusText(L"Ready");
  EXPECT_EQ(Pane(8), "0|Ready|");

  area_.SetTextResource(nullptr);
  // An empty state still selects the offline icon 2, but without a text resource there is no word
  // to go with it.
  area_.SetOnlineStateText(L"");
  EXPECT_EQ(Pane(0), "2||");
}

TEST_F(StatusArea, TheCommunicationIconLingersUntilItsTimerFires) {
  // The second '1' comes while the timer of the '0' is pending and has to stop it, or the icon
  // would vanish during communication.
  for (const wchar_t* value : {L"'1'", L"'0'", L"'1'"}) {
    Update(L"isCommunicating=" + _bstr_t(value));
  }
  EXPECT_EQ(Pane(1), "16||Communication with device is in progress");
  EXPECT_FALSE(KillTimer(area_.Handle(), kLingerTimer));

  Update(L"isCommunicating='0'");
  EXPECT_EQ(Pane(1), "16||");
  MSG timer = {};
  // Waits for the real timer. GetMessageW returns -1 on failure, hence the comparison with 0.
  ASSERT_GT(GetMessageW(&timer, area_.Handle(), WM_TIMER, WM_TIMER), 0);
  DispatchMessageW(&timer);
  EXPECT_EQ(Pane(1), "0||");
  // The timer has to end after firing once, since a window timer otherwise repeats.
  EXPECT_FALSE(KillTimer(area_.Handle(), kLingerTimer));
}

}  // namespace
