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
#include "compile/spread.h"
#include "compile/thirds.h"
#include "reading/lot_list.h"
#include "reading/lot_records.h"
#include "records/record_file.h"

namespace closeout {

class AnalysisAccumulator {
 public:
  // roughage_fraction: as the parsed criteria give it.
  AnalysisAccumulator(const AnalysisRequest& request, double roughage_fraction);

  // Where the analysis stood before a directory.
  struct Checkpoint {
    std::vector<GroupSet> groups;
    std::size_t lots = 0;
    std::size_t flagged = 0;
    std::int64_t left_out = 0;
  };
  Checkpoint checkpoint() const {
    return Checkpoint{groups_, keep_lots_ ? lots_.size() : lot_tallies_.size(), flagged_.size(), left_out_};
  }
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
    Status last_lot_done() override { return settle_held_lot(); }
    std::int64_t lots_left_out() const override { return left_out_; }

   private:
    // Adds a lot as the run adds it; its records follow.
    Status add_lot(const LotRecord& lot);
    Status add_feed_issue(const FeedIssue& issue);
    Status add_treatment(std::int64_t treatment_cost);
    Status add_sale(const Sale& sale);
    // Where flagged lots are left out, a lot is held until its last record
    // is in: then it is either added, its records in their order, or left
    // out. Either way the lots after it are added as they would be without it.
    Status settle_held_lot();

    struct HeldLot {
      bool holding = false;
      LotRecord record;
      Tally tally;  // its own, for its figures
      std::vector<FeedIssue> feed_issues;
      std::vector<std::int64_t> treatments;
      std::vector<Sale> sales;
    };
    AnalysisAccumulator& analysis_;
    RunTotals* run_;
    std::string directory_;
    FacilityTypeFinder facilities_;
    const LotList& lots_;
    std::size_t slot_ = 0;          // the lot being added
    std::vector<Tally*> targets_;   // its own tally and its groups'
    HeldLot held_;
    std::int64_t left_out_ = 0;
  };

  // The analysis of the run whose totals are `run`, the figures of every
  // group and lot computed; roughage_fraction as the parsed criteria give it.
  RunAnalysis finish(const RunTotals& run, double roughage_fraction);

 private:
  // The lots ranked by their own figures (those of the lot list, which
  // finish() computed first, or else of their tallies); *ranks gets each
  // lot's third.
  std::vector<BreakdownGroup> thirds(double roughage_fraction, std::vector<Third>* ranks) const;
  BreakdownGroup all_group(const RunTotals& run) const;
  // The breakdown by `key`, its groups' figures computed; *partition gets
  // each lot's group (with the spread).
  Breakdown breakdown_of(GroupKey key, const RunTotals& run, double roughage_fraction, LotPartition* partition) const;
  // The pen of the request projected from every lot kept and the run's pooled figures.
  PenProjection projection(const RunTotals& run, double roughage_fraction) const;
  // The spread of all lots and of each breakdown's groups, partitions[b]
  // giving the groups of breakdown b.
  void add_spreads(const std::vector<LotPartition>& partitions, RunAnalysis* analysis) const;
  // The included lots failing the checks, added to flagged_.
  void flag_included_lots();

  AnalysisRequest request_;
  double roughage_fraction_;
  std::vector<GroupSet> groups_;  // one per key read from the lot records
  bool thirds_ = false;
  bool keep_lots_ = false;        // the lot list asked for, or needed for the spread or the checks
  bool describe_lots_ = false;    // the lots' names and kinds kept too: they are shown
  bool find_facility_ = false;    // the facility type asked for
  bool spread_ = false;
  // With the spread: for each lot, the group it joined in each set, as met.
  std::vector<std::uint32_t> memberships_;
  std::vector<FlaggedLot> flagged_;
  std::int64_t left_out_ = 0;     // lots left out for failing a check
  std::vector<IncludedLot> lots_;
  // For the thirds only: each lot's own totals when there is no lot list to
  // hold them, and its records.
  ChunkedList<Tally, 4096> lot_tallies_;
  LotLedger ledger_;
};

}  // namespace closeout
