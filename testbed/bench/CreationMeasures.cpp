// What a DTM costs to create, alone and among many.
#include <deque>
#include <optional>

#include "testbed/Ask.h"
#include "testbed/ControllerDtm.h"
#include "testbed/bench/Measures.h"
#include "testbed/bench/Samples.h"
#include "testbed/bench/Usage.h"

namespace testbed {
namespace {

// Adds a configured DTM. Making its frame is not timed.
Milliseconds TimeCreation(std::deque<ControllerDtm>& dtms) {
  const com::Ptr<Frame> frame = com::Make<Frame>();
  return Time([&] {
    // The caller's deque keeps the DTM alive after the timing, so its destruction is not part of
    // the figure, and a reference into a deque stays valid as more are added at the end.
    ControllerDtm& dtm = dtms.emplace_back(frame);
    dtm.InitNew();
    dtm.Config();
  });
}

// The class ID is looked up before the clock starts, so only the creations and the end of each
// temporary pointer are timed.
Milliseconds TimeHundredDocuments() {
  CLSID classId;
  com::Check(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &classId));
  return Time([&] {
    Repeat(100, [&] {
      com::Check(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                  com::Ptr<IUnknown>().PutVoid()));
    });
  });
}

}  // namespace

// Each turn starts with an empty deque, so every creation timed here is that of a lone DTM. With
// 21 turns the median is the eleventh fastest time.
void MeasureCreation(Report& report) {
  constexpr int kTurns = 21;
  Samples creation;
  Samples parameters;
  Samples floor;
  Repeat(kTurns, [&] {
    std::deque<ControllerDtm> dtms;
    creation.Add(TimeCreation(dtms));
    floor.Add(TimeHundredDocuments());
    parameters.Add(Time([&] {
      // The search for the text is timed too. It proves that the document was really produced:
      // without the text, Check gets E_FAIL.
      const _bstr_t document = AskText(dtms[0].Get(), &IDtmParameter::GetParameters, L"FDT");
      com::Check(com::Contains(document, L"Rack 0 Slot 23 Channel 7") ? S_OK : E_FAIL);
    }));
  });
  report.AddHeading("One DTM, beside 100 CoCreateInstance calls for a DOM document");
  report.AddRatio("creating it up to Configured", "ms", creation.GetMedian(), floor.GetMedian(),
                  AtMost(1));
  report.AddRatio("GetParameters", "ms", parameters.GetMedian(), floor.GetMedian(), AtMost(1));
}

void MeasureManyDtms(Report& report) {
  constexpr int kTurns = 9;
  constexpr int kDtms = 100;
  constexpr int kFirst = 10;
  constexpr double kMegabyte = 1024 * 1024;
  CheckUsageGauges();
  Samples first;
  Samples last;
  double largest = 0;
  Repeat(kTurns, [&] {
    const std::int64_t before = MeasureMemory();
    std::deque<ControllerDtm> dtms;
    Repeat(kFirst, [&] { first.Add(TimeCreation(dtms)); });
    // 10 timed creations, 89 untimed and 1 timed make the 100 DTMs. Over nine turns that gives 90
    // samples for the first ten and 9 for the last.
    Repeat(kDtms - kFirst - 1, [&] { TimeCreation(dtms); });
    last.Add(TimeCreation(dtms));
    // Read while all 100 DTMs are still alive. The worst turn counts: growth of 200 MB would be 2
    // MB for each.
    largest = std::max(largest, (MeasureMemory() - before) / kMegabyte / kDtms);
  });
  report.AddHeading("100 DTMs in one process");
  report.AddAmount("memory for each", "MB", largest, AtMost(4));
  report.AddRatio("the last, beside the first ten", "ms", last.GetMedian(), first.GetMedian(),
                  AtMost(1.5));
}

}  // namespace testbed
