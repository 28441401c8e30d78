/*
 * Parses closeout-report's arguments into ReportCommandOptions and builds the --help text from the
 * same table of options. command_options builds the option entries once. For each argument,
 * take_option finds the entry by name or alias and takes the value from "--name=value" or from the
 * next argument. It refuses repeats through ParseState::given, then either stores the value in the
 * Criteria member the entry names or calls the entry's apply function. After the loop,
 * parse_report_command checks what no single option can check alone: the required years, which
 * must be digits, and the combinations of options. It then completes the years and fills the
 * further-directory boxes.
 */
#include "cli/report_command_options.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>

#include "cli/pen_plan_option.h"
#include "compile/choices.h"
#include "compile/year_completion.h"
#include "records/text.h"
#include "report/word_wrap.h"

namespace closeout {
namespace {

// Passed to every apply function during one parse. given and drive_letters only catch repeats;
// they are not part of the result.
struct ParseState {
  ReportCommandOptions* options;
  std::set<std::string> given;  // options that may be given once
  std::set<char> drive_letters;
  bool done = false;            // --help, --definitions: nothing more is read
};

// The heading of the --help text an option is listed under; section_options prints one section at
// a time, in table order.
enum class Section { criteria, directories, tables, output };

// Where an option's help starts in the --help text, and where its lines end.
constexpr std::size_t kHelpColumn = 22;
// The --by key list is wrapped to kHelpWidth - kHelpColumn = 56 characters, so its lines end by
// column 78 once they are indented.
constexpr std::size_t kHelpWidth = 78;

// One option of the command line: what it is called, what it takes, and
// what it does with it. The --help text is formed from these.
struct CommandOption {
  std::string_view name;
  std::string_view alias;     // "-h", or empty
  std::string_view argument;  // "TEXT", "DIR"...; empty for an option without a value
  bool repeatable = false;
  Section section;
  std::string help;                  // lines, at kHelpColumn in the --help text
  // When set, take_option stores the value straight into this Criteria member and never calls
  // apply; criterion options have no apply function.
  std::string Criteria::*control{};  // the box a criterion option fills, or
  // what any other option does with its value ("" for an option without one)
  bool (*apply)(const std::string& value, ParseState* state, std::string* error) = nullptr;
};

bool add_drive(const std::string& value, ParseState* state, std::string* error) {
  // The drive is added before the repeat test, and value[0] is read only after add has accepted
  // the text.
  if (Status status = state->options->drives.add(value); !status.ok()) {
    *error = status.message();
    return false;
  }
  // The letter is upper-cased, so "c=..." and "C=..." count as the same drive given twice.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
  if (!state->drive_letters.insert(letter).second) {
    *error = "--drive " + std::string(1, letter) + " is given twice";
    return false;
  }
  return true;
}

bool choose_format(const std::string& value, ParseState* state, std::string* error) {
  // The names must match exactly, so "JSON" is refused. --format is not repeatable, so only one
  // value ever reaches here.
  static const std::map<std::string, OutputFormat> formats{
      {"text", OutputFormat::text}, {"csv", OutputFormat::csv}, {"json", OutputFormat::json}};
  const auto format = formats.find(value);
  if (format == formats.end()) {
    *error = "--format is text, csv or json, not \"" + value + "\"";
    return false;
  }
  state->options->format = format->second;
  return true;
}

bool add_directory(const std::string& value, ParseState* state, std::string*) {
  // Kept as given, even when empty, and in argument order, because the order of the --dir options
  // is the order of the boxes.
  state->options->directories.push_back(value);
  return true;
}

bool read_saved_directories(const std::string&, ParseState* state, std::string*) {
  state->options->saved_directories = true;
  return true;
}

bool list_lots(const std::string&, ParseState* state, std::string*) {
  state->options->lots = true;
  return true;
}

bool print_definitions(const std::string&, ParseState* state, std::string*) {
  state->options->definitions = true;
  return true;
}

bool read_directory_list(const std::string& value, ParseState* state, std::string*) {
  // Only the name is kept here. The command reads the list later, after the saved directories,
  // since "-" means its standard input.
  state->options->directory_list = value;
  return true;
}

bool exit_strictly(const std::string&, ParseState* state, std::string*) {
  state->options->strict = true;
  return true;
}

bool show_version(const std::string&, ParseState* state, std::string*) {
  state->options->version = true;
  // Setting done stops parse_report_command's loop, so the arguments after --version are never
  // read and no required-year check is made.
  state->done = true;
  return true;
}

bool show_help(const std::string&, ParseState* state, std::string*) {
  state->options->help = true;
  // As with --version: the arguments after --help are ignored, so "--help --bogus" still shows the
  // help.
  state->done = true;
  return true;
}

bool choose_output(const std::string& value, ParseState* state, std::string*) {
  // output_file stays empty for "-", so "--output -" behaves as if no --output had been given.
  if (value != "-") state->options->output_file = value;  // "-" is standard output
  return true;
}

bool choose_breakdown(const std::string& value, ParseState* state, std::string* error) {
  // An unknown key leaves `by` empty, along with the error.
  state->options->by = group_key_named(value);
  if (!state->options->by) {
    *error = "--by is " + listed_group_keys() + ", not \"" + value + "\"";
    return false;
  }
  return true;
}

bool show_spread(const std::string&, ParseState* state, std::string*) {
  state->options->spread = true;
  return true;
}

bool show_trend(const std::string&, ParseState* state, std::string*) {
  state->options->trend = true;
  return true;
}

bool list_flagged(const std::string&, ParseState* state, std::string*) {
  state->options->checks = true;
  return true;
}

bool exclude_flagged(const std::string&, ParseState* state, std::string*) {
  state->options->exclude_flagged = true;
  return true;
}

bool change_check(const std::string& value, ParseState* state, std::string* error) {
  return set_check_range(value, &state->options->check_ranges, error);
}

bool project_pen_plan(const std::string& value, ParseState* state, std::string* error) {
  PenPlan plan;
  // The plan is parsed into a local, so options.projection is set only once the whole PEN text has
  // been accepted.
  if (!parse_pen_plan(value, &plan, error)) return false;
  state->options->projection = plan;
  return true;
}

// The checks and their default ranges, for --help.
std::string checks_help() {
  // One line follows for each check, with its default range; a check that cannot be changed shows
  // its fixed rule instead of a range.
  std::string text = "the range of check NAME, as LOW..HIGH (either end may be\n"
                     "left out); a value outside fails the check, a value at\n"
                     "an end passes. Repeat for other checks. The defaults:";
  for (const CheckDefinition& check : check_definitions()) {
    text += "\n  " + std::string(check.name) + " " +
            (check.changeable ? range_text(check.range) : std::string("head sold + deads <= head in, fixed"));
  }
  return text + "\n(market_weight's LOW \"purchase\": the lot's own purchase\nweight)";
}

// The lot list's choices and the table alone.

bool take_table_only(const std::string&, ParseState* state, std::string*) {
  state->options->table_only = true;
  return true;
}

bool choose_sort(const std::string& value, ParseState* state, std::string* error) {
  // A leading "-" asks for the highest first: "-return_per_head" sorts by return_per_head,
  // descending. The key is looked up without the minus.
  const bool descending = !value.empty() && value[0] == '-';
  const std::string key = descending ? value.substr(1) : value;
  const std::optional<FigureId> id = figure_with_key(key);
  if (!id) {
    *error = "--sort is a figure id, with \"-\" before it for the highest first, not \"" + value +
             "\"; the ids are " + listed_figure_keys();
    return false;
  }
  state->options->lot_choice.sort_by = id;
  state->options->lot_choice.descending = descending;
  return true;
}

bool choose_columns(const std::string& value, ParseState* state, std::string* error) {
  std::vector<FigureId>& figures = state->options->lot_choice.figures;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = value.find(',', begin);
    // Each item runs up to the next comma. With no comma left, the rest of the value is taken.
    std::string key = value.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    key.erase(0, key.find_first_not_of(' '));
    // Spaces are trimmed at both ends, so "a, b" gives the keys "a" and "b". An item made only of
    // spaces becomes empty, because both erase calls then start at position 0.
    key.erase(key.find_last_not_of(' ') + 1);
    const std::optional<FigureId> id = figure_with_key(key);
    if (!id) {
      *error = "--columns names figure ids, not \"" + key + "\"; the ids are " + listed_figure_keys();
      return false;
    }
    // The same figure named twice is refused rather than shown as two columns.
    if (std::find(figures.begin(), figures.end(), *id) != figures.end()) {
      *error = "--columns names " + key + " twice";
      return false;
    }
    figures.push_back(*id);
    if (comma == std::string::npos) return true;
    begin = comma + 1;
  }
}

bool choose_top(const std::string& value, ParseState* state, std::string* error) {
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
  // Only digits are accepted, with no sign. Leading zeros are skipped, so "007" is 7. "0" or "000"
  // leaves significant at npos and is refused.
  const std::size_t significant = digits ? value.find_first_not_of('0') : 0;
  if (!digits || significant == std::string::npos) {
    *error = "--top is a whole number of lots, 1 or more, not \"" + value + "\"";
    return false;
  }
  // More lots than any run has: the whole list.
  const std::string number = value.substr(significant);
  // Eighteen digits always fit in stoull's range, while twenty could overflow it. So a number of
  // 19 or more significant digits is taken as SIZE_MAX, which is more lots than any run has.
  state->options->lot_choice.top = number.size() > 18 ? SIZE_MAX : std::stoull(number);
  return true;
}

// Choices that only a lot list or a table of a text or CSV format can take.
bool check_table_choices(const ReportCommandOptions& options, std::string* error) {
  const LotListChoice& choice = options.lot_choice;
  for (const auto& [given, name] : {std::pair<bool, const char*>{choice.sort_by.has_value(), "--sort"},
                                    {!choice.figures.empty(), "--columns"},
                                    {choice.top.has_value(), "--top"}}) {
    // --sort, --columns and --top each need --lots; any one of them given alone is refused.
    if (given && !options.lots) {
      *error = std::string(name) + " orders and cuts the lot list: give --lots too";
      return false;
    }
  }
  if (!options.table_only) return true;
  if (options.format == OutputFormat::json) {
    *error = "--table-only is for --format text or csv: a JSON document holds each table as a member already";
    return false;
  }
  // A table alone holds one table, so --by and --lots together are refused here. The checks
  // against --spread, --checks and --project come later, after the --definitions return.
  if (options.by && options.lots) {
    *error = "--table-only prints one table: --by or --lots, not both";
    return false;
  }
  return true;
}

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string text;
  // The lines are joined by "\n" with none at the end, because section_options indents after each
  // "\n" and a trailing one would leave a blank indented line.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return text;
}

