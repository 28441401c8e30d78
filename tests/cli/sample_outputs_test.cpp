// The sample operation's report, CSV and JSON against the outputs kept in
// sample_outputs/: the sample is written by our own deterministic generator,
// so any change of what closeout-report prints shows here as a difference.
// The sample's folder stands as @SAMPLE@ in the kept outputs.

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::file_text;
using test_support::ProgramRun;

struct SampleCase {
  const char* name;
  std::vector<std::string> args;
  int status;
};

const std::vector<SampleCase>& sample_cases() {
  static const std::vector<SampleCase> cases{
      // Every directory of the sample, one missing and one listed twice.
      {"all", {"--start", "2014", "--end", "2023", "--dir", "C:\\NOPE", "--dir", "C:\\DEREZEZ", "--dir", "\\Pen3",
               "--dir", "C:\\PEN2"}, 0},
      {"filtered", {"--start", "2014", "--end", "2023", "--dir", "C:\\PEN2", "--gender", "Steers", "--ref-feed", "corn",
                    "--facility", "Open Lot", "--roughage", "15", "--origin", ""}, 0},
      {"classes", {"--start", "14", "--end", "2023", "--dir", "C:\\PEN2", "--dir", "\\PEN3", "--age", "Yearling",
                   "--breed", "Beef", "--in-weight", "700", "--ref-feed", " Corn", "--month", ""}, 0},
      // Choices in another case, a reference feed that no ration names.
      {"notices", {"--start", "19", "--end", "23", "--gender", " heifers", "--month", "OCTOBER", "--ref-feed", "cron"},
       0},
      {"no_lots", {"--start", "1990", "--end", "1991"}, 3},
      // A breakdown, and thirds with the lot list.
      {"by_year", {"--start", "2014", "--end", "2023", "--dir", "C:\\PEN2", "--dir", "\\Pen3", "--ref-feed", "corn",
                   "--by", "year"}, 0},
      {"lots", {"--start", "2023", "--end", "2023", "--gender", "Heifers", "--ref-feed", "corn", "--by", "thirds",
                "--lots"}, 0},
      // Bulls-only lots stand under Bulls, and the note under the table says so.
      {"by_gender", {"--start", "2014", "--end", "2023", "--dir", "C:\\PEN2", "--dir", "\\Pen3", "--by", "gender"}, 0},
      {"no_year", {"--start", "2014", "--end", ""}, 1},
      // How far apart the lots are, the five years before each year, the
      // lots failing the checks; and those lots, with changed ranges, left out.
      {"spread", {"--start", "2016", "--end", "2023", "--dir", "C:\\PEN2", "--dir", "\\Pen3", "--ref-feed", "corn",
                  "--by", "year", "--spread", "--trend", "--checks"}, 0},
      {"exclude_flagged", {"--start", "2019", "--end", "2023", "--check", "days_fed=160..500", "--check", "adg=..3.5",
                           "--exclude-flagged", "--checks", "--by", "thirds"}, 0},
      // A planned pen projected from the steers.
      {"projection", {"--start", "2014", "--end", "2023", "--dir", "C:\\PEN2", "--gender", "Steers", "--project",
                      "head=120,weight=650,buy=245,sell=190,target=50,cog=+10"}, 0},
  };
  return cases;
}

std::string with_placeholder(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), "@SAMPLE@");
  return text;
}

#ifdef _WIN32
// Windows paths as the kept outputs have them: the sample's folder also
// appears escaped in JSON, and a path goes on from it with "\\" (or "\\\\"
// in JSON) where the kept outputs have "/".
std::string windows_paths_as_kept(std::string text, const std::string& folder) {
  std::string escaped;
  for (char c : folder) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  text = with_placeholder(with_placeholder(std::move(text), escaped), folder);
  const auto name_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; };
  for (std::size_t at = text.find("@SAMPLE@"); at != std::string::npos; at = text.find("@SAMPLE@", at)) {
    at += 8;
    for (;;) {
      const std::size_t separator = text.compare(at, 2, "\\\\") == 0 ? 2 : text.compare(at, 1, "\\") == 0 ? 1 : 0;
      if (separator == 0 || at + separator >= text.size() || !name_char(text[at + separator])) break;
      text.replace(at, separator, "/");
      for (++at; at < text.size() && name_char(text[at]);) ++at;
    }
  }
  return text;
}
#endif

std::string kept(const std::string& file) {
  return file_text(std::filesystem::path(CLOSEOUT_SAMPLE_OUTPUTS) / file);
}

TEST(SampleOutputsTest, EveryFormatPrintsWhatWasKept) {
  test_support::TempDir scratch;
  const std::string sample = std::filesystem::canonical(CLOSEOUT_SAMPLE_DRIVE).string();
  for (const SampleCase& c : sample_cases()) {
    for (const std::string format : {"text", "csv", "json"}) {
      SCOPED_TRACE(std::string(c.name) + "." + format);
      std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + sample, "--format", format};
      args.insert(args.end(), c.args.begin(), c.args.end());
      ProgramRun run = test_support::run_program(args, scratch.path());
      EXPECT_EQ(run.status, c.status);
#ifdef _WIN32
      run.out = windows_paths_as_kept(run.out, sample);
      run.err = windows_paths_as_kept(run.err, sample);
#endif
      EXPECT_EQ(with_placeholder(run.out, sample), kept(std::string(c.name) + "." + format));
      if (format == "text") {
        EXPECT_EQ(with_placeholder(run.err, sample), kept(std::string(c.name) + ".err"));
      }
    }
  }
}

}  // namespace
}  // namespace closeout
