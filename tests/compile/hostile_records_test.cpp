// Records as old disks, backups and other programs leave them: NaN,
// infinities, denormals and huge floats in every summed field; currency at
// the 64-bit limits and sums past them; files of every length around a
// record boundary; a directory standing where a data file should be; a lot
// file of several gigabytes. The run never crashes and never wraps or
// prints an infinity: a directory whose figures cannot be summed is left out
// whole as "figures out of range", one that cannot be read as "could not be
// read", and the others are reported as if it were not there. Both ways of
// reading a directory (indexed, record by record) are put through each case.

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "compile/compile_run.h"
#include "support/both_read_strategies.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "records/number_text.h"
#include "records/lot_record.h"
#include "report/report_layout.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int64_t kMaxCurrency = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinCurrency = std::numeric_limits<std::int64_t>::min();

using test_support::closed_lot;
using test_support::DataDirectoryFiles;

// C:\DEREZEZ holds one ordinary lot; C:\HOSTILE, listed in Text2(15), what a test puts there.
class HostileRecordsTest : public ::testing::TestWithParam<ReadStrategy> {
 protected:
  HostileRecordsTest() {
    DataDirectoryFiles ordinary;
    LotRecord lot = closed_lot("ORDINARY");
    lot.gain = 36000;
    lot.head_days = 15000;
    lot.purchase_weight = 60000;
    lot.purchase_cost = record_writer::dollars(50000);
    ordinary.lots = {lot};
    ordinary.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "", ""};
    test_support::write_data_directory(drive_.path() / "DEREZEZ", ordinary);
    criteria_.start_year = "2000";
    criteria_.end_year = "2010";
    criteria_.reference_feed = "corn";
    criteria_.further_directories[15] = "C:\\HOSTILE";
    env_ = test_support::drive_environment(drive_.path(), GetParam());
    std::filesystem::create_directories(hostile());
    ordinary_ = run_compile(criteria_, env_);  // HOSTILE empty: it adds nothing
  }

  std::filesystem::path hostile() const { return drive_.path() / "HOSTILE"; }

  CompileResult run_with(const DataDirectoryFiles& files) {
    std::filesystem::remove_all(hostile());
    test_support::write_data_directory(hostile(), files);
    return run_compile(criteria_, env_);
  }

  // HOSTILE read, and its sums sound.
  void expect_read(const CompileResult& result) const {
    ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
    ASSERT_EQ(result.directories.size(), 2u);
    EXPECT_TRUE(result.directories[1].read) << result.directories[1].detail;
    expect_sound_report(result);
  }

  // HOSTILE left out whole for `reason`: the report is the ordinary one.
  void expect_left_out(const CompileResult& result, NotReadReason reason, const std::string& detail = "") const {
    ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
    ASSERT_EQ(result.directories.size(), 2u);
    const DirectoryVisit& visit = result.directories[1];
    EXPECT_FALSE(visit.read);
    EXPECT_EQ(visit.reason, reason) << reason_text(visit.reason) << ": " << visit.detail;
    EXPECT_NE(visit.detail.find(detail), std::string::npos) << visit.detail;
    EXPECT_EQ(result.totals.lots_included, 1);
    EXPECT_EQ(result.totals.head_in, ordinary_.totals.head_in);
    EXPECT_EQ(result.totals.gain, ordinary_.totals.gain);
    EXPECT_EQ(result.totals.purchase_cost, ordinary_.totals.purchase_cost);
    EXPECT_EQ(result.totals.vet_med_cost, 0);
    EXPECT_EQ(result.totals.market_head, 0);
    EXPECT_EQ(result.totals.reference_feed_pounds, 0);
    expect_sound_report(result);
  }

  // Every figure a finite number or "n/a", never an infinity, NaN or a wrapped value.
  void expect_sound_report(const CompileResult& result) const {
    for (const Figure& figure : figures_in_report_order(result.figures)) {
      if (figure.available) {
        EXPECT_TRUE(std::isfinite(figure.value)) << figure.label();
      }
    }
    for (const ReportLine& line : lay_out_report(result).lines) {
      for (const ReportItem& item : line.items) {
        const std::string text = item_text(item);
        for (const char* bad : {"inf", "Inf", "nan", "NaN"}) EXPECT_EQ(text.find(bad), std::string::npos) << text;
      }
    }
  }

  static Figure figure(const CompileResult& result, const std::string& label) {
    for (const Figure& f : figures_in_report_order(result.figures)) {
      if (f.label() == label) return f;
    }
    throw std::logic_error("no figure " + label);
  }

  test_support::TempDir drive_;
  Criteria criteria_;
  CompileEnvironment env_;
  CompileResult ordinary_;
};