// Every option, in the order --help lists them within its section.
const std::vector<CommandOption>& command_options() {
  // Built once, on first use, and shared by parsing, the option-name list and the --help text.
  static const std::vector<CommandOption> options = [] {
    using C = Criteria;
    // A criterion option takes TEXT, is not repeatable, is listed under Criteria and fills the
    // given box.
    const auto control = [](std::string_view name, std::string Criteria::*box, std::string help) {
      return CommandOption{name, {}, "TEXT", false, Section::criteria, std::move(help), box};
    };
    // A flag has no argument, so take_option refuses "--flag=value" and passes "" to its apply
    // function.
    const auto flag = [](std::string_view name, Section section, std::string help,
                         bool (*apply)(const std::string&, ParseState*, std::string*)) {
      return CommandOption{name, {}, {}, false, section, std::move(help), nullptr, apply};
    };
    std::vector<CommandOption> list{
        control("--start", &C::start_year,
                "Year Starting (required); two characters are completed\n"
                "as the window does: below 80 to 20xx, above to 19xx"),
        control("--end", &C::end_year, "Year Ending (required, completed the same way)"),
        control("--origin", &C::origin, "Lot/Cattle Origin"),
        control("--facility", &C::facility, "Facility: " + listed_choices(kFacilityTypes)),
        control("--age", &C::age_started, "Age Started: " + listed_choices(kAgeClasses)),
        control("--gender", &C::gender, "Gender: " + listed_choices(kGenders)),
        control("--in-weight", &C::in_weight, "In-Weight: " + listed_choices(kInWeightClasses)),
        control("--month", &C::month_started,
                "Month started: " + std::string(kMonths.front().name) + " ... " + std::string(kMonths.back().name)),
        control("--ref-feed", &C::reference_feed, "Ref. Feed: a feed of the ration file to summarise"),
        control("--breed", &C::breed_type, "Breed Type: " + listed_choices(kBreedTypes)),
        control("--roughage", &C::diet_roughage, "Diet Roughage % (default 12; below 10 counts as 12)"),
        {"--default-dir", {}, "DIR", false, Section::directories,
         "the default data directory (default " + std::string(kDefaultDirectory) + "),\nread first",
         &C::default_directory},
        {"--dir", {}, "DIR", true, Section::directories,
         "a further data directory; repeat for as many as\n"
         "needed (the first fills the first box); --dir \"\" is a\n"
         "blank box. Boxes are read from the last to the first,\n"
         "after the default one; a text without a drive or a\n"
         "leading \"\\\" is found in the directory read before it",
         nullptr, add_directory},
        {"--dirs-from", {}, "FILE", false, Section::directories,
         "further directories from FILE (\"-\": standard input),\n"
         "one a line as --dir takes them, after the --dir\n"
         "options; UTF-8, blank lines and lines starting with #\n"
         "left out",
         nullptr, read_directory_list},
        flag("--saved-directories", Section::directories,
             "the further directories saved in the default\n"
             "directory's list (dirfiles.ybx), as the window shows\n"
             "them at start-up; --dir and --dirs-from come after them",
             read_saved_directories),
        {"--drive", {}, "X=FOLDER", true, Section::directories,
         "the folder that drive letter X: stands for (default C:\n"
         "is your home folder), once per letter. C:\\PEN2 is the\n"
         "folder PEN2 in it; C:PEN2 means the same here, since a\n"
         "drive has no current directory of its own",
         nullptr, add_drive},
        {"--by", {}, "KEY", false, Section::tables,
         "one column of figures per group of the included lots,\n"
         "then \"All\" (the report's own figures); KEY is one of\n" +
             joined_lines(wrapped_words(listed_group_keys(), kHelpWidth - kHelpColumn)) +
             "\n(thirds: by each lot's Return/ Hd.-in, highest first)",
         nullptr, choose_breakdown},
        flag("--lots", Section::tables,
             "every included lot with its own figures, in the order\n"
             "the lots were added",
             list_lots),
        // The spread of the lots and the checks of their closeouts.
        flag("--spread", Section::tables,
             "how far apart the lots are: for each group of --by (or\n"
             "All alone), the lots, lowest, 25th percentile, median,\n"
             "75th percentile, highest and standard deviation of a\n"
             "dozen figures, each lot counting once",
             show_spread),
        flag("--trend", Section::tables,
             "with --by year: a column \"5-yr avg\" after each year, the\n"
             "lots of the five years before it pooled (fewer years at\n"
             "the start)",
             show_trend),
        flag("--checks", Section::tables,
             "after the report, the lots whose figures cattle cannot\n"
             "have (directory, record, lot, check, value, range)",
             list_flagged),
        flag("--exclude-flagged", Section::tables,
             "leave the lots failing the checks out of the run: the\n"
             "report, breakdowns, spread and lot list are those of the\n"
             "other lots",
             exclude_flagged),
        {"--check", {}, "NAME=RANGE", true, Section::tables, checks_help(), nullptr, change_check},
        {"--project", {}, "PEN", false, Section::tables,
         "after the report, a planned pen projected from each\n"
         "included lot (the look-alikes) and from All: breakeven,\n"
         "profit a head, out weight, days fed and most to pay,\n"
         "with their 10th..90th percentiles, and All's profit a\n"
         "head by sale price and cost of gain. PEN is\n"
         "head=N,weight=LB,buy=$CWT,sell=$CWT and optionally\n"
         ",target=$HEAD (default 0) and ,cog=% (default 0; +10:\n"
         "every cost of gain 10 % dearer)",
         nullptr, project_pen_plan},
        // The lot list's choices and the table alone.
        {"--sort", {}, "FIGURE_ID", false, Section::tables,
         "the lot list by a figure, lowest first; -FIGURE_ID for\n"
         "the highest first. Lots whose figure is n/a come last\n"
         "either way; ties keep the order the lots were added.\n"
         "FIGURE_ID is a figure's \"id\" in the JSON output, such\n"
         "as return_per_head; an unknown one lists them all",
         nullptr, choose_sort},
        {"--columns", {}, "ID,ID,...", false, Section::tables,
         "the lot list's figure columns, in this order, by their\n"
         "ids as for --sort; the lot's own columns stay",
         nullptr, choose_columns},
        {"--top", {}, "N", false, Section::tables, "only the first N lots of the lot list (N 1 or more)", nullptr,
         choose_top},
        flag("--table-only", Section::tables,
             "text or CSV: the table asked for alone (--by, --lots,\n"
             "or else the report's figures as Figure and Value), one\n"
             "header row, for a script to load; notes and directories\n"
             "not read go to standard error only",
             take_table_only),
        flag("--definitions", Section::tables,
             "what every figure is, its formula in words, then exit;\n"
             "as CSV or JSON (--format) with each figure's id",
             print_definitions),
        {"--format", {}, "FORMAT", false, Section::output,
         "text (default, as the summary window shows it), csv\nor json", nullptr, choose_format},
        {"--output", {}, "FILE", false, Section::output,
         "write to FILE instead of standard output (\"-\": standard\n"
         "output); FILE is replaced whole or not at all, and may\n"
         "not be one of the data files the run reads",
         nullptr, choose_output},
        flag("--strict", Section::output,
             "exit with status 4 when a directory was not read, a year\n"
             "was warned about or a notice was given",
             exit_strictly),
        flag("--version", Section::output, "show the program's version", show_version),
        flag("--help", Section::output, "show this text", show_help),
    };
    // The alias is set on the last entry after the list is built, so --help must stay the last
    // option in the list.
    list.back().alias = "-h";
    return list;
  }();
  return options;
}

