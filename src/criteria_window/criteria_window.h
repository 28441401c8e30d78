#pragma once
// The criteria window (object name "Forma"): the year range, the sort
// criteria, the reference feed, the roughage percent and the data directories
// of a summary, and the menu that compiles it. Controls are named after their
// array and index ("Text1(0)", "Combo1(5)", "Label1(11)") so that everything
// addressing them, tests included, finds them by name.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "compile/compile_run.h"
#include "compile/lot_checks.h"
#include "summary_window/summary_window.h"

class CaptionLabel;
class MessageBoxes;
class PrintDialogs;
class QCheckBox;
class QComboBox;
class QLabel;
class QSettings;
class SaveFileChooser;
class TextBox;

class CriteriaWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Fills the window from the default data directory before it is shown,
  // then puts back the criteria and the place that `settings` remembers
  // from the last run (none when null; the window then remembers nothing).
  CriteriaWindow(closeout::CompileEnvironment environment, MessageBoxes& messages,
                 SaveFileChooser& files, PrintDialogs& prints,
                 QSettings* settings = nullptr, QWidget* parent = nullptr);
  ~CriteriaWindow() override;

  // The criteria as the controls hold them now.
  closeout::Criteria criteria() const;
  // The summary window, while one is open.
  SummaryWindow* summary_window() const { return summary_; }
  // The ranges of the checks as the Checks page last took them.
  const closeout::CheckRanges& check_ranges() const { return check_ranges_; }
  // For this session only, not remembered (the screenshot tour's).
  void set_check_ranges(const closeout::CheckRanges& ranges) { check_ranges_ = ranges; }

 public slots:
  void Form_Load();
  void compile_Click();
  void help_Click();
  void Quit_Click();
  void clearCriteria_Click();
  void checks_Click();
  void browse_Click(int index);
  void Label1_Click(int index);
  void Text1_GotFocus(int index);
  void Text1_LostFocus(int index);
  void Text1_KeyDown(int index, int key);
  void Text2_GotFocus(int index);
  void Text2_KeyDown(int index, int key);
  void Combo1_KeyDown(int index, int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_layout();
  void build_criterion_boxes(QWidget* client);
  void build_captions(QWidget* client);
  void build_directory_boxes(QWidget* client);
  void build_decorations(QWidget* client);
  void build_menu();
  void set_tab_order();
  void move_focus_on_enter(int key);
  void show_report(std::shared_ptr<const closeout::CompileResult> run);
  void show_choices(const closeout::Criteria& applied);
  void place_beside(QWidget* window) const;
  void report_problems(const closeout::CompileResult& result);
  void put_folder(int index, const QString& folder);
  void Text2_Change(int index);
  bool refuse_long_directory(const QString& text);
  void remember() const;
  void recall();
  void remember_check_ranges() const;
  void recall_check_ranges();

  closeout::CompileEnvironment environment_;
  MessageBoxes& messages_;
  SaveFileChooser& files_;
  PrintDialogs& prints_;
  // Text2(16), after the further directories' boxes: the default directory's
  // box, hidden.
  static constexpr int kDefaultDirectoryBox = 16;

  // Text1(0) to Text1(3): the years starting and ending, the origin, the roughage.
  std::array<TextBox*, 4> criterion_boxes_{};
  // Text2(0) to Text2(16): the further directories, then the default one.
  std::array<TextBox*, kDefaultDirectoryBox + 1> directory_boxes_{};
  // Combo1(0) to Combo1(6): facility, age, gender, in-weight, month, reference feed, breed.
  std::array<QComboBox*, 7> choice_boxes_{};
  std::array<CaptionLabel*, 12> captions_{};  // Label1(0) to Label1(11)
  // Leaves the lots failing the checks out of the run.
  QCheckBox* exclude_flagged_ = nullptr;
  closeout::CheckRanges check_ranges_ = closeout::default_check_ranges();
  // Each further directory box's last text short enough to be saved.
  std::array<QString, kDefaultDirectoryBox> fitting_directories_;
  QSettings* settings_;
  QPointer<SummaryWindow> summary_;
};
