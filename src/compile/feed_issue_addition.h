#pragma once
// The additions of one issue of the reference feed: inline, as every feed
// issue of a run passes here, for the run and for its lot and groups.

#include "compile/checked_sum.h"
#include "compile/run_totals.h"

namespace closeout {

// Weighs the fed amount with the totals' reference feed factor and adds
// pounds and cost; false on an arithmetic fault.
inline bool add_feed_amounts(double fed_amount, double fed_cost, RunTotals* t) {
  const double pounds = (fed_amount * -1) * static_cast<double>(t->reference_feed_factor);
  const double cost = fed_cost * -1;
  return add_checked(t->reference_feed_pounds, pounds) && add_checked(t->reference_feed_cost, cost);
}

}  // namespace closeout