const CommandOption* find_option(std::string_view name) {
  for (const CommandOption& option : command_options()) {
    // Empty aliases are skipped, so an empty argument cannot match an option that has no alias.
    if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
  }
  return nullptr;
}

// The option `args[*i]` with its value (`--name=value`, or the next
// argument), done; false with *error on a usage error.
bool take_option(const std::vector<std::string>& args, std::size_t* i, ParseState* state, std::string* error) {
  std::string name = args[*i];
  // "--name=value" or "--name value"; the value is taken as it stands, even
  // when it is empty or starts with spaces or a minus sign.
  std::optional<std::string> value;
  // The split is made only for arguments that start with "--", and at the first '='.
  // "--check=a=1..2" gives the name --check and the value "a=1..2", while "-h=x" is looked up
  // whole and is unknown.
  if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
    value = name.substr(equals + 1);
    name.resize(equals);
  }
  const CommandOption* option = find_option(name);
  if (!option) {
    *error = name.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument \"" + name + "\"";
    return false;
  }
  if (option->argument.empty()) {
    if (value) {
      *error = name + " takes no value";
      return false;
    }
    // For a flag, the entry's own name is recorded, so "-h" and "--help" together count as one
    // option given twice.
    if (!option->repeatable && !state->given.insert(std::string(option->name)).second) {
      *error = std::string(option->name) + " is given twice";
      return false;
    }
    return option->apply("", state, error);
  }
  if (!value) {
    if (*i + 1 >= args.size()) {
      *error = name + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it is, so "--origin --end" sets the origin
    // to "--end".
    value = args[++*i];
  }
  // The name is recorded as typed. The repeat test still works because no option that takes a
  // value has an alias.
  if (!option->repeatable && !state->given.insert(name).second) {
    *error = name + " is given twice";
    return false;
  }
  if (option->control) {
    state->options->criteria.*(option->control) = *value;
    return true;
  }
  return option->apply(*value, state, error);
}

