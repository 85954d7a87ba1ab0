// The measures of the benchmark. Each adds its rows to the report, or raises an error when the DTM
// does not do its work. A figure and its floor are taken in turns, so that a busy spell of the
// machine falls on both.
#pragma once

#include "testbed/bench/Report.h"

namespace testbed {

void MeasureOneTransaction(Report& report);
void MeasureQueuedTransactions(Report& report);

void MeasureCreation(Report& report);
void MeasureManyDtms(Report& report);

void EndureTransactions(Report& report);
void EndureLives(Report& report);
void EndureViews(Report& report);

}  // namespace testbed