TEST_P(HostileRecordsTest, ANonFiniteValueInAnySummedLotFieldLeavesTheDirectoryOut) {
  const std::vector<std::pair<const char*, float LotRecord::*>> summed{
      {"sold count 1", &LotRecord::sold_count_1},         {"sold count 2", &LotRecord::sold_count_2},
      {"deads", &LotRecord::deads},                       {"realizer count 1", &LotRecord::realizer_count_1},
      {"realizer count 2", &LotRecord::realizer_count_2}, {"purchase weight", &LotRecord::purchase_weight},
      {"gain", &LotRecord::gain},                         {"feed dry matter", &LotRecord::feed_dry_matter},
      {"closing figure 1", &LotRecord::closing_figure_1}, {"closing figure 3", &LotRecord::closing_figure_3}};
  for (const auto& [name, field] : summed) {
    for (float value : {kNaN, kInf, -kInf}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(value));
      DataDirectoryFiles files;
      files.lots = {closed_lot("GOOD"), closed_lot("BAD\xC9")};  // a name in Windows-1252
      files.lots[1].*field = value;
      expect_left_out(run_with(files), NotReadReason::figures_out_of_range, "out of range");
    }
  }
}

TEST_P(HostileRecordsTest, NonFiniteValuesInFieldsThatAreOnlyComparedAddNothing) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("ODD")};
  for (float LotRecord::*field : {&LotRecord::steer_count, &LotRecord::heifer_count, &LotRecord::bull_count,
                                  &LotRecord::in_weight, &LotRecord::breed_factor}) {
    files.lots[0].*field = kNaN;
  }
  const CompileResult result = run_with(files);
  expect_read(result);
  EXPECT_EQ(result.totals.lots_included, 2);
}

TEST_P(HostileRecordsTest, DenormalsAndTheLargestFloatsAreSummedAsFloats) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("TINY"), closed_lot("HUGE")};
  files.lots[0].gain = std::numeric_limits<float>::denorm_min();
  files.lots[0].deads = -0.0f;
  files.lots[1].feed_dry_matter = FLT_MAX;
  files.lots[1].purchase_weight = 2e38f;
  files.lots[1].gain = 2e38f;
  CompileResult result = run_with(files);
  expect_read(result);
  EXPECT_EQ(result.totals.feed_dry_matter, FLT_MAX);
  // The breakeven adds purchase weight and gain as floats: past the float range it is "n/a".
  EXPECT_FALSE(figure(result, "Breakeven $/CWT:").available);
  EXPECT_TRUE(figure(result, "ADG (lbs/day):").available);

  // Two of the largest floats do not fit one: the sum is out of range, never infinite.
  files.lots[0].feed_dry_matter = FLT_MAX;
  expect_left_out(run_with(files), NotReadReason::figures_out_of_range, "HUGE");
}