// A script's "2014.5" or "abc" is a slip, not a year: the window takes it
// and says later that the box holds none. Spaces around it are trimmed as
// the window trims them; "80" and "12345" stay years as they are there.
bool years_are_digits(const Criteria& criteria, std::string* error) {
  for (const auto& [name, year] :
       {std::pair{"--start", &criteria.start_year}, std::pair{"--end", &criteria.end_year}}) {
    // Only digits may remain after spaces are trimmed, so "2014.5" and "-14" are refused, while "
    // 14 " passes.
    if (trim_spaces(*year).find_first_not_of("0123456789") != std::string_view::npos) {
      *error = std::string(name) + " is a year in digits (2014, or 14 for 2014), not \"" + *year + "\"";
      return false;
    }
  }
  return true;
}

std::string section_options(Section section) {
  std::string text;
  for (const CommandOption& option : command_options()) {
    if (option.section != section) continue;
    std::string names = "  " + (option.alias.empty() ? "" : std::string(option.alias) + ", ") +
                        std::string(option.name) +
                        (option.argument.empty() ? "" : " " + std::string(option.argument));
    // Names are padded to column 22. A name that reaches or passes column 22 still gets one space
    // before its help. For example, "  -h, --help" has 12 characters and gets 10 spaces.
    names.resize(std::max(names.size() + 1, kHelpColumn), ' ');
    text += names;
    // Each newline of the help text starts a new line indented to kHelpColumn, so the help lines
    // stay aligned under the first one.
    for (char c : option.help) text += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    text += '\n';
  }
  return text;
}

}  // namespace

