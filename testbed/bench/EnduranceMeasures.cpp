// Whether the process grows when the same work is done again and again.
#include "testbed/Ask.h"
#include "testbed/MessagePump.h"
#include "testbed/OpenView.h"
#include "testbed/bench/Measures.h"
#include "testbed/bench/Plant.h"
#include "testbed/bench/Usage.h"

namespace testbed {
namespace {

void PumpFor(std::chrono::milliseconds time) {
  (void)PumpUntil([] { return false; }, time);
}

// Threads that have done their work get the time to end, and posted messages are delivered.
Usage MeasureAtRest() {
  PumpFor(std::chrono::milliseconds(500));
  return MeasureUsage();
}

Usage MeasureGrowth(int times, auto&& work) {
  Repeat(times / 10, work);
  const Usage before = MeasureAtRest();
  Repeat(times, work);
  const Usage after = MeasureAtRest();
  return {after.memory - before.memory, after.threads - before.threads,
          after.windows - before.windows, after.gdiObjects - before.gdiObjects,
          after.handles - before.handles};
}

// The floor of work that hands objects to other threads, taken without the DTM. Wine loses a method
// table of 1 KB each time that a dual interface is marshalled after another was let go.
std::int64_t MeasureMarshallingLoss(int times) {
  const auto table = com::CreateInstance<IGlobalInterfaceTable>(CLSID_StdGlobalInterfaceTable);
  const com::Ptr<IDtm> object = com::Make<ChildDtm>();
  const auto marshal = [&] {
    DWORD cookie = 0;
    com::Check(table->RegisterInterfaceInGlobal(object, __uuidof(IDtm), &cookie));
    com::Check(table->RevokeInterfaceFromGlobal(cookie));
  };
  return MeasureGrowth(times, marshal).memory;
}

void AddRows(Report& report, const char* heading, const Usage& growth, std::int64_t floor = 0) {
  report.AddHeading(heading);
  if (floor > 0) {
    report.AddRatio("memory, beside bare marshalling", "B", growth.memory, floor, AtMost(1));
  } else {
    report.AddAmount("memory", "B", growth.memory, AtMost(0));
  }
  report.AddAmount("threads", "", growth.threads, AtMost(0));
  report.AddAmount("windows", "", growth.windows, AtMost(0));
  report.AddAmount("GDI objects", "", growth.gdiObjects, AtMost(0));
  report.AddAmount("kernel handles", "", growth.handles, AtMost(0));
}

}  // namespace

void EndureTransactions(Report& report) {
  CheckUsageGauges();
  const SimulatedController controller;
  Plant plant(controller, 1);
  AddRows(report, "Growth over 10,000 transactions",
          MeasureGrowth(10'000, [&] { plant.Transact(); }));
}

// Every other DTM is a new one that goes online, and the next one loads its data set.
void EndureLives(Report& report) {
  constexpr int kPairs = 100;
  // The two frames, and the first one's events when it hears that communication can be released.
  constexpr int kMarshalledPerPair = 3;
  CheckUsageGauges();
  const SimulatedController controller;
  const Usage growth = MeasureGrowth(kPairs, [&] {
    Plant plant(controller, 1);
    plant.Transact();
    AskText(plant.GetDtm().Get(), &IDtmParameter::GetParameters, L"FDT");
    plant.GetDtm().ReleaseCommunication();
    const DataSet dataSet = plant.GetDtm().Save();
    plant.GetDtm().Release();

    ControllerDtm reloaded(com::Make<Frame>());
    reloaded.Load(dataSet);
    reloaded.Config();
    reloaded.Release();
  });
  AddRows(report, "Growth over 200 lives of a DTM", growth,
          MeasureMarshallingLoss(kPairs * kMarshalledPerPair));
}

void EndureViews(Report& report) {
  constexpr int kOpenings = 200;
  CheckUsageGauges();
  const com::Ptr<Frame> frame = com::Make<Frame>();
  ControllerDtm dtm(frame);
  dtm.InitNew();
  dtm.Config();
  const Usage growth = MeasureGrowth(kOpenings, [&] {
    OpenView view(frame, dtm.Get());
    RedrawWindow(view.GetHost().Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    view.Close();
    PumpFor(std::chrono::milliseconds(10));
    frame->ForgetCalls();
  });
  AddRows(report, "Growth over 200 openings of the view", growth,
          MeasureMarshallingLoss(kOpenings));
}

}  // namespace testbed
