// The indexed reading against the record-by-record reference, on generated
// operations of many shapes: duplicate, blank and space-padded lot names,
// names that differ only in case, partial records, missing files, reference
// feeds found and not found, filters of every kind, several directories,
// float figures whose sums depend on the order of additions, and arithmetic
// faults. Both must give the same report text, the same raw totals bit for
// bit, and the same directories read or not read for the same reasons.

#include <bit>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/faulty_file_system.h"
#include "support/run_totals_bits.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::FaultyFileSystem;

// Every run total as its bits, so that two runs compare exactly and a
// difference names the total.
std::string bits(const RunTotals& t) { return test_support::totals_bits(t); }

std::string visits(const CompileResult& result) {
  std::ostringstream out;
  for (const DirectoryVisit& v : result.directories) {
    out << v.box << ' ' << v.text << ' ' << v.read << ' ' << reason_text(v.reason) << ' ' << v.lots_included
        << " [" << v.detail << "]\n";
  }
  return out.str();
}

void expect_same(const CompileResult& reference, const CompileResult& indexed) {
  EXPECT_EQ(indexed.outcome, reference.outcome);
  EXPECT_EQ(indexed.message, reference.message);
  EXPECT_EQ(visits(indexed), visits(reference));
  EXPECT_EQ(bits(indexed.totals), bits(reference.totals));
  EXPECT_EQ(indexed.reference_feed_notice, reference.reference_feed_notice);
  EXPECT_EQ(indexed.notices, reference.notices);
  EXPECT_EQ(render_text(lay_out_report(indexed)), render_text(lay_out_report(reference)));
}

// Draws the parts of a generated operation.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : random_(seed) {}

  int number(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool chance(int percent) { return number(1, 100) <= percent; }
  template <typename T>
  const T& one_of(const std::vector<T>& values) {
    return values[static_cast<std::size_t>(number(0, static_cast<int>(values.size()) - 1))];
  }
  // Floats of very different sizes, so that the order of additions shows in
  // the rounded sums.
  float figure() {
    static const std::vector<float> scales = {1e-3f, 0.1f, 1.f, 37.f, 1e4f, 3e6f, 1e8f};
    return one_of(scales) * static_cast<float>(number(-200, 2000)) / 7.f;
  }
  // A fed amount or cost as a feed record holds it; `overflowing` lets it
  // now and then be too large for a double.
  std::string amount_text(bool overflowing) {
    static const std::vector<std::string> odd = {"", "abc", "-1.5E3", "  -0012.50", "-.5", "12 bu", "+7",
                                                 "-0", "1.2.3", "\t-3", "9876543210.123456", "-1e-5", "1D2"};
    if (overflowing && chance(1)) return "1e400";
    if (chance(15)) return one_of(odd);
    std::string digits = std::to_string(number(0, 99999999));
    const int point = number(0, static_cast<int>(digits.size()));
    if (point < static_cast<int>(digits.size())) digits.insert(static_cast<std::size_t>(point), ".");
    return (chance(80) ? "-" : "") + digits;
  }

 private:
  std::mt19937_64 random_;
};

// Lot names as the lots hold them, and as the other files may carry them:
// padded, with a leading space, or in another case (which never matches).
const std::vector<std::string> kLotNames = {"A1", "A2", "B 7", "", "LONGNAME1234", "c9"};
std::string as_carried(Draw& draw, const std::string& name) {
  switch (draw.number(0, 9)) {
    case 0: return " " + name;
    case 1: return name + "   ";
    case 2: return name == "c9" ? "C9" : "a1";
    case 3: return "ZZ";  // no such lot
    default: return name;
  }
}

