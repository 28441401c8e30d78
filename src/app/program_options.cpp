/*
 * Defines the options once in OptionParser and uses that definition twice. answered_help scans the
 * raw argv before any QApplication exists and prints help or version text through a temporary
 * QCoreApplication. parse_program_options parses the running application's arguments into
 * ProgramOptions. Any bad argument or drive mapping prints a message and ends the process with
 * status 2.
 */
#include "app/program_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "app/about_box.h"
#include "compile/criteria.h"
#include "dialogs/utf8_text.h"

namespace {

// The program's options, for parsing and for --help alike.
struct OptionParser {
  OptionParser() {
    parser.setApplicationDescription(
        QStringLiteral("Compiles the Lot History Summary Report from Yardkeep data directories.\n"
                       "The data files are only read; the one file written is the list of further\n"
                       "directories, dirfiles.ybx, in the default directory (%1).\n"
                       "The Help command of the window opens the user's guide.")
            .arg(text_of(closeout::kDefaultDirectory)));
    parser.addHelpOption();
    parser.addOption(version);
    // The screenshot option is still parsed but left out of the help text.
    screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(drive);
    parser.addOption(screenshots);
  }
  QCommandLineParser parser;
  const QCommandLineOption version{QStringLiteral("version"),
                                   QStringLiteral("Show the version, the licence and the Qt version.")};
  const QCommandLineOption drive{QStringList{QStringLiteral("drive")},
                                 QStringLiteral("Use FOLDER for drive letter X in directory names "
                                                "(default: C is the home folder)."),
                                 QStringLiteral("X=FOLDER")};
  QCommandLineOption screenshots{QStringLiteral("screenshot-dir"),
                                 QStringLiteral("Save screenshots of both windows into DIR and quit."),
                                 QStringLiteral("DIR")};
};

bool asks_for(int argc, char** argv, std::initializer_list<const char*> names) {
  for (int i = 1; i < argc; ++i) {
    // "--" ends the scan, so a "--help" after it is treated as a value, not a request.
    if (std::strcmp(argv[i], "--") == 0) return false;
    for (const char* name : names) {
      if (std::strcmp(argv[i], name) == 0) return true;
    }
  }
  return false;
}

}  // namespace

bool answered_help(int argc, char** argv) {
  const bool help = asks_for(argc, argv, {"-h", "--help", "-?"});
  if (!help && !asks_for(argc, argv, {"--version"})) return false;
  // A core application names the program in the usage line and needs no display.
  QCoreApplication core(argc, argv);
  OptionParser options;
  // Prints either the help text or the About text with a trailing newline. The flush happens here
  // because main returns 0 straight after, without creating a QApplication.
  std::fputs(qPrintable(help ? options.parser.helpText() : about_text() + u'\n'), stdout);
  std::fflush(stdout);
  return true;
}

ProgramOptions parse_program_options(const QCoreApplication& app) {
  OptionParser options;
  QCommandLineParser& parser = options.parser;
  // fail never returns. It prefixes the problem with the application name and exits with status 2.
  const auto fail = [&app](const QString& problem) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(app.applicationName()), qPrintable(problem));
    std::exit(2);
  };
  if (!parser.parse(app.arguments())) fail(parser.errorText());
  // showHelp prints the help and exits the process itself, with status 0.
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(options.version)) {
    std::printf("%s\n", qPrintable(about_text()));
    std::exit(0);
  }
  // No positional arguments are accepted; only the first one is named in the message.
  if (!parser.positionalArguments().isEmpty()) {
    fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  }

  ProgramOptions result;
  // Every --drive occurrence is added in command-line order. An entry DriveMap::add rejects stops
  // the program and is named in the message.
  for (const QString& value : parser.values(options.drive)) {
    const closeout::Status status = result.drives.add(value.toStdString());
    if (!status.ok()) {
      fail(QStringLiteral("--drive %1: %2").arg(value, QString::fromStdString(status.message())));
    }
  }
  // Stays empty when the option is absent, and main treats an empty value as no tour.
  result.screenshot_dir = parser.value(options.screenshots);
  return result;
}
