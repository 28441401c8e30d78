#include "compile/compile_run.h"

#include <initializer_list>
#include <new>
#include <optional>

#include "compile/analysis_accumulator.h"
#include "compile/directory_resolution.h"
#include "compile/directory_walk.h"
#include "compile/first_selection.h"
#include "compile/lot_accumulation.h"
#include "compile/lot_filters.h"
#include "compile/parsed_criteria.h"
#include "compile/partial_record_notice.h"
#include "reading/data_files.h"
#include "reading/directory_reader.h"
#include "records/facility_record.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/operator_record.h"
#include "records/ration_record.h"
#include "records/text.h"
#include "records/treatment_record.h"

namespace closeout {
namespace {

// "criterea" as it is printed: the stored reports have it so.
constexpr const char* kNoLotsMessage = "There were no lots that fit your criterea.";

// One run's reading of its directories, the reader chosen once.
struct DirectoryRun {
  const CompileEnvironment& env;
  const ParsedCriteria& criteria;
  std::unique_ptr<DirectoryReader> reader = make_directory_reader(env.read_strategy);
  bool reference_feed_found = false;  // in a ration file of a directory read
  AnalysisAccumulator* analysis = nullptr;  // null: no breakdown or lot list asked for
  std::vector<std::string> partial_records{};  // of the directories read whole
};

struct DataFile {
  const char* name;
  std::size_t record_length;
};

// The files a directory's reading reached, for their partial records.
Status note_partial_records(const DirectoryRun& run, const DirectoryVisit& visit,
                            std::initializer_list<DataFile> files, std::vector<std::string>* notices) {
  Status status;
  for (const DataFile& file : files) {
    if (status.ok()) status = note_partial_record(*run.env.fs, visit.path, visit.text, file.name, file.record_length,
                                                  notices);
  }
  return status;
}

// The files the accumulation of a directory's lots read: the ration and
// feed files only for a reference feed.
Status note_accumulated_files(const DirectoryRun& run, const DirectoryVisit& visit,
                              std::vector<std::string>* notices) {
  Status status;
  if (!run.criteria.reference_feed.empty()) {
    status = note_partial_records(
        run, visit, {{kRationFileName, kRationRecordLength}, {kFeedFileName, kFeedRecordLength}}, notices);
  }
  if (!status.ok()) return status;
  return note_partial_records(run, visit,
                              {{kVetFileName, kTreatmentRecordLength},
                               {kMedicineFileName, kTreatmentRecordLength},
                               {kMarketFileName, kMarketRecordLength}},
                              notices);
}

// The lot file is missing (not empty): a folder that is no yard, most likely
// a mistyped directory.
Status no_lot_file(const FileSystem& fs, const std::filesystem::path& directory, const RecordFile& lot_file) {
  if (lot_file.length() != 0 || fs.kind(find_data_file(fs, directory, kLotFileName)) != EntryKind::missing) {
    return Status::Ok();
  }
  return Status::NotFound("no " + std::string(kLotFileName) + " in " + directory.string());
}

// Selects, filters and accumulates the lots of one directory into *totals.
// Files are opened at the step that needs them: a directory whose lots are
// all excluded opens nothing further.
Status read_directory(DirectoryRun* run, const DirectoryVisit& visit, RunTotals* totals, std::int64_t* included,
                      bool* feed_found, std::vector<std::string>* partial_records) {
  const std::filesystem::path& directory = visit.path;
  const FileSystem& fs = *run->env.fs;
  const DirectoryReader& reader = *run->reader;
  RecordFile lot_file;
  LotList lots;
  Status status = reader.open_by_number(fs, directory, kLotFileName, kLotRecordLength, &lot_file);
  if (status.ok()) status = no_lot_file(fs, directory, lot_file);
  if (status.ok()) status = first_selection(lot_file, run->criteria.years.range, &lots);
  if (status.ok()) status = note_partial_records(*run, visit, {{kLotFileName, kLotRecordLength}}, partial_records);
  if (!status.ok() || lots.included == 0) return status;

  RecordFile facility_file;
  status = reader.open_by_number(fs, directory, kFacilityFileName, kFacilityRecordLength, &facility_file);
  if (!status.ok()) return status;
  status = run_lot_filters(lot_file, facility_file, run->criteria, &lots);
  if (status.ok()) {
    status = note_partial_records(*run, visit, {{kFacilityFileName, kFacilityRecordLength}}, partial_records);
  }
  if (!status.ok() || lots.included == 0) return status;

  AccumulationInput input{&fs, directory, &lot_file, &lots, run->criteria.reference_feed};
  std::int64_t left_out = 0;  // lots failing the checks, where those are left out
  if (run->analysis) {
    AnalysisAccumulator::DirectoryAdder adder(*run->analysis, totals, utf8_for_display(visit.text), facility_file,
                                              lots);
    status = accumulate_directory(reader, input, totals, feed_found, &adder);
    left_out = adder.lots_left_out();
  } else {
    status = accumulate_directory(reader, input, totals, feed_found);
  }
  if (status.ok()) status = note_accumulated_files(*run, visit, partial_records);
  if (status.ok()) *included = lots.included - left_out;
  return status;
}

NotReadReason reason_of(const Status& status) {
  switch (status.code()) {
    case Status::Code::out_of_range: return NotReadReason::figures_out_of_range;
    case Status::Code::not_found: return NotReadReason::no_lot_file;
    default: return NotReadReason::could_not_be_read;
  }
}

// Reads the directory into a copy of the totals and keeps the copy only when
// the whole directory was read: a report never holds part of a directory,
// nor does any group or lot list.
void visit_directory(DirectoryRun* run, RunTotals* totals, DirectoryVisit* visit) {
  RunTotals trial = *totals;
  std::optional<AnalysisAccumulator::Checkpoint> checkpoint;
  if (run->analysis) checkpoint = run->analysis->checkpoint();
  std::int64_t included = 0;
  bool feed_found = false;
  std::vector<std::string> partial_records;
  Status status;
  try {
    status = read_directory(run, *visit, &trial, &included, &feed_found, &partial_records);
  } catch (const std::bad_alloc&) {
    status = Status::IoError("not enough memory to read the lot file");
  }
  if (!status.ok()) {
    if (checkpoint) run->analysis->roll_back(std::move(*checkpoint));
    visit->reason = reason_of(status);
    visit->detail = status.message();
    return;
  }
  *totals = trial;
  run->partial_records.insert(run->partial_records.end(), partial_records.begin(), partial_records.end());
  run->reference_feed_found = run->reference_feed_found || feed_found;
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

// 'Ref. feed "cron": no ration of that name in the directories read'.
std::string reference_feed_notice(const Criteria& criteria) {
  return "Ref. feed \"" + utf8_for_display(trim_spaces(criteria.reference_feed)) +
         "\": no ration of that name in the directories read";
}

}  // namespace

CompileResult run_compile(const Criteria& entered, const CompileEnvironment& env) {
  return run_compile(entered, env, AnalysisRequest{});
}

CompileResult run_compile(const Criteria& entered, const CompileEnvironment& env, const AnalysisRequest& request) {
  CompileResult result;
  result.criteria = entered;
  result.operator_record = decode_operator(ByteView());  // blank fields at their full widths
  // Nothing is read for criteria that name no choice.
  const std::vector<std::string> not_choices = settle_choices(&result.criteria);
  if (!not_choices.empty()) {
    result.outcome = RunOutcome::criterion_not_a_choice;
    for (const std::string& message : not_choices) result.message += (result.message.empty() ? "" : "\n") + message;
    return result;
  }
  const ParsedCriteria criteria = parse_criteria(result.criteria);
  CurrentDirectory default_directory;
  Status status = resolve_default_directory(criteria.default_directory, env, &default_directory);
  if (!status.ok()) {  // the message names the directory; nothing else is read
    result.outcome = RunOutcome::default_directory_unusable;
    result.message = status.message();
    return result;
  }

  result.year_warnings = criteria.years.warnings;
  if (criteria.years.failure != RunOutcome::report) {
    result.operator_record = read_operator_record(env, default_directory.path, &result.notices);
    result.outcome = criteria.years.failure;
    result.message = criteria.years.message;
    return result;
  }

  std::optional<AnalysisAccumulator> analysis;
  if (!request.empty()) analysis.emplace(request, criteria.roughage_fraction);
  DirectoryRun run{env, criteria};
  run.analysis = analysis ? &*analysis : nullptr;
  RunTotals totals;
  result.directories = walk_directories(criteria, env, default_directory,
                                        [&](DirectoryVisit* visit) { visit_directory(&run, &totals, visit); });
  result.totals = totals;
  result.partial_records = std::move(run.partial_records);
  for (const std::string& note : result.partial_records) result.notices.push_back("Note: " + utf8_for_display(note));
  if (analysis) result.analysis = analysis->finish(totals, criteria.roughage_fraction);

  result.operator_record = read_operator_record(env, default_directory.path, &result.notices);
  RunTotals guarded = totals;
  result.figures = prepare_figures(&guarded, criteria.roughage_fraction);
  if (!result.figures.reportable) {
    result.outcome = RunOutcome::no_lots;
    result.message = kNoLotsMessage;
    return result;
  }
  result.outcome = RunOutcome::report;
  if (!criteria.reference_feed.empty() && !run.reference_feed_found) {
    result.reference_feed_notice = reference_feed_notice(result.criteria);
    result.notices.insert(result.notices.begin(), result.reference_feed_notice);
  }
  return result;
}

}  // namespace closeout
