#pragma once
// Forms a run's breakdowns and lot list while the run adds its lots: every
// record the run adds to its totals is added, in the same order, to the
// totals of its lot and of the lot's group under each key asked for. A
// directory that fails is rolled back from every group and lot as it is from
// the run totals.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compile/analysis_request.h"
#include "compile/chunked_list.h"
#include "compile/facility_lookup.h"
#include "compile/group_set.h"
#include "compile/lot_ledger.h"
#include "compile/run_analysis.h"
#include "compile/run_totals.h"
#include "reading/lot_list.h"
#include "reading/lot_records.h"
#include "records/record_file.h"

namespace closeout {

class AnalysisAccumulator {
 public:
  explicit AnalysisAccumulator(const AnalysisRequest& request);

  // Where the analysis stood before a directory.
  struct Checkpoint {
    std::vector<GroupSet> groups;
    std::size_t lots = 0;
  };
  Checkpoint checkpoint() const { return Checkpoint{groups_, keep_lots_ ? lots_.size() : lot_tallies_.size()}; }
  void roll_back(Checkpoint checkpoint);

  // Adds the lots of one directory, as the reader visits them, to the run
  // totals exactly as the run alone adds them, and to the analysis.
  class DirectoryAdder final : public LotRecordsVisitor {
   public:
    // directory: the directory's text as shown; lots: its lot list, whose
    // included slots the reader visits in order.
    DirectoryAdder(AnalysisAccumulator& analysis, RunTotals* run, std::string directory,
                   const RecordFile& facility_file, const LotList& lots);
    Status lot(const LotRecord& lot) override;
    Status feed_issue(const FeedIssue& issue) override;
    Status treatment(std::int64_t treatment_cost) override;
    Status sale(const Sale& sale) override;

   private:
    AnalysisAccumulator& analysis_;
    RunTotals* run_;
    std::string directory_;
    FacilityTypeFinder facilities_;
    const LotList& lots_;
    std::size_t slot_ = 0;          // the lot being added
    std::vector<Tally*> targets_;   // its own tally and its groups'
  };

  // The analysis of the run whose totals are `run`, the figures of every
  // group and lot computed; roughage_fraction as the parsed criteria give it.
  RunAnalysis finish(const RunTotals& run, double roughage_fraction);

 private:
  // The lots ranked by their own figures (those of the lot list, which
  // finish() computed first, or else of their tallies).
  std::vector<BreakdownGroup> thirds(double roughage_fraction) const;
  BreakdownGroup all_group(const RunTotals& run) const;

  AnalysisRequest request_;
  std::vector<GroupSet> groups_;  // one per key read from the lot records
  bool thirds_ = false;
  bool keep_lots_ = false;        // the lot list asked for
  bool find_facility_ = false;    // the facility type asked for
  std::vector<IncludedLot> lots_;
  // For the thirds only: each lot's own totals when there is no lot list to
  // hold them, and its records.
  ChunkedList<Tally, 4096> lot_tallies_;
  LotLedger ledger_;
};

}  // namespace closeout
