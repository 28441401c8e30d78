#include "app/program_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "app/about_box.h"

ProgramOptions parse_program_options(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Compiles the Lot History Summary Report from Yardkeep data directories."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Show the version, the licence and the Qt version."));
  parser.addOption(version);
  const QCommandLineOption drive(QStringList{QStringLiteral("drive")},
                                 QStringLiteral("Use FOLDER for drive letter X in directory names "
                                                "(default: C is the home folder)."),
                                 QStringLiteral("X=FOLDER"));
  QCommandLineOption screenshots(QStringLiteral("screenshot-dir"),
                                 QStringLiteral("Save screenshots of both windows into DIR and quit."),
                                 QStringLiteral("DIR"));
  screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(drive);
  parser.addOption(screenshots);
  const auto fail = [&app](const QString& problem) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(app.applicationName()), qPrintable(problem));
    std::exit(2);
  };
  if (!parser.parse(app.arguments())) fail(parser.errorText());
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) {
    std::printf("%s\n", qPrintable(about_text()));
    std::exit(0);
  }
  if (!parser.positionalArguments().isEmpty()) {
    fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  }

  ProgramOptions options;
  for (const QString& value : parser.values(drive)) {
    const closeout::Status status = options.drives.add(value.toStdString());
    if (!status.ok()) {
      fail(QStringLiteral("--drive %1: %2").arg(value, QString::fromStdString(status.message())));
    }
  }
  options.screenshot_dir = parser.value(screenshots);
  return options;
}
