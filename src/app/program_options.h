#pragma once
// The desktop program's command line: --drive X=FOLDER (repeatable) says
// which folder stands for a drive letter of the directory texts; C: is the
// home folder unless given.

#include <QString>

#include "records/data_path.h"

class QCoreApplication;

struct ProgramOptions {
  closeout::DriveMap drives = closeout::DriveMap::with_home_as_c();
  // Hidden: fill the windows, save PNGs of them here and quit (for the docs).
  QString screenshot_dir;
};

// Prints the usage and options and returns true when the command line asks
// for them (-h, --help, -?), or the version (--version): called before the
// QApplication, so that it answers where there is no display.
bool answered_help(int argc, char** argv);

// Parses the application's arguments; prints the problem and exits with
// status 2 on a bad command line (and with 0 after --help, and after
// --version, which prints the About box's text).
ProgramOptions parse_program_options(const QCoreApplication& app);