LotRecord drawn_lot(Draw& draw) {
  LotRecord lot = test_support::closed_lot(draw.one_of(kLotNames),
                                      draw.one_of(std::vector<std::string>{"01", "03", "10", "3/", " 3"}) + "/15/" +
                                          std::to_string(draw.number(1999, 2006)));
  if (draw.chance(20)) lot.closing_figure_1 = draw.one_of(std::vector<float>{0.5f, 5.f, -1.f});
  if (draw.chance(10)) lot.closing_figure_1 = 5.f, lot.closing_figure_2 = -5.f;
  const std::vector<float> counts = {0.f, 0.5f, 1.f, 40.f};
  lot.steer_count = draw.one_of(counts);
  lot.heifer_count = draw.one_of(counts);
  lot.bull_count = draw.chance(70) ? 0.f : draw.one_of(counts);
  lot.in_weight = static_cast<float>(draw.number(350, 1100)) + 0.5f;
  lot.breed_factor = draw.one_of(std::vector<float>{1.f, 1.1f, 1.2f, 0.95f, 1.05f});
  lot.age_code = draw.one_of(std::vector<std::string>{"c", "y", "l", "m", " ", "Y"});
  lot.origin = draw.one_of(std::vector<std::string>{"TEXAS", "texas  ", "Dodge City", ""});
  lot.facility_name = draw.one_of(std::vector<std::string>{"PEN A", "pen a", "SHED", "NOWHERE"});
  lot.head_in = draw.number(0, 400);
  lot.sold_count_1 = draw.figure();
  lot.sold_count_2 = draw.figure();
  lot.deads = draw.figure();
  lot.realizer_count_1 = draw.figure();
  lot.realizer_count_2 = draw.figure();
  lot.purchase_cost = record_writer::dollars(draw.figure());
  lot.purchase_weight = draw.figure();
  lot.gain = draw.figure();
  lot.head_days = draw.number(0, 40000);
  lot.income = record_writer::dollars(draw.figure());
  lot.feed_cost = record_writer::dollars(draw.figure());
  lot.other_cost_1 = record_writer::dollars(draw.figure());
  lot.other_cost_2 = record_writer::dollars(draw.figure());
  lot.feed_dry_matter = draw.figure();
  return lot;
}

MarketRecord drawn_sale(Draw& draw) {
  MarketRecord sale = test_support::sale(as_carried(draw, draw.one_of(kLotNames)), draw.figure(), draw.figure());
  sale.sale_head_count[1] = draw.figure();
  sale.sale_head_count[2] = draw.chance(50) ? 0.f : draw.figure();
  for (auto& count : sale.quality_grade_count) count = static_cast<std::int16_t>(draw.number(-5, 32767));
  for (auto& count : sale.yield_grade_count) count = static_cast<std::int16_t>(draw.number(-5, 32767));
  sale.dressing_fraction = draw.one_of(std::vector<float>{0.f, -0.1f, 0.62f, 0.6431f});
  for (auto& count : sale.carcass_head_count) count = draw.figure();
  return sale;
}

// Appends a partial record to the file, as a copy cut short leaves it.
void cut_short(Draw& draw, const std::filesystem::path& file, std::size_t record_length) {
  if (!std::filesystem::exists(file)) return;
  record_writer::append_bytes(file, std::vector<std::uint8_t>(static_cast<std::size_t>(draw.number(1, static_cast<int>(record_length) - 1)), '7'));
}

// A data directory of the drawn shape; `feeds` issues at least (and none
// too large), for a file large enough to take several reads.
void write_directory(Draw& draw, const std::filesystem::path& directory, int feeds = 0) {
  test_support::DataDirectoryFiles files;
  for (int i = draw.number(0, 25); i > 0; --i) files.lots.push_back(drawn_lot(draw));
  if (draw.chance(80)) {
    files.facilities = {FacilityRecord{"PEN A", 0.97f}, FacilityRecord{"shed", 0.99f}, FacilityRecord{"PEN A", 1.f}};
  }
  if (draw.chance(80)) {
    for (int i = draw.number(1, 3); i > 0; --i) {
      files.rations.push_back(RationRecord{draw.one_of(std::vector<std::string>{"corn", "Corn", " corn ", "hay"}),
                                           draw.one_of(std::vector<float>{1.f, 56.f, 2000.f, 0.3f})});
    }
  }
  const std::vector<std::string> feed_names = {"corn", "CORN", " corn", "corn silage", "hay", ""};
  for (int i = std::max(feeds, draw.number(0, 300)); i > 0; --i) {
    files.feeds.push_back(test_support::feed_issue(draw.one_of(feed_names), as_carried(draw, draw.one_of(kLotNames)),
                                              draw.amount_text(feeds == 0), draw.amount_text(feeds == 0)));
  }
  auto treatments = [&](std::vector<TreatmentRecord>* into) {
    for (int i = draw.number(0, 60); i > 0; --i) {
      const std::int64_t cost = draw.chance(1) ? INT64_C(4000000000000000000) : draw.number(-1000000, 900000000);
      into->push_back(TreatmentRecord{as_carried(draw, draw.one_of(kLotNames)), cost});
    }
  };
  treatments(&files.vet);
  treatments(&files.medicine);
  for (int i = draw.number(0, 40); i > 0; --i) files.market.push_back(drawn_sale(draw));
  if (draw.chance(50)) files.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "", ""};
  test_support::write_data_directory(directory, files);

  if (draw.chance(30)) cut_short(draw, directory / kLotFileName, kLotRecordLength);
  if (draw.chance(30)) cut_short(draw, directory / kFeedFileName, kFeedRecordLength);
  if (draw.chance(30)) cut_short(draw, directory / kVetFileName, kTreatmentRecordLength);
  if (draw.chance(30)) cut_short(draw, directory / kMarketFileName, kMarketRecordLength);
  if (draw.chance(20)) cut_short(draw, directory / kFacilityFileName, kFacilityRecordLength);
}

