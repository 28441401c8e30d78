#include "compile/compile_run.h"

#include <new>
#include <set>

#include "compile/directory_resolution.h"
#include "compile/first_selection.h"
#include "compile/lot_accumulation.h"
#include "compile/lot_filters.h"
#include "compile/parsed_criteria.h"
#include "reading/data_files.h"
#include "reading/directory_reader.h"
#include "records/facility_record.h"
#include "records/lot_record.h"
#include "records/operator_record.h"
#include "records/text.h"

namespace closeout {
namespace {

constexpr const char* kNoLotsMessage = "There were no lots that fit your criterea.";

// One run's reading of its directories, the reader chosen once.
struct DirectoryRun {
  const CompileEnvironment& env;
  const ParsedCriteria& criteria;
  std::unique_ptr<DirectoryReader> reader = make_directory_reader(env.read_strategy);
  bool facility_chosen = false;  // a directory reached the facility filter
};

// Selects, filters and accumulates the lots of one directory into *totals.
// Files are opened at the step that needs them: a directory whose lots are
// all excluded opens nothing further.
Status read_directory(DirectoryRun* run, const std::filesystem::path& directory, RunTotals* totals,
                      std::int64_t* included) {
  const FileSystem& fs = *run->env.fs;
  const DirectoryReader& reader = *run->reader;
  RecordFile lot_file;
  LotList lots;
  Status status = reader.open_by_number(fs, directory, kLotFileName, kLotRecordLength, &lot_file);
  if (status.ok()) status = first_selection(lot_file, run->criteria.years.range, &lots);
  if (!status.ok() || lots.included == 0) return status;

  RecordFile facility_file;
  status = reader.open_by_number(fs, directory, kFacilityFileName, kFacilityRecordLength, &facility_file);
  if (!status.ok()) return status;
  run->facility_chosen = true;
  status = run_lot_filters(lot_file, facility_file, run->criteria, &lots);
  if (!status.ok() || lots.included == 0) return status;

  AccumulationInput input{&fs, directory, &lot_file, &lots, run->criteria.reference_feed};
  status = accumulate_directory(reader, input, totals);
  if (status.ok()) *included = lots.included;
  return status;
}

NotReadReason reason_of(const Status& status) {
  return status.code() == Status::Code::out_of_range ? NotReadReason::figures_out_of_range
                                                     : NotReadReason::could_not_be_read;
}

// Reads the directory into a copy of the totals and keeps the copy only when
// the whole directory was read: a report never holds part of a directory.
void visit_directory(DirectoryRun* run, RunTotals* totals, DirectoryVisit* visit) {
  RunTotals trial = *totals;
  std::int64_t included = 0;
  Status status;
  try {
    status = read_directory(run, visit->path, &trial, &included);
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

CompileResult run_compile(const Criteria& entered, const CompileEnvironment& env) {
  const ParsedCriteria criteria = parse_criteria(entered);
  CompileResult result;
  CurrentDirectory default_directory;
  Status status = resolve_default_directory(criteria.default_directory, env, &default_directory);
  if (!status.ok()) {  // the message names the directory; nothing else is read
    result.outcome = RunOutcome::default_directory_unusable;
    result.message = status.message();
    return result;
  }

  result.year_warnings = criteria.years.warnings;
  if (criteria.years.failure != RunOutcome::report) {
    result.outcome = criteria.years.failure;
    result.message = criteria.years.message;
    return result;
  }

  DirectoryRun run{env, criteria};
  RunTotals totals;
  CurrentDirectory current = default_directory;
  std::set<std::filesystem::path> entered_paths;
  for (int box = 16; box >= 0; --box) {
    const std::string& text =
        box == 16 ? criteria.default_directory : criteria.further_directories[static_cast<std::size_t>(box)];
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
      if (!entered_paths.insert(canonical).second) {
        visit.reason = NotReadReason::listed_twice;
      } else {
        visit_directory(&run, &totals, &visit);
      }
    }
    result.directories.push_back(visit);
  }
  // A facility text that names no type empties the window's box, once a
  // directory has come as far as the facility filter.
  result.facility_text = criteria.facility_text;
  if (run.facility_chosen && !criteria.facility) {
    result.facility_box_emptied = !criteria.facility_text.empty();
    result.facility_text.clear();
  }
  result.totals = totals;

  result.operator_record = read_operator_record(env, default_directory.path, &result.notices);
  RunTotals guarded = totals;
  result.figures = prepare_figures(&guarded, criteria.diet_roughage);
  if (!result.figures.reportable) {
    result.outcome = RunOutcome::no_lots;
    result.message = kNoLotsMessage;
    return result;
  }
  result.outcome = RunOutcome::report;
  return result;
}

}  // namespace closeout