TEST_P(HostileRecordsTest, HostileSalesFeedsAndFactors) {
  struct Case {
    const char* what;
    void (*spoil)(DataDirectoryFiles*);
    bool left_out;
  };
  const std::vector<Case> cases{
      {"sale head NaN", [](DataDirectoryFiles* f) { f->market[0].sale_head_count[1] = kNaN; }, true},
      {"sale weight infinite", [](DataDirectoryFiles* f) { f->market[0].sale_weight_per_head = kInf; }, true},
      {"head times weight past the float range",
       [](DataDirectoryFiles* f) {
         f->market[0].sale_head_count[0] = 3e38f;
         f->market[0].sale_weight_per_head = 10;
       },
       true},
      {"carcass head infinite with a dressing fraction",
       [](DataDirectoryFiles* f) {
         f->market[0].dressing_fraction = 0.6f;
         f->market[0].carcass_head_count[2] = -kInf;
       },
       true},
      {"dressing fraction NaN, left out of the dressing figures",
       [](DataDirectoryFiles* f) { f->market[0].dressing_fraction = kNaN; }, false},
      {"grade counts at the 16-bit limits",
       [](DataDirectoryFiles* f) {
         f->market[0].quality_grade_count = {32767, 32767, -32768, 32767};
         f->market[0].yield_grade_count = {32767, 32767, 32767, 32767, 32767, 32767, 32767};
       },
       false},
      {"pound factor NaN", [](DataDirectoryFiles* f) { f->rations[0].pound_factor = kNaN; }, true},
      {"fed amount past the double range", [](DataDirectoryFiles* f) { f->feeds[0].fed_amount = "-1e999"; }, true},
      {"fed cost past the double range", [](DataDirectoryFiles* f) { f->feeds[0].fed_cost = "1E400"; }, true},
      {"fed amount a denormal double", [](DataDirectoryFiles* f) { f->feeds[0].fed_amount = "-4.9e-324"; }, false},
      {"fed amount with bytes after the number", [](DataDirectoryFiles* f) { f->feeds[0].fed_amount = "-12\xFF\x00"; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataDirectoryFiles files;
    files.lots = {closed_lot("SOLD")};
    files.rations = {RationRecord{"corn", 2}};
    files.feeds = {test_support::feed_issue("corn", "SOLD", "-100", "-10")};
    files.vet = {test_support::treatment("SOLD", 5)};
    files.market = {test_support::sale("SOLD", 99, 1200)};
    files.market[0].carcass_head_count = {99, 0, 0};
    c.spoil(&files);
    const CompileResult result = run_with(files);
    if (c.left_out) {
      expect_left_out(result, NotReadReason::figures_out_of_range, "out of range");
    } else {
      expect_read(result);
      EXPECT_EQ(result.totals.vet_med_cost, record_writer::dollars(5));
    }
  }
}

TEST_P(HostileRecordsTest, CurrencyAtTheLimitsIsExactAndSumsPastThemAreOutOfRange) {
  // Totals at the very limits are exact; the figures that add or subtract
  // currency totals work them out wide, never wrapped.
  DataDirectoryFiles files;
  files.lots = {closed_lot("RICH")};
  files.lots[0].purchase_cost = kMaxCurrency - ordinary_.totals.purchase_cost;
  files.lots[0].feed_cost = kMaxCurrency;
  files.lots[0].income = kMinCurrency;
  const CompileResult result = run_with(files);
  expect_read(result);
  EXPECT_EQ(result.totals.purchase_cost, kMaxCurrency);
  EXPECT_EQ(result.totals.lot_cost_total, kMaxCurrency);
  EXPECT_EQ(result.totals.income, kMinCurrency);
  const double max_dollars = 922337203685477.5807;
  const double head_in = static_cast<double>(result.totals.head_in);
  EXPECT_NEAR(figure(result, "Total Cost/ Hd.-in:").value, 2 * max_dollars / head_in, 0.01);
  EXPECT_NEAR(figure(result, "Return/ Hd.-in:").value, (-922337203685477.5808 - 2 * max_dollars) / head_in, 0.01);
  EXPECT_EQ(fixed_text(figure(result, "Total Cost/ Hd.-in:").value, 2), "9223372036854.78");

  // Sums past the limit, each in its own way, are out of range.
  struct Case {
    const char* what;
    void (*spoil)(DataDirectoryFiles*);
  };
  const std::vector<Case> cases{
      {"purchase costs of two lots", [](DataDirectoryFiles* f) {
         f->lots[0].purchase_cost = f->lots[1].purchase_cost = kMaxCurrency / 2 + 1;
       }},
      {"incomes below the limit", [](DataDirectoryFiles* f) { f->lots[0].income = f->lots[1].income = kMinCurrency / 2 - 1; }},
      {"the lot cost total of one lot", [](DataDirectoryFiles* f) {
         f->lots[0].feed_cost = kMaxCurrency;
         f->lots[0].other_cost_2 = 1;
       }},
      {"the vet and medicine costs", [](DataDirectoryFiles* f) {
         f->vet = {test_support::treatment("A", 0), test_support::treatment("A", 0)};
         f->vet[0].treatment_cost = kMaxCurrency;
         f->medicine = {test_support::treatment("B", 0)};
         f->medicine[0].treatment_cost = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataDirectoryFiles spoiled;
    spoiled.lots = {closed_lot("A"), closed_lot("B")};
    c.spoil(&spoiled);
    expect_left_out(run_with(spoiled), NotReadReason::figures_out_of_range, "out of range");
  }
}

// Each data file at every length around its first two record boundaries,
// the part past two records filled with garbage: exactly the whole records
// are read, whatever the partial one holds.
TEST_P(HostileRecordsTest, FilesOfEveryLengthAroundRecordBoundaries) {
  struct Case {
    const char* file;
    std::size_t record_length;
    std::vector<std::vector<std::uint8_t>> records;         // the two records of the file under test
    void (*setup)(DataDirectoryFiles*, Criteria*);           // the rest of HOSTILE and the criteria
    double (*observed)(const CompileResult&, const CompileResult& ordinary);
    double (*expected)(std::size_t whole_records);
  };
  using record_writer::encode_record;
  const auto lot_l = [](DataDirectoryFiles* f, Criteria*) { f->lots = {closed_lot("L")}; };
  const auto count = [](std::size_t n) { return static_cast<double>(n); };
  const std::vector<Case> cases{
      {kLotFileName, kLotRecordLength, {encode_record(closed_lot("L1")), encode_record(closed_lot("L2"))},
       [](DataDirectoryFiles*, Criteria*) {},
       [](const CompileResult& r, const CompileResult& o) {
         return static_cast<double>(r.totals.lots_included - o.totals.lots_included);
       },
       count},
      {kVetFileName, kTreatmentRecordLength,
       {encode_record(test_support::treatment("L", 1)), encode_record(test_support::treatment("L", 1))}, lot_l,
       [](const CompileResult& r, const CompileResult&) { return currency_dollars(r.totals.vet_med_cost); }, count},
      {kMedicineFileName, kTreatmentRecordLength,
       {encode_record(test_support::treatment("L", 1)), encode_record(test_support::treatment("L", 1))}, lot_l,
       [](const CompileResult& r, const CompileResult&) { return currency_dollars(r.totals.vet_med_cost); }, count},
      {kMarketFileName, kMarketRecordLength, {encode_record(test_support::sale("L", 1, 1)), encode_record(test_support::sale("L", 1, 1))},
       lot_l, [](const CompileResult& r, const CompileResult&) { return static_cast<double>(r.totals.market_head); },
       count},
      {kFeedFileName, kFeedRecordLength,
       {encode_record(test_support::feed_issue("corn", "L", "-1", "0")), encode_record(test_support::feed_issue("corn", "L", "-1", "0"))},
       lot_l, [](const CompileResult& r, const CompileResult&) { return r.totals.reference_feed_pounds; }, count},
      // The pound factor of the first corn record: 2 when one record is there, else 1.
      {kRationFileName, kRationRecordLength, {encode_record(RationRecord{"corn", 2}), encode_record(RationRecord{"corn", 3})},
       [](DataDirectoryFiles* f, Criteria*) {
         f->lots = {closed_lot("L")};
         f->feeds = {test_support::feed_issue("corn", "L", "-1", "0")};
       },
       [](const CompileResult& r, const CompileResult&) { return r.totals.reference_feed_pounds; },
       [](std::size_t n) { return n >= 1 ? 2.0 : 1.0; }},
      // Record 2 says PEN A is a windbreak: once it is read, "Open Lot" leaves L out.
      {kFacilityFileName, kFacilityRecordLength,
       {encode_record(FacilityRecord{"PEN B", 0.97f}), encode_record(FacilityRecord{"PEN A", 0.99f})},
       [](DataDirectoryFiles* f, Criteria* c) {
         f->lots = {closed_lot("L")};
         f->lots[0].facility_name = "PEN A";
         c->facility = "Open Lot";
       },
       [](const CompileResult& r, const CompileResult& o) {
         return static_cast<double>(r.totals.lots_included - o.totals.lots_included);
       },
       [](std::size_t n) { return n >= 2 ? 0.0 : 1.0; }},
  };
  for (const Case& c : cases) {
    const std::size_t record = c.record_length;
    for (std::size_t length : {std::size_t{0}, record - 1, record, record + 1, 2 * record - 1, 2 * record, 2 * record + 1}) {
      SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(length) + " bytes");
      DataDirectoryFiles files;
      Criteria criteria = criteria_;
      c.setup(&files, &criteria);
      std::filesystem::remove_all(hostile());
      std::filesystem::create_directories(hostile());
      const CompileResult ordinary = run_compile(criteria, env_);  // HOSTILE still empty

      test_support::write_data_directory(hostile(), files);
      std::vector<std::uint8_t> bytes = c.records[0];
      bytes.insert(bytes.end(), c.records[1].begin(), c.records[1].end());
      bytes.resize(length, 0xFF);
      record_writer::write_bytes(hostile() / c.file, bytes);
      const CompileResult result = run_compile(criteria, env_);
      ASSERT_EQ(result.directories.size(), 2u);
      EXPECT_TRUE(result.directories[1].read) << result.directories[1].detail;
      EXPECT_EQ(c.observed(result, ordinary), c.expected(length / record));
    }
  }
}

TEST_P(HostileRecordsTest, ADirectoryWhereADataFileShouldBeIsNotRead) {
  for (const char* file : {kLotFileName, kFacilityFileName, kRationFileName, kFeedFileName, kVetFileName,
                           kMedicineFileName, kMarketFileName}) {
    SCOPED_TRACE(file);
    DataDirectoryFiles files;
    files.lots = {closed_lot("L")};
    std::filesystem::remove_all(hostile());
    test_support::write_data_directory(hostile(), files);
    std::filesystem::remove(hostile() / file);
    std::filesystem::create_directories(hostile() / file / "inside");
    expect_left_out(run_compile(criteria_, env_), NotReadReason::could_not_be_read, "directory");
  }
  // The operator record only makes the heading: the report comes with a notice.
  std::filesystem::remove(drive_.path() / "DEREZEZ" / kOperatorFileName);
  std::filesystem::create_directory(drive_.path() / "DEREZEZ" / kOperatorFileName);
  std::filesystem::remove_all(hostile());
  std::filesystem::create_directories(hostile());
  const CompileResult result = run_compile(criteria_, env_);
  ASSERT_EQ(result.outcome, RunOutcome::report);
  ASSERT_FALSE(result.notices.empty());
  EXPECT_EQ(result.notices.back().rfind("The operator's name and address could not be read", 0), 0u);
  EXPECT_NE(result.notices.back().find("directory"), std::string::npos) << result.notices.back();
}

// Bytes this process has read through read() and pread() so far, by
// /proc/self/io; nothing where the system does not tell.
std::optional<std::uint64_t> bytes_read_so_far() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

// The processor time this process has used and its peak memory so far.
struct Usage {
  double processor_seconds = 0;
  long peak_kilobytes = 0;
};

Usage usage_so_far() {
#ifdef _WIN32
  FILETIME created, exited, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto seconds = [](const FILETIME& t) {
    return static_cast<double>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime) / 1e7;
  };
  PROCESS_MEMORY_COUNTERS memory{};
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof memory);
  return {seconds(kernel) + seconds(user), static_cast<long>(memory.PeakWorkingSetSize / 1024)};
#else
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss};
#endif
}

