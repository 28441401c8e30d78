#include "compile/compile_run.h"

#include <functional>
#include <new>
#include <set>

#include "compile/attribute_filters.h"
#include "compile/criteria_text.h"
#include "compile/data_files.h"
#include "compile/directory_resolution.h"
#include "compile/indexed_accumulation.h"
#include "compile/loaded_data_file.h"
#include "compile/lot_accumulation.h"
#include "compile/lot_selection.h"
#include "compile/report_layout.h"
#include "compile/year_range.h"
#include "records/facility_record.h"
#include "records/lot_record.h"
#include "records/operator_record.h"
#include "records/text.h"

namespace closeout {
namespace {

constexpr const char* kNoLotsMessage = "There were no lots that fit your criterea.";

// Selects, filters and accumulates the lots of one directory into *totals.
// Files are opened at the step that needs them: a directory whose lots are
// all excluded opens nothing further.
Status read_directory(const Criteria& criteria, const CompileEnvironment& env,
                      const std::filesystem::path& directory, const YearRange& years,
                      SelectionChoices* choices, RunTotals* totals, std::int64_t* included) {
  const FileSystem& fs = *env.fs;
  const bool indexed = env.read_strategy == ReadStrategy::indexed;
  // Indexed, the lot and facility files are read once into memory and every
  // pass reads its records from there.
  const auto open = indexed ? &load_data_file : &open_data_file;
  RecordFile lot_file;
  LotList lots;
  Status status = open(fs, directory, kLotFileName, kLotRecordLength, &lot_file);
  if (status.ok()) status = first_selection(lot_file, years, &lots);
  if (!status.ok() || lots.included == 0) return status;

  RecordFile facility_file;
  status = open(fs, directory, kFacilityFileName, kFacilityRecordLength, &facility_file);
  if (!status.ok()) return status;
  choose_facility_factor(choices);

  // In this order; after a filter that ran, no lot left ends the directory.
  const std::function<Status(bool*)> filters[] = {
      [&](bool* ran) { return origin_filter(lot_file, criteria.origin, &lots, ran); },
      [&](bool* ran) { return facility_filter(lot_file, facility_file, *choices, &lots, ran); },
      [&](bool* ran) { return age_started_filter(lot_file, criteria.age_started, choices, &lots, ran); },
      [&](bool* ran) { return breed_type_filter(lot_file, criteria.breed_type, choices, &lots, ran); },
      [&](bool* ran) { return gender_filter(lot_file, criteria.gender, &lots, ran); },
      [&](bool* ran) { return in_weight_filter(lot_file, criteria.in_weight, &lots, ran); },
      [&](bool* ran) { return month_filter(lot_file, criteria.month_started, &lots, ran); },
  };
  for (const auto& filter : filters) {
    bool ran = false;
    status = filter(&ran);
    if (!status.ok() || (ran && lots.included == 0)) return status;
  }

  AccumulationInput input{&fs, directory, &lot_file, &lots, criteria.reference_feed};
  status = indexed ? accumulate_directory_indexed(input, totals) : accumulate_directory(input, totals);
  if (status.ok()) *included = lots.included;
  return status;
}

NotReadReason reason_of(const Status& status) {
  return status.code() == Status::Code::out_of_range ? NotReadReason::figures_out_of_range
                                                     : NotReadReason::could_not_be_read;
}

// Reads the directory into a copy of the totals and keeps the copy only when
// the whole directory was read: a report never holds part of a directory.
void visit_directory(const Criteria& criteria, const CompileEnvironment& env, const YearRange& years,
                     SelectionChoices* choices, RunTotals* totals, DirectoryVisit* visit) {
  RunTotals trial = *totals;
  std::int64_t included = 0;
  Status status;
  try {
    status = read_directory(criteria, env, visit->path, years, choices, &trial, &included);
  } catch (const std::bad_alloc&) {
    status = Status::IoError("not enough memory to read the lot file");
  }
  if (!status.ok()) {
    visit->reason = reason_of(status);
    visit->detail = status.message();
    return;
  }
  *totals = trial;
  visit->read = true;
  visit->lots_included = included;
}

OperatorRecord read_operator_record(const CompileEnvironment& env, const std::filesystem::path& directory,
                                    std::vector<std::string>* notices) {
  RecordFile file;
  OperatorRecord record = decode_operator(ByteView());  // blank fields at their full widths
  Status status = open_data_file(*env.fs, directory, kOperatorFileName, kOperatorRecordLength, &file);
  if (status.ok() && file.whole_records() >= 1) status = read_record(file, 1, &decode_operator, &record);
  if (!status.ok()) {
    record = decode_operator(ByteView());
    notices->push_back("The operator's name and address could not be read: " + status.message());
  }
  return record;
}

}  // namespace

const char* reason_text(NotReadReason reason) {
  switch (reason) {
    case NotReadReason::not_found: return "not found";
    case NotReadReason::listed_twice: return "listed twice";
    case NotReadReason::could_not_be_read: return "could not be read";
    case NotReadReason::figures_out_of_range: return "figures out of range";
  }
  return "";
}

CompileResult run_compile(const Criteria& criteria, const CompileEnvironment& env) {
  CompileResult result;
  CurrentDirectory default_directory;
  Status status = resolve_default_directory(criteria, env, &default_directory);
  if (!status.ok()) {  // the message names the directory; nothing else is read
    result.outcome = RunOutcome::default_directory_unusable;
    result.message = status.message();
    return result;
  }

  YearReading years = read_year_range(criteria);
  result.year_warnings = years.warnings;
  if (years.failure != RunOutcome::report) {
    result.outcome = years.failure;
    result.message = years.message;
    return result;
  }

  SelectionChoices choices;
  choices.facility_text = criteria.facility;
  RunTotals totals;
  CurrentDirectory current = default_directory;
  std::set<std::filesystem::path> entered;
  for (int box = 16; box >= 0; --box) {
    std::string text = directory_text(box == 16 ? criteria.default_directory
                                                : criteria.further_directories[static_cast<std::size_t>(box)]);
    if (text.empty()) continue;
    DirectoryVisit visit;
    visit.box = box;
    visit.text = cp1252_to_utf8(text);
    CurrentDirectory next = default_directory;
    status = box == 16 ? Status::Ok() : resolve_directory_text(env, text, current, &next);
    std::filesystem::path canonical;
    if (status.ok()) status = env.fs->canonical(next.path, &canonical);
    if (!status.ok()) {
      visit.detail = status.message();  // not found: the current directory stays as it was
    } else {
      current = next;
      visit.path = next.path;
      if (!entered.insert(canonical).second) {
        visit.reason = NotReadReason::listed_twice;
      } else {
        visit_directory(criteria, env, years.range, &choices, &totals, &visit);
      }
    }
    result.directories.push_back(visit);
  }
  result.facility_box_emptied = choices.facility_text_emptied;
  result.facility_text = choices.facility_text;
  result.totals = totals;

  OperatorRecord operator_record = read_operator_record(env, default_directory.path, &result.notices);
  RunTotals guarded = totals;
  result.figures = prepare_figures(&guarded, criteria.diet_roughage);
  if (!result.figures.reportable) {
    result.outcome = RunOutcome::no_lots;
    result.message = kNoLotsMessage;
    return result;
  }
  result.outcome = RunOutcome::report;
  result.report = lay_out_report(ReportInput{&criteria, choices.facility_text, &operator_record, &totals,
                                             &result.figures, &result.directories});
  return result;
}

}  // namespace closeout