bool parse_report_command(const std::vector<std::string>& args, ReportCommandOptions* options,
                          std::string* error) {
  ParseState state{options, {}, {}};
  // The loop stops at the first usage error, or once --help or --version has set done.
  for (std::size_t i = 0; i < args.size() && !state.done; ++i) {
    if (!take_option(args, &i, &state, error)) return false;
  }
  // Nothing else is checked after --help or --version, so either one needs no years.
  if (state.done) return true;
  // --definitions runs nothing and needs no years, but takes none that a report would refuse.
  for (const char* required : {"--start", "--end"}) {
    if (!options->definitions && !state.given.count(required)) {
      *error = std::string(required) + " is required";
      return false;
    }
  }
  if (!years_are_digits(options->criteria, error)) return false;
  // This runs before the --definitions return, so "--definitions --sort x" without --lots is still
  // refused.
  if (!check_table_choices(*options, error)) return false;
  if (options->definitions) return true;
  // As the window completes a year box when the focus leaves it.
  options->criteria.start_year = complete_year(options->criteria.start_year).text;
  options->criteria.end_year = complete_year(options->criteria.end_year).text;
  // --trend without --by, or with --by set to anything but year, is refused.
  if (options->trend && options->by != GroupKey::year) {
    *error = "--trend needs --by year";
    return false;
  }
  if (options->table_only && (options->spread || options->checks)) {
    *error = "--table-only prints one table: not with --spread or --checks, which add tables of their own";
    return false;
  }
  if (options->table_only && options->projection) {
    *error = "--table-only prints one table: not with --project, which adds tables of its own";
    return false;
  }
  // No saved list has been read at this point. The command fills the boxes again once it has read
  // the saved directories and any --dirs-from list.
  fill_further_directories({}, options->directories, &options->criteria);
  return true;
}