Criteria drawn_criteria(Draw& draw) {
  Criteria criteria;
  criteria.start_year = "2000";
  criteria.end_year = "2005";
  auto maybe = [&](const std::vector<std::string>& values) { return draw.chance(60) ? "" : draw.one_of(values); };
  criteria.origin = maybe({" texas ", "Dodge City", "nowhere"});
  criteria.facility = maybe({"Open Lot", "Windbreak", "Shelter", "open lot"});
  criteria.age_started = maybe({"Calves", "Yearling", "Long Yearlings", "Mature", "mature"});
  criteria.gender = maybe({"Heifers", "Steers", "Bulls", "Mixed", "steers"});
  criteria.in_weight = maybe({"400", "500", "600", "700", "800", "900", "1000", " 900 "});
  criteria.month_started = maybe({"January", "March", "October"});
  criteria.reference_feed = draw.chance(25) ? "" : draw.one_of(std::vector<std::string>{"corn", " Corn ", "CORN", "hay", "oats"});
  criteria.breed_type = maybe({"Beef", "Beef x Dairy", "Dairy", "Brahma x", "dairy"});
  return criteria;
}

class ReadStrategiesTest : public ::testing::Test {
 protected:
  // An operation of up to four directories; PEN1 may be listed twice and a
  // box may name a directory that does not exist.
  Criteria write_operation(Draw& draw, int feeds = 0) {
    Criteria criteria = drawn_criteria(draw);
    write_directory(draw, drive_.path() / "DEREZEZ", feeds);
    const std::vector<std::string> further = {"PEN1", "PEN2", "PEN3"};
    for (int i = draw.number(0, 3); i > 0; --i) {
      const std::string& name = further[static_cast<std::size_t>(i - 1)];
      write_directory(draw, drive_.path() / name, feeds);
      criteria.further_directories[static_cast<std::size_t>(16 - i)] = "C:\\" + name;
    }
    if (draw.chance(20)) criteria.further_directories[3] = "C:\\PEN1";
    if (draw.chance(20)) criteria.further_directories[2] = "C:\\MISSING";
    return criteria;
  }

  CompileResult run(const Criteria& criteria, ReadStrategy strategy, const FileSystem& fs) const {
    return run_compile(criteria, test_support::drive_environment(drive_.path(), strategy, &fs));
  }

  // Both readings, each on its own file system with the same faults; the
  // reference's result.
  CompileResult expect_same_runs(const Criteria& criteria, const FaultyFileSystem& reference_fs,
                                 const FaultyFileSystem& indexed_fs) const {
    CompileResult reference = run(criteria, ReadStrategy::record_by_record, reference_fs);
    expect_same(reference, run(criteria, ReadStrategy::indexed, indexed_fs));
    return reference;
  }

  test_support::TempDir drive_;
};

