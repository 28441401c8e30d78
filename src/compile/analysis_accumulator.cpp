/*
 * Adds a run's lots into breakdown tallies, an optional per-lot list and a ledger for thirds. The
 * constructor derives from the AnalysisRequest which of these are kept. A DirectoryAdder for each
 * directory receives lot() and then that lot's feed issues, treatments and sales, adding each
 * record to every Tally in targets_: the lot's own tally and its group in each GroupSet. With
 * exclude_flagged, a lot and its records are held until settle_held_lot checks them; a lot failing
 * the checks is left out. finish computes the figures, builds the breakdowns, spreads, flags and
 * projection, and moves the lot and flagged lists out, so it ends the run.
 */
#include "compile/analysis_accumulator.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "compile/group_figures.h"
#include "compile/lot_accumulation.h"
#include "compile/lot_classification.h"
#include "compile/rolling_years.h"
#include "compile/thirds.h"
#include "records/text.h"

namespace closeout {
namespace {

// Trims the spaces from CP1252 text, then converts it for display.
std::string shown(std::string_view cp1252) { return cp1252_for_display(trim_spaces(cp1252)); }

// The group of a choice: its name, placed by its place in the choice list.
template <typename Choice, std::size_t N>
Tally* choice_group(GroupSet* set, const std::array<Choice, N>& choices, const Choice* choice) {
  // A lot without a choice goes to the kNoGroup group, placed last.
  if (!choice) return set->group(std::string(kNoGroup), kNoGroup, GroupSet::kLast);
  // The position is the choice's index in the array: the third entry of kMonths gets position 2.
  return set->group(std::string(choice->name), choice->name, static_cast<int>(choice - choices.data()));
}

// Groups that stand in the order they were first met: origin, directory.
Tally* first_met_group(GroupSet* set, const std::string& identity, std::string_view shown) {
  if (identity.empty()) return set->group(identity, kNoGroup, GroupSet::kLast);
  return set->group(identity, shown, set->next_position());
}

// The figures of lots [begin, end).
void compute_lot_figures(IncludedLot* begin, IncludedLot* end, double roughage_fraction) {
  for (IncludedLot* lot = begin; lot != end; ++lot) lot->figures = group_figures(lot->tally, roughage_fraction);
}

// The lot list of a large operation is long: the figures of its second half
// are computed on a thread of their own while this one does the first.
void compute_lot_figures(std::vector<IncludedLot>* lots, double roughage_fraction) {
  // Below 2048 lots, middle is last and this thread computes every lot.
  constexpr std::size_t kSplitFrom = 2048;
  IncludedLot* const first = lots->data();
  IncludedLot* const last = first + lots->size();
  // Example: with 5000 lots, the helper does lots 2500 to 4999 and this thread does 0 to 2499.
  IncludedLot* middle = lots->size() >= kSplitFrom ? first + lots->size() / 2 : last;
  std::thread helper;
  if (middle != last) {
    try {
      helper = std::thread([=] { compute_lot_figures(middle, last, roughage_fraction); });
    } catch (const std::system_error&) {
      // When a thread cannot be started, the whole range falls to this thread.
      middle = last;  // no thread to be had: all on this one
    }
  }
  compute_lot_figures(first, middle, roughage_fraction);
  // Joined before returning, so all figures exist when finish goes on to read them.
  if (helper.joinable()) helper.join();
}

}  // namespace

AnalysisAccumulator::AnalysisAccumulator(const AnalysisRequest& request, double roughage_fraction)
    : request_(request), roughage_fraction_(roughage_fraction) {
  // Thirds come from the ledger, not a GroupSet; a key named twice gets only one set.
  for (GroupKey key : request.breakdowns) {
    if (key == GroupKey::thirds) {
      thirds_ = true;
    } else if (std::none_of(groups_.begin(), groups_.end(), [&](const GroupSet& set) { return set.key() == key; })) {
      groups_.emplace_back(key);
    }
    find_facility_ = find_facility_ || key == GroupKey::facility;
  }
  spread_ = request.spread || request.find_spread;
  // Lots are kept whenever a later step needs each lot's figures: the lot list, spreads, checks,
  // flags or the projection.
  keep_lots_ = request.lots || spread_ || request.checks || request.flag || request.projection;
  // Names, dates, origins and classes are stored only where they are shown: the lot list and the
  // flagged lists.
  describe_lots_ = request.lots || request.checks || request.flag;
  find_facility_ = find_facility_ || request.lots;
}

void AnalysisAccumulator::roll_back(Checkpoint checkpoint) {
  groups_ = std::move(checkpoint.groups);
  if (keep_lots_) lots_.resize(checkpoint.lots);
  lot_tallies_.truncate(checkpoint.lots);
  ledger_.truncate(checkpoint.lots);
  // memberships_ holds one entry per group set for each lot, so 10 lots with 3 sets take 30
  // entries.
  if (spread_) memberships_.resize(checkpoint.lots * groups_.size());
  flagged_.resize(checkpoint.flagged);
  left_out_ = checkpoint.left_out;
}

AnalysisAccumulator::DirectoryAdder::DirectoryAdder(AnalysisAccumulator& analysis, RunTotals* run,
                                                    std::string directory, const RecordFile& facility_file,
                                                    const LotList& lots)
    : analysis_(analysis), run_(run), directory_(std::move(directory)), facilities_(facility_file), lots_(lots) {
  if (analysis_.keep_lots_) {
    std::vector<IncludedLot>& list = analysis_.lots_;
    const std::size_t needed = list.size() + static_cast<std::size_t>(lots.included);
    // Growing to at least double capacity keeps many small directories from reallocating the list
    // each time.
    if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
  }
}

Status AnalysisAccumulator::DirectoryAdder::lot(const LotRecord& lot) {
  // The held lot is settled before this lot, so that its records are finished and its slot is
  // still current.
  Status status = settle_held_lot();
  if (!status.ok()) return status;
  // The reader visits the included slots in order, one lot() each.
  do {
    ++slot_;
  } while (slot_ < lots_.slots.size() && lots_.slots[slot_].empty());
  if (!analysis_.request_.exclude_flagged) return add_lot(lot);
  // Tallied alone so its figures can be checked; its records are kept to replay if it passes.
  held_.holding = true;
  held_.record = lot;
  held_.tally = Tally{};
  tally_lot(lot, run_->reference_feed_factor, &held_.tally);
  held_.feed_issues.clear();
  held_.treatments.clear();
  held_.sales.clear();
  return Status::Ok();
}

Status AnalysisAccumulator::DirectoryAdder::feed_issue(const FeedIssue& issue) {
  // While a lot is held, each record is tallied into its own tally and kept for replay.
  if (!held_.holding) return add_feed_issue(issue);
  tally_feed_issue(issue, &held_.tally);
  held_.feed_issues.push_back(issue);
  return Status::Ok();
}

Status AnalysisAccumulator::DirectoryAdder::treatment(std::int64_t treatment_cost) {
  if (!held_.holding) return add_treatment(treatment_cost);
  tally_treatment(treatment_cost, &held_.tally);
  held_.treatments.push_back(treatment_cost);
  return Status::Ok();
}

Status AnalysisAccumulator::DirectoryAdder::sale(const Sale& sale) {
  if (!held_.holding) return add_sale(sale);
  tally_sale(sale, &held_.tally);
  held_.sales.push_back(sale);
  return Status::Ok();
}

// A lot failing any check gives one FlaggedLot per failed check but counts once in left_out_, and
// its records are dropped. A passing lot is replayed through add_lot and the add_ methods in the
// order received, and the replay stops at the first fault.
Status AnalysisAccumulator::DirectoryAdder::settle_held_lot() {
  if (!held_.holding) return Status::Ok();
  held_.holding = false;
  const SummaryFigures figures = group_figures(held_.tally, analysis_.roughage_fraction_);
  const std::vector<FailedCheck> failed = failed_checks(held_.tally, figures, analysis_.request_.check_ranges);
  if (!failed.empty()) {
    for (const FailedCheck& check : failed) {
      analysis_.flagged_.push_back(FlaggedLot{directory_, slot_, shown(held_.record.lot_name), check});
    }
    ++left_out_;
    ++analysis_.left_out_;
    return Status::Ok();
  }
  Status status = add_lot(held_.record);
  for (const FeedIssue& issue : held_.feed_issues) {
    if (status.ok()) status = add_feed_issue(issue);
  }
  for (std::int64_t cost : held_.treatments) {
    if (status.ok()) status = add_treatment(cost);
  }
  for (const Sale& sale : held_.sales) {
    if (status.ok()) status = add_sale(sale);
  }
  return status;
}

Status AnalysisAccumulator::DirectoryAdder::add_lot(const LotRecord& lot) {
  // The run totals take the lot first; on a fault, no tally sees the lot.
  Status status = add_lot_fields(lot, run_);
  if (!status.ok()) return status;

  const FacilityType* facility_type = nullptr;
  if (analysis_.find_facility_) {
    status = facilities_.type_of(lot, &facility_type);
    if (!status.ok()) return status;
  }
  // Cleared for each lot, so the records that follow reach only this lot's tallies.
  targets_.clear();
  if (analysis_.keep_lots_) {
    // Braces, not emplace_back's parentheses: clang 14 cannot make an aggregate from those.
    if (analysis_.describe_lots_) {
      analysis_.lots_.push_back(IncludedLot{directory_, slot_, shown(lot.lot_name), shown(lot.start_date),
                                            shown(lot.origin), shown(lot.facility_name), facility_type,
                                            gender_of(lot), in_weight_class_of(lot), age_class_of(lot),
                                            breed_type_of(lot), Tally{}, {}});
    } else {  // kept for their figures alone
      analysis_.lots_.push_back(
          IncludedLot{{}, slot_, {}, {}, {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr, Tally{}, {}});
    }
    // The pointer into lots_ is taken after the push_back; the next push_back comes only after
    // targets_ is cleared again.
    targets_.push_back(&analysis_.lots_.back().tally);
  } else if (analysis_.thirds_) {
    analysis_.lot_tallies_.push_back(Tally{});
    targets_.push_back(&analysis_.lot_tallies_.back());
  }
  for (GroupSet& set : analysis_.groups_) {
    switch (set.key()) {
      case GroupKey::year: {
        const std::string year(start_year(lot));
        targets_.push_back(set.group(year, cp1252_for_display(year), 0));
        break;
      }
      case GroupKey::month: targets_.push_back(choice_group(&set, kMonths, month_of(lot))); break;
      case GroupKey::gender: targets_.push_back(choice_group(&set, kGenders, gender_of(lot))); break;
      case GroupKey::in_weight:
        targets_.push_back(choice_group(&set, kInWeightClasses, in_weight_class_of(lot)));
        break;
      case GroupKey::age: targets_.push_back(choice_group(&set, kAgeClasses, age_class_of(lot))); break;
      case GroupKey::breed: targets_.push_back(choice_group(&set, kBreedTypes, breed_type_of(lot))); break;
      case GroupKey::facility: targets_.push_back(choice_group(&set, kFacilityTypes, facility_type)); break;
      case GroupKey::origin: targets_.push_back(first_met_group(&set, folded(lot.origin), shown(lot.origin))); break;
      case GroupKey::directory: targets_.push_back(first_met_group(&set, directory_, directory_)); break;
      case GroupKey::thirds: break;
    }
    // Entry lot * groups_.size() + s is the member number of this lot in set s, which breakdown_of
    // reads back.
    if (analysis_.spread_) analysis_.memberships_.push_back(static_cast<std::uint32_t>(set.last_member()));
  }
  for (Tally* tally : targets_) tally_lot(lot, run_->reference_feed_factor, tally);
  // The ledger records each lot's additions so thirds can replay them into the tally of the lot's
  // third.
  if (analysis_.thirds_) analysis_.ledger_.begin_lot(lot, run_->reference_feed_factor);
  return status;
}

Status AnalysisAccumulator::DirectoryAdder::add_feed_issue(const FeedIssue& issue) {
  // The commonest record: the plain additions, and a Status made only on a fault.
  if (!add_feed_amounts(issue.fed_amount, issue.fed_cost, run_)) return feed_issue_fault(issue.k);
  for (Tally* tally : targets_) tally_feed_issue(issue, tally);
  if (analysis_.thirds_) analysis_.ledger_.add_feed_issue(issue);
  return Status::Ok();
}

Status AnalysisAccumulator::DirectoryAdder::add_treatment(std::int64_t treatment_cost) {
  Status status = closeout::add_treatment(treatment_cost, run_);
  if (!status.ok()) return status;
  for (Tally* tally : targets_) tally_treatment(treatment_cost, tally);
  if (analysis_.thirds_) analysis_.ledger_.add_treatment(treatment_cost);
  return status;
}

Status AnalysisAccumulator::DirectoryAdder::add_sale(const Sale& sale) {
  Status status = closeout::add_sale(sale.record, sale.k, run_);
  if (!status.ok()) return status;
  for (Tally* tally : targets_) tally_sale(sale, tally);
  if (analysis_.thirds_) analysis_.ledger_.add_sale(sale);
  return status;
}

std::vector<BreakdownGroup> AnalysisAccumulator::thirds(double roughage_fraction, std::vector<Third>* ranks_out) const {
  std::vector<std::optional<double>> returns;
  const std::size_t lots = keep_lots_ ? lots_.size() : lot_tallies_.size();
  returns.reserve(lots);
  for (std::size_t i = 0; i < lots; ++i) {
    // Kept lots already have figures from finish; otherwise each lot's figures are computed here
    // from its bare tally.
    const Figure figure = keep_lots_ ? lots_[i].figures[FigureId::return_per_head]
                                     : group_figures(lot_tallies_[i], roughage_fraction)[FigureId::return_per_head];
    // A lot whose return per head is unavailable is ranked from nullopt.
    returns.push_back(figure.available ? std::optional<double>(figure.value) : std::nullopt);
  }
  const std::vector<Third> ranks = rank_in_thirds(returns);
  std::array<Tally, kThirds.size()> tallies{};
  // In adding order, not rank order: the same additions as the run's.
  for (std::size_t i = 0; i < ranks.size(); ++i) ledger_.add_lot_to(i, &tallies[static_cast<std::size_t>(ranks[i])]);
  std::vector<BreakdownGroup> groups;
  for (Third third : kThirds) {
    const Tally& tally = tallies[static_cast<std::size_t>(third)];
    if (third == Third::unranked && tally.totals.lots_included == 0) continue;
    groups.push_back(BreakdownGroup{std::string(third_name(third)), tally, {}});
  }
  *ranks_out = ranks;
  return groups;
}

BreakdownGroup AnalysisAccumulator::all_group(const RunTotals& run) const {
  return BreakdownGroup{std::string(kAllGroup), Tally{run, false}, {}};
}

// Breakdowns and partitions are both filled in request order by finish, so index b matches; each
// breakdown's last group is All and gets the spread of every lot.
void AnalysisAccumulator::add_spreads(const std::vector<LotPartition>& partitions, RunAnalysis* analysis) const {
  std::vector<const SummaryFigures*> figures;
  figures.reserve(lots_.size());
  for (const IncludedLot& lot : lots_) figures.push_back(&lot.figures);
  const LotSpreads spreads = spreads_of(figures, partitions);
  // spread_found is set even when the spread was only needed for finding and is not shown.
  analysis->spread = request_.spread;
  analysis->spread_found = true;
  analysis->all_spread = spreads.all;
  for (std::size_t b = 0; b < partitions.size(); ++b) {
    std::vector<BreakdownGroup>& groups = analysis->breakdowns[b].groups;
    for (std::size_t g = 0; g < spreads.parts[b].size(); ++g) groups[g].spread = spreads.parts[b][g];
    groups.back().spread = spreads.all;  // All
  }
}

void AnalysisAccumulator::flag_included_lots() {
  for (const IncludedLot& lot : lots_) {
    for (const FailedCheck& check : failed_checks(lot.tally, lot.figures, request_.check_ranges)) {
      flagged_.push_back(FlaggedLot{lot.directory, lot.record, lot.name, check});
    }
  }
}

Breakdown AnalysisAccumulator::breakdown_of(GroupKey key, const RunTotals& run, double roughage_fraction,
                                            LotPartition* partition) const {
  Breakdown breakdown{key, {}, {}};
  // group_of gets one entry per kept lot only when a spread is needed; otherwise it stays empty.
  partition->group_of.assign(spread_ ? lots_.size() : 0, 0);
  if (key == GroupKey::thirds) {
    std::vector<Third> ranks;
    breakdown.groups = thirds(roughage_fraction, &ranks);
    // The unranked group is shown only when it has lots; the others always.
    for (std::size_t i = 0; spread_ && i < ranks.size(); ++i) {
      partition->group_of[i] = static_cast<std::size_t>(ranks[i]);
    }
  } else {
    for (std::size_t s = 0; s < groups_.size(); ++s) {
      if (groups_[s].key() != key) continue;
      std::vector<std::size_t> numbers;
      // numbers[g] is the member number of the g-th group in display order; place inverts it.
      // Example: numbers {2, 0, 1} gives place {1, 2, 0}, so a lot of member 2 falls in group 0.
      breakdown.groups = groups_[s].ordered(&numbers);
      std::vector<std::size_t> place(numbers.size());
      for (std::size_t g = 0; g < numbers.size(); ++g) place[numbers[g]] = g;
      for (std::size_t i = 0; spread_ && i < lots_.size(); ++i) {
        partition->group_of[i] = place[memberships_[i * groups_.size() + s]];
      }
    }
  }
  // Counted before All is appended, so the count holds only the real groups.
  partition->groups = breakdown.groups.size();
  for (BreakdownGroup& group : breakdown.groups) group.figures = group_figures(group.tally, roughage_fraction);
  if (key == GroupKey::year && (request_.rolling_years || request_.find_rolling_years)) {
    breakdown.rolling = five_years_before(breakdown.groups, roughage_fraction);
    breakdown.rolling_listed = request_.rolling_years;
  }
  // All goes last, where add_spreads looks for it.
  breakdown.groups.push_back(all_group(run));
  breakdown.groups.back().figures = group_figures(breakdown.groups.back().tally, roughage_fraction);
  return breakdown;
}

PenProjection AnalysisAccumulator::projection(const RunTotals& run, double roughage_fraction) const {
  std::vector<const SummaryFigures*> look_alikes;
  look_alikes.reserve(lots_.size());
  for (const IncludedLot& lot : lots_) look_alikes.push_back(&lot.figures);
  // prepare_figures takes a pointer, so it gets a copy of the run totals, which are const here.
  RunTotals guarded = run;
  return project_pen(*request_.projection, look_alikes, prepare_figures(&guarded, roughage_fraction));
}

RunAnalysis AnalysisAccumulator::finish(const RunTotals& run, double roughage_fraction) {
  RunAnalysis analysis;
  // First, because thirds, spreads, flags and the projection all read each lot's figures.
  compute_lot_figures(&lots_, roughage_fraction);
  std::vector<LotPartition> partitions;  // with the spread: each breakdown's groups of lots
  for (GroupKey key : request_.breakdowns) {
    LotPartition partition;
    analysis.breakdowns.push_back(breakdown_of(key, run, roughage_fraction, &partition));
    // A partition is kept only with a spread, one per breakdown in the same order.
    if (spread_) partitions.push_back(std::move(partition));
  }
  if (spread_) add_spreads(partitions, &analysis);
  // Left out, they were flagged as they came; else the lots still in are.
  if ((request_.checks || request_.flag) && !request_.exclude_flagged) flag_included_lots();
  analysis.checked = request_.checks;
  analysis.flagged_left_out = request_.exclude_flagged;
  analysis.flags_found = request_.checks || request_.flag || request_.exclude_flagged;
  analysis.flagged_list_place = request_.flagged_list_place;
  analysis.check_ranges = request_.check_ranges;
  // Both lists are moved out, so finish is the last call on this accumulator.
  analysis.flagged = std::move(flagged_);
  analysis.lots_left_out = left_out_;
  if (request_.projection) analysis.projection = projection(run, roughage_fraction);
  analysis.lots_listed = request_.lots;
  if (request_.lots) analysis.lots = std::move(lots_);
  return analysis;
}

}  // namespace closeout
