// closeout-bench: times a full compile of the large operation, with a
// reference feed, over all seventeen directories, against reading every
// data file's bytes once with cat, alternating in one run after a warm-up,
// and the same for the operation with its feed issues in random lot order;
// prints both ratios and the compile's peak memory, and the desktop
// program's compile for its views against its plain one. In the same rounds it
// times the compile with a breakdown by year, by thirds, and with the lot
// list as text and as JSON, each against the plain compile. Then times the
// compile of the sample operation, and the compile of a hundred yards from a
// --dirs-from list: its time against reading their files, its peak memory
// against that of its largest yard alone. Writes the operations first when
// they are missing.
//
//   closeout-bench [--data FOLDER] [--sample FOLDER] [--runs N]

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/machine_description.h"
#include "bench/timed_command.h"
#include "tools/large_operation/large_operation.h"
#include "tools/large_operation/yard_writer.h"

namespace closeout::bench {
namespace {

namespace fs = std::filesystem;

// The verdict compares median wall times of the full compile and of cat over the same files. For
// example, 3.0 s against 2.5 s gives 1.20, which is met.
constexpr double kTargetRatio = 1.5;
constexpr double kAnalysisTargetRatio = 1.2;  // a breakdown or the lot list against the plain compile
constexpr double kJsonLotsTargetRatio = 1.3;  // the lot list as JSON against the plain compile
constexpr double kAnalysisMemoryMib = 64;     // the JSON lot list and the thirds at most
constexpr double kWindowTargetRatio = 1.3;    // the desktop program's compile for its views against the plain one
// Added to the size of the largest data file to give the compile's memory limit, so the compile
// may hold that file plus 64 MiB.
constexpr double kMemoryAllowanceMib = 64;
// Checked against the slowest of the sample operation's 20 runs, not against the median.
constexpr double kSampleTargetSeconds = 0.1;
// Sets both how many yard shapes are written and the folder's name, e.g. "DATA-100-yards" beside
// "DATA".
constexpr int kManyYards = 100;
// A hundred yards may hold a little more than the largest alone (the visits,
// the report), never a lot index per yard.
constexpr double kManyYardsMemoryAllowanceMib = 8;

// The defaults of data and sample come from macros set when the program is built; runs can only be
// changed to a whole number of at least 1.
struct Options {
  fs::path data = CLOSEOUT_BENCH_DATA;
  fs::path sample = CLOSEOUT_SAMPLE_FOLDER;
  int runs = 7;
};

// Options are read in pairs, so an option with no value after it fails the parse. Any option not
// listed also fails it, as does a second copy of an option, which simply overwrites the first.
bool parse(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[++i];
    if (option == "--data") {
      options->data = value;
    } else if (option == "--sample") {
      options->sample = value;
    } else if (option == "--runs") {
      // The whole text must be a number. "3x" leaves ptr before the end and "0" fails the lower
      // bound, so every Series later holds at least one run.
      const auto parsed = std::from_chars(value.data(), value.data() + value.size(), options->runs);
      if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || options->runs < 1) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Converts bytes to mebibytes, e.g. 3145728 bytes gives 3.0.
double mib(double bytes) { return bytes / (1024.0 * 1024.0); }

// Formats with printf rounding to the given number of decimals, e.g. fixed(2.0 / 3, 2) gives
// "0.67".
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Writes the large operation into a folder beside `data` and renames it when
// it is whole, so that an interrupted run never leaves half a data set.
void ensure_large_operation(const fs::path& data, large_operation::FeedOrder order) {
  // An existing folder counts as complete, because the data set only gets its final name through
  // the rename below.
  if (fs::exists(data)) return;
  const fs::path partial = data.string() + ".partial";
  // Clears what an earlier interrupted run left, so the writer starts from an empty folder.
  fs::remove_all(partial);
  std::cout << "Writing the large operation into " << data.string() << " (once)\n";
  large_operation::write_large_operation(
      partial, large_operation::kDefaultSeed,
      [](const large_operation::YardShape& shape, const large_operation::YardCounts& counts) {
        std::cout << "  " << shape.folder << ": " << counts.lots << " lots, " << counts.feed_issues
                  << " feed issues, " << counts.treatments << " treatments, " << counts.sales << " sales\n";
      },
      order);
  // Called once per data set, so the chronological and the random lot order operations each get
  // their own folder.
  fs::rename(partial, data);
}

// The same operation with every feed file's issues in random lot order.
fs::path random_order_data(const fs::path& data) { return data.string() + "-random-lot-order"; }

// Collects regular files at any depth, sorted so that cat reads them in the same order in every
// run.
std::vector<fs::path> data_files(const fs::path& data) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// One command's timings, one per round. Every accessor except peak_kib reads at least one run,
// which the --runs check guarantees.
struct Series {
  std::vector<CommandTiming> runs;

  double median_wall() const { return median([](const CommandTiming& t) { return t.wall_seconds; }); }
  double median_cpu() const { return median([](const CommandTiming& t) { return t.cpu_seconds; }); }
  double best_wall() const {
    double best = runs.front().wall_seconds;
    for (const CommandTiming& t : runs) best = std::min(best, t.wall_seconds);
    return best;
  }
  double worst_wall() const {
    // Starts from 0, which is no higher than any measured wall time.
    double worst = 0;
    for (const CommandTiming& t : runs) worst = std::max(worst, t.wall_seconds);
    return worst;
  }
  // Peak memory is the largest over all runs, not a median.
  long peak_kib() const {
    long peak = 0;
    for (const CommandTiming& t : runs) peak = std::max(peak, t.peak_kib);
    return peak;
  }

 private:
  template <typename Field>
  double median(Field field) const {
    std::vector<double> values;
    for (const CommandTiming& t : runs) values.push_back(field(t));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // With 7 runs this takes the 4th value (index 3). With 4 runs it averages the 2nd and 3rd
    // values.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }
};

// Any nonzero status stops the benchmark, including -1 for a child ended by a signal, so a failing
// command is never timed as if it had worked.
CommandTiming checked(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
  const CommandTiming timing = run_timed(args, output);
  if (timing.exit_status != 0) {
    throw std::runtime_error(args[0] + " ended with status " + std::to_string(timing.exit_status));
  }
  return timing;
}

// The compile must come to a report; otherwise its time says nothing.
void expect_report(const std::vector<std::string>& compile) {
  // Output goes to a file instead of /dev/null so its text can be checked. The file is removed
  // before the check.
  const fs::path output = fs::temp_directory_path() / "closeout-bench-report.txt";
  checked(compile, output.string());
  std::ifstream in(output);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(output);
  // The compile counts as successful only if its output contains this report title; the exit
  // status alone is not enough.
  if (text.str().find("Lot History Summary Report") == std::string::npos) {
    throw std::runtime_error("the compile gave no report:\n" + text.str());
  }
}

void print_series(const std::string& what, const Series& series) {
  std::cout << what << ": median " << fixed(series.median_wall(), 3) << " s, best " << fixed(series.best_wall(), 3)
            << " s (processor time " << fixed(series.median_cpu(), 3) << " s)\n";
}

const char* verdict(bool met) { return met ? "met" : "NOT met"; }

// The large operation's compile: years 1990 to 2030, reference feed corn, and one --dir pair for
// each text of further_directory_texts, all against drive C mapped to the given folder.
std::vector<std::string> compile_command(const fs::path& data) {
  std::vector<std::string> compile = {CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + data.string(), "--start",
                                      "1990", "--end", "2030", "--ref-feed", "corn"};
  for (const std::string& directory : large_operation::further_directory_texts()) {
    compile.insert(compile.end(), {"--dir", directory});
  }
  return compile;
}

std::vector<std::string> cat_command(const std::vector<fs::path>& files) {
  std::vector<std::string> cat = {"cat"};
  for (const fs::path& file : files) cat.push_back(file.string());
  return cat;
}

void print_reading_ratio(const std::string& shape, const Series& compiling, const Series& reading) {
  // Only the median ratio decides the verdict; the ratio of best runs is printed for comparison.
  const double ratio = compiling.median_wall() / reading.median_wall();
  std::cout << "Ratio compile / reading, " << shape << ": " << fixed(ratio, 2) << " (medians), "
            << fixed(compiling.best_wall() / reading.best_wall(), 2) << " (best runs); target at most "
            << fixed(kTargetRatio, 1) << ": " << verdict(ratio <= kTargetRatio) << '\n';
}

// Both data sets are written first if missing. Size figures are taken from the chronological one,
// and the memory limit uses its largest file.
void benchmark_large_operation(const Options& options) {
  ensure_large_operation(options.data, large_operation::FeedOrder::chronological);
  const fs::path shuffled_data = random_order_data(options.data);
  ensure_large_operation(shuffled_data, large_operation::FeedOrder::random_lots);
  const std::vector<fs::path> files = data_files(options.data);
  double bytes = 0;
  fs::path largest;
  double largest_bytes = 0;
  // Sums all sizes and keeps the largest file. Since the comparison is strict, a tie keeps the
  // first file in sorted order.
  for (const fs::path& file : files) {
    const double size = static_cast<double>(fs::file_size(file));
    bytes += size;
    if (size > largest_bytes) largest_bytes = size, largest = file;
  }
  std::cout << "Large operation: " << options.data.string() << ", " << files.size() << " files, "
            << fixed(mib(bytes), 1) << " MiB; largest file " << fs::relative(largest, options.data).string() << ", "
            << fixed(mib(largest_bytes), 1) << " MiB; the same with feed issues in random lot order: "
            << shuffled_data.string() << '\n';

  const std::vector<std::string> compile = compile_command(options.data);
  const std::vector<std::string> cat = cat_command(files);
  const std::vector<std::string> shuffled_compile = compile_command(shuffled_data);
  // The shuffled compile is compared with cat over the shuffled data set's own files, not the
  // chronological ones.
  const std::vector<std::string> shuffled_cat = cat_command(data_files(shuffled_data));
  // The same plain compile in a program of the desktop program's kind, and
  // its compile for the views.
  const std::vector<std::string> window_plain = {CLOSEOUT_WINDOW_COMPILE_PROGRAM, options.data.string(), "plain"};
  const std::vector<std::string> window_views = {CLOSEOUT_WINDOW_COMPILE_PROGRAM, options.data.string(), "views"};

  // Each variant is the plain compile with extra options appended, so any difference from the
  // plain compile comes from those options alone.
  std::vector<std::string> by_year = compile;
  by_year.insert(by_year.end(), {"--by", "year"});
  std::vector<std::string> lots = compile;
  lots.push_back("--lots");
  std::vector<std::string> json_lots = lots;
  json_lots.insert(json_lots.end(), {"--format", "json"});
  std::vector<std::string> thirds = compile;
  thirds.insert(thirds.end(), {"--by", "thirds"});

  // Every command runs once untimed before the rounds. This warms the file cache and stops the run
  // before any timing if a command fails.
  expect_report(compile);  // also the compile's warm-up
  checked(cat);            // and the reading's
  expect_report(shuffled_compile);
  checked(shuffled_cat);
  checked(window_plain);
  checked(window_views);
  checked(by_year);
  checked(lots);
  checked(json_lots);
  checked(thirds);
  Series reading;
  Series compiling;
  Series breaking_down;
  Series listing;
  Series listing_json;
  Series ranking;
  Series shuffled_reading;
  Series shuffled_compiling;
  Series window_plain_compiling;
  Series window_views_compiling;
  // Each round runs every command once in a fixed order, so a slowdown of the machine during the
  // run falls on all series alike, not on one.
  for (int i = 0; i < options.runs; ++i) {
    reading.runs.push_back(checked(cat));
    compiling.runs.push_back(checked(compile));
    shuffled_reading.runs.push_back(checked(shuffled_cat));
    shuffled_compiling.runs.push_back(checked(shuffled_compile));
    window_plain_compiling.runs.push_back(checked(window_plain));
    window_views_compiling.runs.push_back(checked(window_views));
    breaking_down.runs.push_back(checked(by_year));
    listing.runs.push_back(checked(lots));
    listing_json.runs.push_back(checked(json_lots));
    ranking.runs.push_back(checked(thirds));
  }
  print_series("Reading every data file once (cat > /dev/null, " + std::to_string(options.runs) + " runs)", reading);
  print_series("Full compile, reference feed corn, 17 directories (" + std::to_string(options.runs) + " runs)",
               compiling);
  print_series("Reading, feed issues in random lot order", shuffled_reading);
  print_series("Full compile, feed issues in random lot order", shuffled_compiling);
  print_reading_ratio("day by day", compiling, reading);
  print_reading_ratio("random lot order", shuffled_compiling, shuffled_reading);
  // peak_kib is in KiB, so dividing by 1024 gives MiB for comparison with the allowance.
  const double peak = static_cast<double>(compiling.peak_kib()) / 1024.0;
  // For example, a largest file of 30.0 MiB gives a limit of 94.0 MiB, and the peak must be
  // strictly below it.
  const double allowed = kMemoryAllowanceMib + mib(largest_bytes);
  std::cout << "Peak memory of the compile: " << fixed(peak, 1) << " MiB; target below " << fixed(allowed, 1)
            << " MiB (64 MiB + the largest file): " << verdict(peak < allowed) << '\n';

  const std::string rounds = " (" + std::to_string(options.runs) + " runs, in the same rounds)";
  print_series("Compile with --by year" + rounds, breaking_down);
  print_series("Compile with --lots, the lot list as text" + rounds, listing);
  print_series("Compile with --lots --format json" + rounds, listing_json);
  print_series("Compile with --by thirds" + rounds, ranking);
  // One row of the comparison table: which variant it is, its series, and which verdicts apply.
  // Memory verdicts all use kAnalysisMemoryMib.
  struct Measured {
    const char* what;
    const Series* series;
    double target_ratio;  // 0: none
    bool memory_target;
  };
  for (const Measured& m : {Measured{"--by year", &breaking_down, kAnalysisTargetRatio, false},
                            Measured{"--lots", &listing, kAnalysisTargetRatio, false},
                            Measured{"--lots --format json", &listing_json, kJsonLotsTargetRatio, true},
                            Measured{"--by thirds", &ranking, 0, true}}) {
    // Both ratios divide by the plain compile timed in the same rounds, so they measure only what
    // the extra options add.
    const double against_plain = m.series->median_wall() / compiling.median_wall();
    const double peak_mib = static_cast<double>(m.series->peak_kib()) / 1024.0;
    std::cout << "Ratio " << m.what << " / plain compile: " << fixed(against_plain, 2) << " (medians), "
              << fixed(m.series->best_wall() / compiling.best_wall(), 2) << " (best runs), processor time "
              << fixed(m.series->median_cpu() / compiling.median_cpu(), 2);
    if (m.target_ratio > 0) {
      std::cout << "; target at most " << fixed(m.target_ratio, 1) << ": " << verdict(against_plain <= m.target_ratio);
    }
    std::cout << "; peak memory " << fixed(peak_mib, 1) << " MiB";
    if (m.memory_target) {
      std::cout << " (target below " << fixed(kAnalysisMemoryMib, 0)
                << " MiB: " << verdict(peak_mib < kAnalysisMemoryMib) << ")";
    }
    std::cout << '\n';
  }

  print_series("The desktop program's plain compile" + rounds, window_plain_compiling);
  print_series("The desktop program's compile for its views" + rounds, window_views_compiling);
  // Here the desktop program's views compile is compared with its own plain compile, not with the
  // report program.
  const double window_ratio = window_views_compiling.median_wall() / window_plain_compiling.median_wall();
  const double window_peak = static_cast<double>(window_views_compiling.peak_kib()) / 1024.0;
  std::cout << "Ratio the views' compile / plain: " << fixed(window_ratio, 2) << " (medians), processor time "
            << fixed(window_views_compiling.median_cpu() / window_plain_compiling.median_cpu(), 2)
            << "; target at most " << fixed(kWindowTargetRatio, 1) << ": " << verdict(window_ratio <= kWindowTargetRatio)
            << "; peak memory " << fixed(window_peak, 1) << " MiB (plain "
            << fixed(static_cast<double>(window_plain_compiling.peak_kib()) / 1024.0, 1) << " MiB; target below "
            << fixed(kAnalysisMemoryMib, 0) << " MiB: " << verdict(window_peak < kAnalysisMemoryMib) << ")\n";
}

// The hundred yards beside the large operation, written once as it is.
fs::path ensure_many_yards(const fs::path& data) {
  // Built on the same pattern as the large operation: written into a .partial folder and renamed
  // when complete, so an existing folder is taken as whole.
  const fs::path yards = data.string() + "-" + std::to_string(kManyYards) + "-yards";
  if (fs::exists(yards)) return yards;
  const fs::path partial = yards.string() + ".partial";
  fs::remove_all(partial);
  std::cout << "Writing " << kManyYards << " yards into " << yards.string() << " (once)\n";
  // The list is written beside the partial folder, because write_yard fills that folder. It is
  // moved inside just before the final rename.
  std::ofstream list(partial.string() + ".txt");
  for (const large_operation::YardShape& shape :
       large_operation::many_yards_shapes(kManyYards, large_operation::kDefaultSeed)) {
    large_operation::write_yard(partial, shape);
    // Each yard except the one in folder DEREZEZ gets a line of the form C:\FOLDER, which is what
    // --dirs-from reads.
    if (shape.folder != "DEREZEZ") list << "C:\\" << shape.folder << '\n';
  }
  list.close();
  // close flushes the list, so checking the stream afterwards also catches a failed write.
  if (!list) throw std::runtime_error("cannot write the list of the yards");
  fs::rename(partial.string() + ".txt", partial / "yards.txt");
  fs::rename(partial, yards);
  return yards;
}

void benchmark_many_yards(const Options& options) {
  const fs::path yards = ensure_many_yards(options.data);
  double bytes = 0;
  std::vector<std::string> cat = {"cat"};
  std::map<std::string, double> yard_bytes;
  // Skips the list itself and adds each file's size to its parent folder's total, taken as that
  // file's yard.
  for (const fs::path& file : data_files(yards)) {
    if (file.filename() == "yards.txt") continue;
    cat.push_back(file.string());
    const double size = static_cast<double>(fs::file_size(file));
    bytes += size;
    yard_bytes[file.parent_path().filename().string()] += size;
  }
  // The yard with the most bytes. The map is ordered by name and max_element keeps the first
  // maximum, so a tie picks the alphabetically first yard.
  const auto largest = std::max_element(yard_bytes.begin(), yard_bytes.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
  // Subtracts 1 because cat's first argument is the program name, not a file.
  std::cout << kManyYards << " yards: " << yards.string() << ", " << cat.size() - 1 << " files, "
            << fixed(mib(bytes), 1) << " MiB; largest yard " << largest->first << ", "
            << fixed(mib(largest->second), 1) << " MiB\n";

  const std::vector<std::string> common = {CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + yards.string(), "--start",
                                           "1990", "--end", "2030", "--ref-feed", "corn"};
  std::vector<std::string> all = common;
  all.insert(all.end(), {"--dirs-from", (yards / "yards.txt").string(), "--strict"});
  std::vector<std::string> alone = common;
  // The same compile run on the largest yard only, through --default-dir, to give the memory
  // baseline for all the yards together.
  alone.insert(alone.end(), {"--default-dir", "C:\\" + largest->first});
  expect_report(all);  // the warm-ups; --strict: every yard was read
  expect_report(alone);
  checked(cat);
  Series reading;
  Series compiling;
  Series largest_alone;
  for (int i = 0; i < options.runs; ++i) {
    reading.runs.push_back(checked(cat));
    compiling.runs.push_back(checked(all));
    largest_alone.runs.push_back(checked(alone));
  }
  const std::string rounds = " (" + std::to_string(options.runs) + " runs)";
  print_series("Reading the " + std::to_string(kManyYards) + " yards' files once" + rounds, reading);
  print_series("Compile of " + std::to_string(kManyYards) + " yards from a --dirs-from list" + rounds, compiling);
  print_series("Compile of the largest yard alone" + rounds, largest_alone);
  std::cout << "Ratio compile / reading, " << kManyYards << " yards: "
            << fixed(compiling.median_wall() / reading.median_wall(), 2) << " (medians)\n";
  const double peak = static_cast<double>(compiling.peak_kib()) / 1024.0;
  const double alone_peak = static_cast<double>(largest_alone.peak_kib()) / 1024.0;
  // For example, if the largest yard alone peaks at 40.0 MiB, all the yards may reach 48.0 MiB;
  // here equality still counts as met.
  const double allowed = alone_peak + kManyYardsMemoryAllowanceMib;
  std::cout << "Peak memory, " << kManyYards << " yards: " << fixed(peak, 1) << " MiB; the largest alone "
            << fixed(alone_peak, 1) << " MiB; target at most " << fixed(allowed, 1) << " MiB: "
            << verdict(peak <= allowed) << '\n';
}

void benchmark_sample(const Options& options) {
  // Without this folder, the sample benchmark is skipped with a note instead of failing the whole
  // run.
  if (!fs::exists(options.sample / "DEREZEZ")) {
    std::cout << "Sample operation: not found in " << options.sample.string() << " (build the sample_operation target)\n";
    return;
  }
  const std::vector<std::string> compile = {CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + options.sample.string(),
                                            "--start", "1990", "--end", "2030", "--dir", "C:\\PEN2", "--dir", "C:\\PEN3"};
  expect_report(compile);
  Series series;
  // Always 20 runs, whatever --runs says, because the target is about the slowest single run.
  for (int i = 0; i < 20; ++i) series.runs.push_back(checked(compile));
  std::cout << "Sample operation, closeout-report start to end (20 runs): median "
            << fixed(series.median_wall() * 1000, 1) << " ms, slowest " << fixed(series.worst_wall() * 1000, 1)
            << " ms; target well under 100 ms: " << verdict(series.worst_wall() < kSampleTargetSeconds) << '\n';
}

}  // namespace
}  // namespace closeout::bench

// Exits 2 for bad arguments and 1 for any failure while running. The large operation comes first
// because the hundred yards are named after its folder.
int main(int argc, char** argv) {
  using namespace closeout::bench;
  Options options;
  if (!parse(argc, argv, &options)) {
    std::cerr << "usage: closeout-bench [--data FOLDER] [--sample FOLDER] [--runs N]\n";
    return 2;
  }
  try {
    // The load average is printed before and after, so a busy machine shows up next to the
    // timings.
    std::cout << "Machine: " << machine_description() << "; load average " << load_average() << '\n';
    benchmark_large_operation(options);
    benchmark_many_yards(options);
    benchmark_sample(options);
    std::cout << "Load average afterwards: " << load_average() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "closeout-bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