// Saved entries that are empty or only spaces are dropped, while --dir entries are kept even when
// blank. For example, saved {"A", " "} and directories {""} give {"A", ""}, which is then padded.
void fill_further_directories(const std::vector<std::string>& saved, const std::vector<std::string>& directories,
                              Criteria* criteria) {
  std::vector<std::string>& boxes = criteria->further_directories;
  boxes.clear();
  for (const std::string& text : saved) {
    if (text.find_first_not_of(' ') != std::string::npos) boxes.push_back(text);
  }
  boxes.insert(boxes.end(), directories.begin(), directories.end());
  // The boxes are padded with empty entries up to kFurtherDirectoryBoxes but never cut, so extra
  // --dir options are kept.
  if (boxes.size() < kFurtherDirectoryBoxes) boxes.resize(kFurtherDirectoryBoxes);
}

std::vector<std::string> report_command_option_names() {
  std::vector<std::string> names;
  for (const CommandOption& option : command_options()) {
    // Each alias comes just before its option's name, and every option of the table is listed.
    if (!option.alias.empty()) names.emplace_back(option.alias);
    names.emplace_back(option.name);
  }
  return names;
}

std::string report_command_usage() {
  return R"(Usage: closeout-report --start YEAR --end YEAR [options]

Compiles the Lot History Summary Report from Yardkeep data directories, as
"Compile Summary" of the criteria window does, and prints it. Each criterion
is the text of one box of the window: any value may be empty or start with
spaces. The directory list file is not written.

Criteria:
)" + section_options(Section::criteria) +
         R"(The choices may be typed in any case, with spaces around them; any other
text in a choice box is refused (exit status 2).

Directories:
)" + section_options(Section::directories) +
         R"(
Breakdowns and lots (the report's heading, then tables; not the report page):
)" + section_options(Section::tables) +
         R"(
Output:
)" + section_options(Section::output) +
         R"(
Exit status:
  0  the report (or breakdown, lot list) was printed
  1  a failure: a year box that holds no year, an unusable default directory,
     a saved list, a --dirs-from list or an output file that cannot be read
     or written
  2  a usage error: an unknown or repeated option, a missing value, a year
     that is not digits, a choice box that names no choice, a --by that
     names no key, a --sort or --columns that names no figure, a --project
     with a key missing, unknown, repeated or out of range, an output file
     that is a data file
  3  no lots fit the criteria (text and CSV print the message, JSON the
     whole result)
  4  with --strict, instead of 0: a directory was not read, a year was
     warned about or a notice was given (a reference feed no ration names,
     a data file that ends in a partial record...)
With --format json every outcome prints a whole JSON document, a usage
error included. Year warnings, directories that were not read and other
problems are told on standard error.
)";
}

}  // namespace closeout
