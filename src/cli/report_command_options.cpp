#include "cli/report_command_options.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "compile/choices.h"
#include "compile/year_completion.h"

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

// Words of `text` on lines that start at `column` (counted from 0) and end
// by column 78.
std::string wrapped_at_column(const std::string& text, std::size_t column) {
  std::string out(column, ' ');
  std::size_t width = column;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::size_t length = end - start;
    if (width > column && width + 1 + length > 78) {
      out += '\n' + std::string(column, ' ');
      width = column;
    } else if (width > column) {
      out += ' ';
      ++width;
    }
    out.append(text, start, length);
    width += length;
    start = end + 1;
  }
  return out;
}

}  // namespace

bool parse_report_command(const std::vector<std::string>& args, ReportCommandOptions* options,
                          std::string* error) {
  std::set<std::string> given;
  std::set<char> drive_letters;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    if (option == "--help" || option == "-h") {
      options->help = true;
      return true;
    }
    if (option == "--definitions") {
      options->definitions = true;
      return true;
    }
    if (option == "--saved-directories") {
      options->saved_directories = true;
      continue;
    }
    if (option == "--lots") {
      options->lots = true;
      continue;
    }
    // "--name=value" or "--name value"; the value is taken as it stands, even
    // when it is empty or starts with spaces or a minus sign.
    std::optional<std::string> value;
    if (std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = option.substr(equals + 1);
      option.resize(equals);
    }
    std::string* control = control_of(option, &options->criteria);
    bool known = control || option == "--dir" || option == "--drive" || option == "--format" || option == "--output" ||
                 option == "--by";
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
      options->directories.push_back(*value);
    } else if (option == "--drive") {
      Status status = options->drives.add(*value);
      if (!status.ok()) {
        *error = status.message();
        return false;
      }
      const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>((*value)[0])));
      if (!drive_letters.insert(letter).second) {
        *error = "--drive " + std::string(1, letter) + " is given twice";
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
    } else if (option == "--by") {
      options->by = group_key_named(*value);
      if (!options->by) {
        *error = "--by is " + listed_group_keys() + ", not \"" + *value + "\"";
        return false;
      }
    } else if (*value != "-") {  // "-" is standard output
      options->output_file = *value;
    }
  }
  for (const char* required : {"--start", "--end"}) {
    if (!given.count(required)) {
      *error = std::string(required) + " is required";
      return false;
    }
  }
  // As the window completes a year box when the focus leaves it.
  options->criteria.start_year = complete_year(options->criteria.start_year).text;
  options->criteria.end_year = complete_year(options->criteria.end_year).text;
  if (!options->saved_directories) {
    return fill_further_directories({}, options->directories, &options->criteria, error);
  }
  return true;
}

bool fill_further_directories(const std::vector<std::string>& saved, const std::vector<std::string>& directories,
                              Criteria* criteria, std::string* error) {
  std::vector<std::string> all;
  for (const std::string& text : saved) {
    if (text.find_first_not_of(' ') != std::string::npos) all.push_back(text);
  }
  all.insert(all.end(), directories.begin(), directories.end());
  if (all.size() > criteria->further_directories.size()) {
    *error = "at most 16 further directories: " +
             (saved.empty() ? std::string() : std::to_string(all.size() - directories.size()) + " saved and ") +
             std::to_string(directories.size()) + " --dir given";
    return false;
  }
  criteria->further_directories.fill(std::string());
  std::copy(all.begin(), all.end(), criteria->further_directories.begin());
  return true;
}

std::string report_command_usage() {
  return R"(Usage: closeout-report --start YEAR --end YEAR [options]

Compiles the Lot History Summary Report from Yardkeep data directories, as
"Compile Summary" of the criteria window does, and prints it. Each criterion
is the text of one box of the window: any value may be empty or start with
spaces. The directory list file is not written.

Criteria:
  --start TEXT        Year Starting (required); two characters are completed
                      as the window does: below 80 to 20xx, above to 19xx
  --end TEXT          Year Ending (required, completed the same way)
  --origin TEXT       Lot/Cattle Origin
  --facility TEXT     Facility: )" + listed_choices(kFacilityTypes) + R"(
  --age TEXT          Age Started: )" + listed_choices(kAgeClasses) + R"(
  --gender TEXT       Gender: )" + listed_choices(kGenders) + R"(
  --in-weight TEXT    In-Weight: )" + listed_choices(kInWeightClasses) + R"(
  --month TEXT        Month started: )" + std::string(kMonths.front().name) + " ... " +
         std::string(kMonths.back().name) + R"(
  --ref-feed TEXT     Ref. Feed: a feed of the ration file to summarise
  --breed TEXT        Breed Type: )" + listed_choices(kBreedTypes) + R"(
  --roughage TEXT     Diet Roughage % (default 12; below 10 counts as 12)
The choices may be typed in any case, with spaces around them; any other
text in a choice box is refused (exit status 2).

Directories:
  --default-dir DIR   the default data directory (default C:\DEREZEZ), read first
  --dir DIR           a further data directory; repeat for up to 16 (the first
                      fills the first box); --dir "" is a blank box. Boxes are
                      read from the last to the first, after the default one;
                      a text without a drive or a leading "" is found in the
                      directory read before it
  --saved-directories the further directories saved in the default
                      directory's list (dirfiles.ybx), as the window shows them
                      at start-up; --dir options come after them, 16 in all
  --drive X=FOLDER    the folder that drive letter X: stands for (default C: is
                      your home folder), once per letter. C:\PEN2 is the
                      folder PEN2 in it; C:PEN2 means the same here, since a
                      drive has no current directory of its own

Breakdowns and lots (the report's heading, then tables; not the report page):
  --by KEY            one column of figures per group of the included lots,
                      then "All" (the report's own figures); KEY is one of
)" + wrapped_at_column(listed_group_keys(), 22) + R"(
                      (thirds: by each lot's Return/ Hd.-in, highest first)
  --lots              every included lot with its own figures, in the order
                      the lots were added
  --definitions       what every figure is, its formula in words; then exit

Output:
  --format FORMAT     text (default, as the summary window shows it), csv or json
  --output FILE       write to FILE instead of standard output ("-": standard
                      output); FILE is replaced whole or not at all, and may
                      not be one of the data files the run reads
  -h, --help          show this text

Exit status:
  0  the report (or breakdown, lot list) was printed
  1  a failure: a year box that holds no year, an unusable default directory,
     a saved list or an output file that cannot be read or written
  2  a usage error: an unknown or repeated option, a missing value, a choice
     box that names no choice, a --by that names no key, an output file
     that is a data file
  3  no lots fit the criteria (text and CSV print the message, JSON the
     whole result)
With --format json every outcome prints a whole JSON document. Year
warnings, directories that were not read and other problems are told on
standard error.
)";
}

}  // namespace closeout
