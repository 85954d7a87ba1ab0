#include "fendral/Documents/ViewDataDocument.h"
#include "tests/fendral/Documents/Outline.h"

namespace {

TEST(ViewDataDocument, ListsTheControlsWithTheirValuesUnchanged) {
  CViewDataDocument document;
  document.AddControlData(L"A", L"", L"", true, false);
  document.AddControlData(L"B", L"\"/><x a='&amp;", L"mA", false, true);
  EXPECT_EQ(Outline(document.GetXML()),
            "ViewData(ControlData tag=A value= enabled=1 modified=0,"
            "ControlData tag=B value=\"/><x a='&amp; unit=mA enabled=0 modified=1)");
}

}  // namespace
