#include "cli/report_command_options.h"

#include <map>
#include <set>

#include "compile/choices.h"

namespace closeout {
namespace {

// Options that set one control text, by the control they fill.
std::string* control_of(const std::string& option, Criteria* c) {
  static const std::map<std::string, std::string* (*)(Criteria*)> controls{
      {"--start", [](Criteria* x) { return &x->start_year; }},
      {"--end", [](Criteria* x) { return &x->end_year; }},
      {"--origin", [](Criteria* x) { return &x->origin; }},
      {"--roughage", [](Criteria* x) { return &x->diet_roughage; }},
      {"--facility", [](Criteria* x) { return &x->facility; }},
      {"--age", [](Criteria* x) { return &x->age_started; }},
      {"--gender", [](Criteria* x) { return &x->gender; }},
      {"--in-weight", [](Criteria* x) { return &x->in_weight; }},
      {"--month", [](Criteria* x) { return &x->month_started; }},
      {"--ref-feed", [](Criteria* x) { return &x->reference_feed; }},
      {"--breed", [](Criteria* x) { return &x->breed_type; }},
      {"--default-dir", [](Criteria* x) { return &x->default_directory; }},
  };
  auto it = controls.find(option);
  return it == controls.end() ? nullptr : it->second(c);
}

}  // namespace

bool parse_report_command(const std::vector<std::string>& args, ReportCommandOptions* options,
                          std::string* error) {
  std::set<std::string> given;
  std::size_t further_directories = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    if (option == "--help" || option == "-h") {
      options->help = true;
      return true;
    }
    // "--name=value" or "--name value"; the value is taken as it stands, even
    // when it is empty or starts with spaces or a minus sign.
    std::optional<std::string> value;
    if (std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = option.substr(equals + 1);
      option.resize(equals);
    }
    std::string* control = control_of(option, &options->criteria);
    bool known = control || option == "--dir" || option == "--drive" || option == "--format" || option == "--output";
    if (!known) {
      *error = option.rfind("-", 0) == 0 ? "unknown option " + option : "unexpected argument \"" + option + "\"";
      return false;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        *error = option + " needs a value";
        return false;
      }
      value = args[++i];
    }
    bool repeatable = option == "--dir" || option == "--drive";
    if (!repeatable && !given.insert(option).second) {
      *error = option + " is given twice";
      return false;
    }
    if (control) {
      *control = *value;
    } else if (option == "--dir") {
      if (further_directories == 16) {
        *error = "at most 16 --dir options";
        return false;
      }
      options->criteria.further_directories[further_directories++] = *value;
    } else if (option == "--drive") {
      Status status = options->drives.add(*value);
      if (!status.ok()) {
        *error = status.message();
        return false;
      }
    } else if (option == "--format") {
      static const std::map<std::string, OutputFormat> formats{
          {"text", OutputFormat::text}, {"csv", OutputFormat::csv}, {"json", OutputFormat::json}};
      auto format = formats.find(*value);
      if (format == formats.end()) {
        *error = "--format is text, csv or json, not \"" + *value + "\"";
        return false;
      }
      options->format = format->second;
    } else {
      options->output_file = *value;
    }
  }
  for (const char* required : {"--start", "--end"}) {
    if (!given.count(required)) {
      *error = std::string(required) + " is required";
      return false;
    }
  }
  return true;
}

namespace {

// "A, B, C or D".
template <typename Choice, std::size_t N>
std::string listed(const std::array<Choice, N>& choices) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    text += i == 0 ? "" : i + 1 == N ? " or " : ", ";
    text += choices[i].name;
  }
  return text;
}

}  // namespace

std::string report_command_usage() {
  return R"(Usage: closeout-report --start TEXT --end TEXT [options]

Compiles the Lot History Summary Report from Yardkeep data directories, as
"Compile Summary" of the criteria window does, and prints it. Each option is
the text of one box of the window, taken exactly as given: any value may be
empty or start with spaces. The directory list file is not written.

Criteria:
  --start TEXT        Year Starting (required; its last four characters are the year)
  --end TEXT          Year Ending (required)
  --origin TEXT       Lot/Cattle Origin
  --facility TEXT     Facility: )" + listed(kFacilityTypes) + R"(
  --age TEXT          Age Started: )" + listed(kAgeClasses) + R"(
  --gender TEXT       Gender: )" + listed(kGenders) + R"(
  --in-weight TEXT    In-Weight: )" + listed(kInWeightClasses) + R"(
  --month TEXT        Month started: )" + std::string(kMonths.front().name) + " ... " +
         std::string(kMonths.back().name) + R"(
  --ref-feed TEXT     Ref. Feed: a feed of the ration file to summarise
  --breed TEXT        Breed Type: )" + listed(kBreedTypes) + R"(
  --roughage TEXT     Diet Roughage % (default 12; below 10 counts as 12)

Directories:
  --default-dir DIR   the default data directory (default C:\DEREZEZ), read first
  --dir DIR           a further data directory; repeat for up to 16 (the first
                      fills the first box); --dir "" is a blank box. Boxes are
                      read from the last to the first, after the default one
  --drive X=FOLDER    the folder that drive letter X: stands for (default C: is
                      your home folder); may be repeated

Output:
  --format FORMAT     text (default, as the summary window shows it), csv or json
  --output FILE       write the report to FILE instead of standard output
  --help              show this text

Exit status: 0 report printed; 3 no lots fit the criteria; 2 usage error;
1 any other failure (a year box that holds no year, an unusable default
directory, an output file that cannot be written). Year warnings, directories
that were not read and other problems are told on standard error.
)";
}

}  // namespace closeout