// A lot file or a market file of several gigabytes (here sparse: all but
// free on disk) is refused at once, as no record file is that large, instead
// of being read for minutes into gigabytes of memory. "At once" is measured
// by what the run did, not by the clock, which a loaded machine stretches:
// it read next to nothing (reading the sparse 3 GB is 3 GB through pread,
// and seconds of processor time in the kernel even from the page cache),
// and its peak memory hardly grew.
TEST_P(HostileRecordsTest, AMultiGigabyteSparseFileIsRefusedAtOnce) {
  for (const char* file : {kLotFileName, kMarketFileName}) {
    SCOPED_TRACE(file);
    DataDirectoryFiles files;
    files.lots = {closed_lot("L")};
    std::filesystem::remove_all(hostile());
    test_support::write_data_directory(hostile(), files);
    if (!std::filesystem::exists(hostile() / file)) record_writer::write_bytes(hostile() / file, {});
    std::filesystem::resize_file(hostile() / file, std::uintmax_t{3} << 30);

    const Usage before = usage_so_far();
    const std::optional<std::uint64_t> read_before = bytes_read_so_far();
    const CompileResult result = run_compile(criteria_, env_);
    const std::optional<std::uint64_t> read_after = bytes_read_so_far();
    const Usage after = usage_so_far();

    expect_left_out(result, NotReadReason::could_not_be_read, "more than a record file can hold");
    if (read_before && read_after) {
      EXPECT_LT(*read_after - *read_before, std::uint64_t{16} << 20) << "bytes read";
    }
    // The run itself needs milliseconds; the bound is far from both that and a read of the file.
    EXPECT_LT(after.processor_seconds - before.processor_seconds, 2.0) << "processor seconds";
    EXPECT_LT(after.peak_kilobytes - before.peak_kilobytes, 64 * 1024) << "kilobytes more at the peak";
  }
}

INSTANTIATE_FOR_BOTH_READ_STRATEGIES(HostileRecordsTest);

}  // namespace
}  // namespace closeout