TEST_F(ReadStrategiesTest, GivesTheReferenceReportOnOperationsOfManyShapes) {
  int reports = 0;
  int faults = 0;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::filesystem::remove_all(drive_.path());
    std::filesystem::create_directories(drive_.path());
    Draw draw(seed);
    const Criteria criteria = write_operation(draw);
    const CompileResult reference = run(criteria, ReadStrategy::record_by_record, real_file_system());
    expect_same(reference, run(criteria, ReadStrategy::indexed, real_file_system()));
    reports += reference.outcome == RunOutcome::report ? 1 : 0;
    for (const DirectoryVisit& visit : reference.directories) {
      faults += visit.reason == NotReadReason::figures_out_of_range ? 1 : 0;
    }
    if (HasFailure()) break;
  }
  // The shapes reach both kinds of ending and the arithmetic faults.
  EXPECT_GT(reports, 30);
  EXPECT_LT(reports, 120);
  EXPECT_GT(faults, 0);
}

// A file that cannot be read from some offset on, or cannot be opened: the
// same directory fails with the same reason and detail, the same totals
// are rolled back, whatever the file and wherever the fault.
TEST_F(ReadStrategiesTest, FailsWhereTheReferenceFails) {
  const std::vector<std::pair<const char*, std::size_t>> files = {
      {kLotFileName, kLotRecordLength},     {kFacilityFileName, kFacilityRecordLength},
      {kRationFileName, kRationRecordLength}, {kFeedFileName, kFeedRecordLength},
      {kVetFileName, kTreatmentRecordLength}, {kMedicineFileName, kTreatmentRecordLength},
      {kMarketFileName, kMarketRecordLength}};
  int not_read = 0;
  int runs = 0;
  for (std::uint64_t seed : {3, 8, 21}) {
    std::filesystem::remove_all(drive_.path());
    std::filesystem::create_directories(drive_.path());
    Draw draw(seed);
    Criteria criteria = write_operation(draw);
    criteria.facility = "Open Lot";  // the facility file is read too
    criteria.reference_feed = "corn";
    for (const auto& [name, record_length] : files) {
      for (std::uint64_t record : {0, 1, 7, 40}) {
        for (std::uint64_t within : {std::uint64_t{0}, record_length / 2}) {
          SCOPED_TRACE(std::string(name) + " from record " + std::to_string(record + 1) + " byte " + std::to_string(within));
          FaultyFileSystem reference_fs;
          FaultyFileSystem indexed_fs;
          reference_fs.fail_read(name, record * record_length + within);
          indexed_fs.fail_read(name, record * record_length + within);
          const CompileResult result = expect_same_runs(criteria, reference_fs, indexed_fs);
          for (const DirectoryVisit& visit : result.directories) not_read += visit.read ? 0 : 1;
          ++runs;
        }
      }
      SCOPED_TRACE(std::string(name) + " not opened");
      FaultyFileSystem reference_fs;
      FaultyFileSystem indexed_fs;
      reference_fs.fail_open(name);
      indexed_fs.fail_open(name);
      expect_same_runs(criteria, reference_fs, indexed_fs);
    }
  }
  // Many of the faults are met, many are not (a record past the end of a
  // file, a facility file that no filter reads).
  EXPECT_GT(not_read, runs / 2);
  EXPECT_LT(not_read, runs * 2);
}

// A feed file of several reads is read ahead on a thread of its own; its
// records still come in file order, and a fault in any read stops the
// reading where the reference stops.
TEST_F(ReadStrategiesTest, ReadsALargeFileAheadInFileOrder) {
  Draw draw(77);
  Criteria criteria = write_operation(draw, 25000);  // three reads
  criteria.origin.clear();
  for (std::string* choice : {&criteria.facility, &criteria.age_started, &criteria.gender, &criteria.in_weight,
                              &criteria.month_started, &criteria.breed_type}) {
    choice->clear();
  }
  criteria.reference_feed = "corn";
  const CompileResult whole = expect_same_runs(criteria, FaultyFileSystem(), FaultyFileSystem());
  ASSERT_EQ(whole.outcome, RunOutcome::report);
  EXPECT_NE(whole.totals.reference_feed_pounds, 0);
  for (std::uint64_t record : {100, 11000, 24000}) {
    SCOPED_TRACE("feed records from " + std::to_string(record + 1));
    FaultyFileSystem reference_fs;
    FaultyFileSystem indexed_fs;
    reference_fs.fail_read(kFeedFileName, record * kFeedRecordLength);
    indexed_fs.fail_read(kFeedFileName, record * kFeedRecordLength);
    const CompileResult result = expect_same_runs(criteria, reference_fs, indexed_fs);
    EXPECT_FALSE(result.directories.front().read);
  }
}

}  // namespace
}  // namespace closeout
