/*
 * Builds the named seed inputs of each fuzz target from typical and extreme records encoded by the
 * record writer, and seed_corpus gathers them by target name. Each record-file target gets the
 * shapes of record_file_seeds plus one seed per hostile record, with each hostile value put into
 * every field it fits, one record per value. The compile run target gets serialized CompileInputs
 * that place record files in numbered directories and pick answers by their choice texts. A pick
 * whose text is not among its choice's texts throws std::logic_error, so the corpus program stops
 * with an error instead of writing a seed with a different answer.
 */
#include "fuzz/corpus/seed_corpus.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "fuzz/compile_input.h"
#include "tools/record_writer/record_writer.h"
#include "fuzz/corpus/hostile_values.h"

namespace closeout::fuzz_corpus {
namespace {

using record_writer::dollars;
using record_writer::encode_record;

// Appends each record's encoding in order, so a file of n records is n encodings back to back; an
// empty vector gives an empty file.
template <typename Record>
Seed file_of(const std::vector<Record>& records) {
  Seed bytes;
  for (const Record& record : records) {
    const Seed encoded = encode_record(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return bytes;
}

// Truncates to at most length bytes; a length past the end leaves the bytes as they are.
Seed cut(Seed bytes, std::size_t length) {
  bytes.resize(std::min(bytes.size(), length));
  return bytes;
}

// The shapes every record file can take: empty, one record, one byte short
// of a record, two records and part of a third; then one seed per hostile
// record the caller makes.
template <typename Record>
Seeds record_file_seeds(const Record& typical, const std::vector<Record>& hostile) {
  const Seed one = encode_record(typical);
  // "one-byte-short" is the encoding without its last byte: a file whose only record is
  // incomplete.
  Seeds seeds{{"empty", {}}, {"one-record", one}, {"one-byte-short", cut(one, one.size() - 1)}};
  Seed two = file_of(std::vector<Record>{typical, typical});
  // Adds the first third of a record, rounded down; a 90-byte record would give 90 + 90 + 30 = 210
  // bytes.
  two.insert(two.end(), one.begin(), one.begin() + static_cast<std::ptrdiff_t>(one.size() / 3));
  seeds["two-and-a-bit"] = two;
  // Seeds are named by index, "hostile-0" upward, and each holds exactly one record.
  for (std::size_t i = 0; i < hostile.size(); ++i) seeds["hostile-" + std::to_string(i)] = encode_record(hostile[i]);
  return seeds;
}

// A lot whose figures agree: 100 head in at 600 each make the 60000 purchase weight, and 1 dead, 1
// realizer and 98 sold account for all 100 head; closing figures keep their defaults.
LotRecord closed_lot(const std::string& name, const std::string& start_date = "03/15/2004") {
  LotRecord lot;
  lot.lot_name = name;
  lot.origin = "TEXAS";
  lot.start_date = start_date;
  lot.breed_factor = 1.0f;
  lot.age_code = "y";
  lot.purchase_weight = 60000;
  lot.purchase_cost = dollars(50000);
  lot.steer_count = 100;
  lot.head_in = 100;
  lot.in_weight = 600;
  lot.facility_name = "PEN A";
  lot.feed_cost = dollars(30000);
  lot.other_cost_1 = dollars(2000);
  lot.other_cost_2 = dollars(1000);
  lot.feed_dry_matter = 216000;
  lot.head_days = 15000;
  lot.deads = 1;
  lot.realizer_count_1 = 1;
  lot.sold_count_1 = 98;
  lot.gain = 36000;
  lot.income = dollars(110000);
  return lot;
}

// Every count adds up to the lot's 98 sold: sale and carcass heads 60 + 30 + 8, quality grades 20
// + 40 + 30 + 8, yield grades 5 + 20 + 40 + 20 + 8 + 3 + 2.
MarketRecord sale(const std::string& lot_name) {
  MarketRecord market;
  market.lot_name = lot_name;
  market.sale_head_count = {60, 30, 8};
  market.sale_weight_per_head = 1250;
  market.quality_grade_count = {20, 40, 30, 8};
  market.yield_grade_count = {5, 20, 40, 20, 8, 3, 2};
  market.dressing_fraction = 0.63f;
  market.carcass_head_count = {60, 30, 8};
  return market;
}

OperatorRecord operation() {
  // Fields are positional in the order the record declares them.
  return OperatorRecord{"ZEB FEEDERS", "RR 2 BOX 14", "3085551234", "HASTINGS NE", "68901"};
}

// Lots with every hostile float in every summed field.
std::vector<LotRecord> hostile_summed_lots() {
  // One lot for each of the nine hostile floats, with every listed field set to that same value.
  std::vector<LotRecord> lots;
  for (float value : hostile_floats()) {
    LotRecord lot = closed_lot("HOSTILE");
    for (float* field : {&lot.purchase_weight, &lot.steer_count, &lot.heifer_count, &lot.bull_count,
                         &lot.in_weight, &lot.feed_dry_matter, &lot.deads, &lot.realizer_count_1, &lot.sold_count_1,
                         &lot.sold_count_2, &lot.realizer_count_2, &lot.gain, &lot.breed_factor}) {
      *field = value;
    }
    lots.push_back(lot);
  }
  return lots;
}

// Closing figures that only add up to zero for finite values.
std::vector<LotRecord> hostile_closing_lots() {
  std::vector<LotRecord> lots;
  for (float value : hostile_floats()) {
    LotRecord closing = closed_lot("CLOSING");
    // With the third figure the negation of the first, the two cancel for finite values; for an
    // infinity they sum to NaN, and NaN stays NaN.
    closing.closing_figure_1 = value;
    closing.closing_figure_3 = -value;
    lots.push_back(closing);
  }
  return lots;
}

// Currency and whole numbers at their limits.
std::vector<LotRecord> hostile_money_lots() {
  // One lot per hostile currency, four in all, with all five money fields set to that value.
  std::vector<LotRecord> lots;
  for (std::int64_t value : hostile_currencies()) {
    LotRecord lot = closed_lot("MONEY");
    for (std::int64_t* field : {&lot.purchase_cost, &lot.feed_cost, &lot.other_cost_1, &lot.other_cost_2, &lot.income}) {
      *field = value;
    }
    // Positive currencies get the largest 32-bit int, the others the smallest; it is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    lot.head_in = value > 0 ? 2147483647 : -2147483647 - 1;
    lot.head_days = lot.head_in;
    lots.push_back(lot);
  }
  return lots;
}

std::vector<LotRecord> hostile_text_lots() {
  std::vector<LotRecord> lots;
  for (const std::string& text : hostile_texts()) {
    LotRecord lot = closed_lot(text);
    // The chained assignment gives all four texts the hostile text, which closed_lot already made
    // the lot name.
    lot.origin = lot.facility_name = lot.start_date = lot.age_code = text;
    lots.push_back(lot);
  }
  return lots;
}

std::vector<LotRecord> hostile_lots() {
  std::vector<LotRecord> lots;
  // Concatenates 9 summed, 9 closing, 4 money and 7 text lots in that order: 29 lots, so
  // lot_record_seeds names them hostile-0 to hostile-28.
  for (const auto& some : {hostile_summed_lots(), hostile_closing_lots(), hostile_money_lots(), hostile_text_lots()}) {
    lots.insert(lots.end(), some.begin(), some.end());
  }
  return lots;
}

// Each hostile float fills the sale counts, weight and dressing fraction; the carcass middle count
// stays 1, so the carcass counts mix hostile and ordinary values.
std::vector<MarketRecord> hostile_sales(const std::string& lot_name) {
  std::vector<MarketRecord> sales;
  for (float value : hostile_floats()) {
    MarketRecord market = sale(lot_name);
    market.sale_head_count = {value, value, value};
    market.carcass_head_count = {value, 1, value};
    market.sale_weight_per_head = value;
    market.dressing_fraction = value;
    sales.push_back(market);
  }
  MarketRecord counts = sale(lot_name);
  // Grade counts at the 16-bit signed limits: quality grades total 3 × 32767 − 32768 = 65533, and
  // yield grades total 7 × 32767 = 229369, far above any head count.
  counts.quality_grade_count = {32767, 32767, -32768, 32767};
  counts.yield_grade_count = {32767, 32767, 32767, 32767, 32767, 32767, 32767};
  sales.push_back(counts);
  return sales;
}

std::vector<TreatmentRecord> hostile_treatments(const std::string& lot_name) {
  std::vector<TreatmentRecord> treatments;
  // One treatment per hostile currency, four records.
  for (std::int64_t cost : hostile_currencies()) treatments.push_back(TreatmentRecord{lot_name, cost});
  return treatments;
}

std::vector<FeedRecord> hostile_feeds(const std::string& lot_name) {
  std::vector<FeedRecord> feeds;
  // The same amount text fills both the fed amount and the fed cost.
  for (const std::string& amount : hostile_amounts()) feeds.push_back(FeedRecord{"corn", amount, amount, lot_name});
  return feeds;
}

// A default directory as the record product leaves it: closed lots of 2004,
// one still on feed, one of 1999, with their facility, feed, treatments and sales.
std::vector<fuzz::DataFileChunk> realistic_directory(std::size_t directory, bool upper_case_names) {
  // Dates spread the lots over two years, 2004 and 1999; ONFEED's closing figures 5 and −3 leave 2
  // instead of cancelling.
  const std::vector<LotRecord> lots{closed_lot("LOT1"), closed_lot("LOT2", "06/01/2004"),
                                    [] {
                                      LotRecord on_feed = closed_lot("ONFEED");
                                      on_feed.closing_figure_1 = 5;
                                      on_feed.closing_figure_2 = -3;
                                      return on_feed;
                                    }(),
                                    closed_lot("OLD", "11/30/1999")};
  // The index pairs each record file with its number in the compile input; 4 and 5 both hold
  // treatments, for different lots.
  const std::vector<std::pair<std::size_t, Seed>> files{
      {0, file_of(lots)},
      {1, file_of(std::vector<FacilityRecord>{{"PEN A", 0.97f}, {"PEN B", 0.99f}})},
      {2, file_of(std::vector<RationRecord>{{"corn", 1.0f}, {"hay", 2.5f}})},
      {3, file_of(std::vector<FeedRecord>{{"corn", "-1000", "-120.50", "LOT1"}, {"hay", "-400", "-30", "LOT2"}})},
      {4, file_of(std::vector<TreatmentRecord>{{"LOT1", dollars(250)}})},
      {5, file_of(std::vector<TreatmentRecord>{{"LOT2", dollars(100)}})},
      {6, file_of(std::vector<MarketRecord>{sale("LOT1"), sale("LOT2")})},
      {7, file_of(std::vector<OperatorRecord>{operation()})},
  };
  std::vector<fuzz::DataFileChunk> chunks;
  // The fourth field is false here; the partial-records seed sets it true, with no bytes, for the
  // entry standing in for a file as a directory.
  for (const auto& [file, bytes] : files) chunks.push_back({directory, file, upper_case_names, false, bytes});
  return chunks;
}

fuzz::CompileInput with_choices(std::vector<std::pair<fuzz::Choice, std::string>> picks) {
  // Each pick stores the position of its text in choice_texts(choice), so the third listed text is
  // stored as 2; choices not picked keep the input's defaults.
  fuzz::CompileInput input;
  for (const auto& [choice, text] : picks) {
    const std::vector<std::string>& texts = fuzz::choice_texts(choice);
    const auto at = std::find(texts.begin(), texts.end(), text);
    if (at == texts.end()) throw std::logic_error("no choice " + text);
    input.choices[choice] = static_cast<std::uint8_t>(at - texts.begin());
  }
  return input;
}

// Appends the chunks in order; a later chunk for the same directory and file is kept beside any
// earlier one.
void add(fuzz::CompileInput* input, std::vector<fuzz::DataFileChunk> chunks) {
  input->files.insert(input->files.end(), chunks.begin(), chunks.end());
}

}  // namespace

// The typical lot LOT1 plus the 29 hostile lots.
Seeds lot_record_seeds() { return record_file_seeds(closed_lot("LOT1"), hostile_lots()); }

// Nine hostile factors and seven hostile names give 16 hostile records.
Seeds facility_record_seeds() {
  std::vector<FacilityRecord> hostile;
  for (float value : hostile_floats()) hostile.push_back({"PEN A", value});
  for (const std::string& text : hostile_texts()) hostile.push_back({text, 0.97f});
  return record_file_seeds(FacilityRecord{"PEN A", 0.97f}, hostile);
}

Seeds ration_record_seeds() {
  std::vector<RationRecord> hostile;
  for (float value : hostile_floats()) hostile.push_back({"corn", value});
  for (const std::string& text : hostile_texts()) hostile.push_back({text, 1.0f});
  return record_file_seeds(RationRecord{"corn", 1.0f}, hostile);
}

// The 15 hostile amount texts and the seven hostile texts, each used for both the feed name and
// the lot name, give 22 hostile records.
Seeds feed_record_seeds() {
  std::vector<FeedRecord> hostile = hostile_feeds("LOT1");
  for (const std::string& text : hostile_texts()) hostile.push_back({text, "-10", "-1", text});
  return record_file_seeds(FeedRecord{"corn", "-1000", "-120.50", "LOT1"}, hostile);
}

// Four hostile costs and seven hostile lot names, 11 records.
Seeds treatment_record_seeds() {
  std::vector<TreatmentRecord> hostile = hostile_treatments("LOT1");
  for (const std::string& text : hostile_texts()) hostile.push_back({text, dollars(1)});
  return record_file_seeds(TreatmentRecord{"LOT1", dollars(250)}, hostile);
}

// Ten hostile sales of LOT1 and seven sales under hostile lot names, 17 records.
Seeds market_record_seeds() {
  std::vector<MarketRecord> hostile = hostile_sales("LOT1");
  for (const std::string& text : hostile_texts()) hostile.push_back(sale(text));
  return record_file_seeds(sale("LOT1"), hostile);
}

// Each hostile text fills all five fields of one record, seven records.
Seeds operator_record_seeds() {
  std::vector<OperatorRecord> hostile;
  for (const std::string& text : hostile_texts()) hostile.push_back({text, text, text, text, text});
  return record_file_seeds(operation(), hostile);
}

Seeds directory_list_seeds() {
  const std::vector<std::string> typical{"C:\\PEN2", "PEN3", "", "\\ARCHIVE", "..\\PEN2", "C:PEN2\\SUB"};
  Seed list;
  // Records are numbered 1 to 17 and their texts cycle through the six typical ones, so record 7
  // repeats "C:\PEN2".
  for (std::int32_t i = 0; i < 17; ++i) {  // one record beyond the sixteen
    const Seed record = record_writer::encode_directory_record(i + 1, typical[static_cast<std::size_t>(i) % typical.size()]);
    list.insert(list.end(), record.begin(), record.end());
  }
  // "partial" keeps the first 100 bytes of the seventeen records.
  Seeds seeds{{"empty", {}}, {"seventeen-records", list}, {"partial", cut(list, 100)}};
  Seed hostile;
  for (const std::string& text : hostile_texts()) {
    // Each hostile text is stored under the number −1.
    const Seed record = record_writer::encode_directory_record(-1, text);
    hostile.insert(hostile.end(), record.begin(), record.end());
  }
  seeds["hostile-texts"] = hostile;
  return seeds;
}

Seeds compile_run_seeds() {
  Seeds seeds;
  fuzz::CompileInput realistic;
  add(&realistic, realistic_directory(0, false));
  seeds["realistic"] = serialize_compile_input(realistic);

  fuzz::CompileInput criteria = with_choices({{fuzz::kOrigin, " texas "}, {fuzz::kFacility, "Open Lot"},
                                              {fuzz::kAgeStarted, "Yearling"}, {fuzz::kGender, "Steers"},
                                              {fuzz::kInWeight, "600"}, {fuzz::kMonth, "March"},
                                              {fuzz::kReferenceFeed, "corn"}, {fuzz::kBreedType, "Beef"},
                                              {fuzz::kRoughage, "20"}});
  add(&criteria, realistic_directory(0, false));
  seeds["every-criterion"] = serialize_compile_input(criteria);

  // PEN2 copied from Windows, listed twice; SUB by a relative text.
  fuzz::CompileInput directories = with_choices({{fuzz::kBox15, "C:\\PEN2"}, {fuzz::kBox14, "pen2"},
                                                 {fuzz::kReferenceFeed, "corn"}, {fuzz::kEndYear, "2010"},
                                                 {fuzz::kStartYear, "1999"}});
  add(&directories, realistic_directory(0, false));
  // The middle directory is the only one written with upper-case names.
  add(&directories, realistic_directory(1, true));
  add(&directories, realistic_directory(2, false));
  seeds["three-directories"] = serialize_compile_input(directories);

  // PEN2 holds one kind of hostile record per seed, beside an ordinary default directory.
  const std::vector<std::pair<std::string, std::vector<fuzz::DataFileChunk>>> hostile{
      {"hostile-lot-figures", {{1, 0, false, false, file_of(hostile_summed_lots())}}},
      {"hostile-closing-figures", {{1, 0, false, false, file_of(hostile_closing_lots())}}},
      {"hostile-currency",
       {{1, 0, false, false, file_of(hostile_money_lots())}, {1, 4, false, false, file_of(hostile_treatments("MONEY"))}}},
      {"hostile-sales-and-feeds",
       {{1, 0, false, false, file_of(std::vector<LotRecord>{closed_lot("LOT1")})},
        {1, 2, false, false, file_of(std::vector<RationRecord>{{"corn", INFINITY}, {"corn", 1}})},
        {1, 3, false, false, file_of(hostile_feeds("LOT1"))},
        {1, 6, false, false, file_of(hostile_sales("LOT1"))}}},
  };
  for (const auto& [name, chunks] : hostile) {
    // Every hostile seed runs beside an ordinary directory 0, with the same two picks.
    fuzz::CompileInput input = with_choices({{fuzz::kBox15, "C:\\PEN2"}, {fuzz::kReferenceFeed, "corn"}});
    add(&input, realistic_directory(0, false));
    add(&input, chunks);
    seeds[name] = serialize_compile_input(input);
  }

  fuzz::CompileInput texts;
  add(&texts, realistic_directory(0, false));
  const std::vector<std::string> odd = hostile_texts();
  // A second chunk for file 7 of directory 0, after the one realistic_directory already holds; it
  // uses only the first five hostile texts.
  texts.files.push_back({0, 7, false, false, file_of(std::vector<OperatorRecord>{{odd[0], odd[1], odd[2], odd[3], odd[4]}})});
  seeds["hostile-texts"] = serialize_compile_input(texts);

  // Partial last records everywhere, and directories standing for files.
  fuzz::CompileInput shapes = with_choices({{fuzz::kBox15, "C:\\PEN2"}});
  // Each file of directory 0 holds at least one record, so dropping its last byte never empties it
  // and leaves a partial last record.
  for (fuzz::DataFileChunk chunk : realistic_directory(0, false)) {
    chunk.bytes.resize(chunk.bytes.size() - 1);
    shapes.files.push_back(chunk);
  }
  add(&shapes, realistic_directory(1, false));
  // File 6 of directory 1 gets a second entry with the fourth flag set and no bytes.
  shapes.files.push_back({1, 6, false, true, {}});
  seeds["partial-records-and-directories"] = serialize_compile_input(shapes);

  // No files at all, only a default directory choice.
  fuzz::CompileInput unusable = with_choices({{fuzz::kDefaultDirectory, "C:\\NOWHERE"}});
  seeds["default-directory-missing"] = serialize_compile_input(unusable);
  // A start year that is not a number with an end year of 1850.
  fuzz::CompileInput no_years = with_choices({{fuzz::kStartYear, "abcd"}, {fuzz::kEndYear, "1850"}});
  add(&no_years, realistic_directory(0, false));
  seeds["year-not-a-number"] = serialize_compile_input(no_years);
  return seeds;
}

// The keys become folder names under the corpus program's output folder.
std::map<std::string, Seeds> seed_corpus() {
  return {{"lot_record", lot_record_seeds()},         {"facility_record", facility_record_seeds()},
          {"ration_record", ration_record_seeds()},   {"feed_record", feed_record_seeds()},
          {"treatment_record", treatment_record_seeds()}, {"market_record", market_record_seeds()},
          {"operator_record", operator_record_seeds()}, {"directory_list", directory_list_seeds()},
          {"compile_run", compile_run_seeds()}};
}

}  // namespace closeout::fuzz_corpus
