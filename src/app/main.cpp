// closeout-history: the desktop program. Opens the criteria window on the
// default data directory; everything else happens in the windows.

#include <QApplication>
#include <QSettings>
#include <memory>

#include "app/console_message_boxes.h"
#include "app/program_options.h"
#include "app/screenshot_tour.h"
#include "criteria_window/criteria_window.h"
#include "dialogs/message_boxes.h"
#include "dialogs/print_dialogs.h"
#include "dialogs/save_file_chooser.h"
#include "dialogs/window_places.h"
#ifdef Q_OS_WIN
#include "app/about_in_system_menu.h"
#endif

int main(int argc, char** argv) {
  if (answered_help(argc, argv)) return 0;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("closeout-history"));
  QApplication::setOrganizationName(QStringLiteral("Closeout History"));
  const ProgramOptions options = parse_program_options(app);
  const bool touring = !options.screenshot_dir.isEmpty();

  std::unique_ptr<MessageBoxes> messages;
  if (touring) messages = std::make_unique<ConsoleMessageBoxes>();
  else messages = std::make_unique<DialogMessageBoxes>();
  DialogSaveFileChooser files;
  DialogPrintDialogs prints;
  closeout::CompileEnvironment environment;
  environment.drives = options.drives;

  // The criteria and window places of the last run; a screenshot tour starts
  // afresh so that its pictures do not depend on what a user left.
  QSettings settings;
  QSettings* memory = touring ? nullptr : &settings;
  WindowPlaces places(memory);
  app.installEventFilter(&places);
  CriteriaWindow window(environment, *messages, files, prints, memory);
  window.show();
#ifdef Q_OS_WIN
  AboutInSystemMenu about(window, *messages);
#endif
  if (touring) start_screenshot_tour(window, options.screenshot_dir);
  return QApplication::exec();
}
