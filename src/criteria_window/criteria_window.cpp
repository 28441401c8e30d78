#include "criteria_window/criteria_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QCheckBox>
#include <QStatusBar>
#include <QDir>

#include <algorithm>
#include <utility>
#include <vector>

#include "compile/choices.h"
#include "compile/saved_directories.h"
#include "compile/year_completion.h"
#include "records/data_path.h"
#include "records/directory_list.h"
#include "records/utf8_path.h"
#include "criteria_window/caption_label.h"
#include "criteria_window/directory_box.h"
#include "criteria_window/emblem.h"
#include "criteria_window/help_texts.h"
#include "compile/startup_lists.h"
#include "criteria_window/text_box.h"
#include "criteria_window/twips.h"
#include "dialogs/help_window.h"
#include "criteria_window/checks_dialog.h"
#include "dialogs/message_boxes.h"
#include "dialogs/save_file_chooser.h"
#include "dialogs/utf8_text.h"
#include "dialogs/window_places.h"
#include "summary_window/summary_window.h"

namespace {

constexpr const char* kAttention = "Attention!";

struct Caption {
  const char* text;
  QRect twips;
};

// Label1(0) to Label1(11), in index order.
const std::array<Caption, 12> kLabel1 = {{
    {"Year Starting:", twips_rect(120, 360, 1215, 255)},
    {"Year Ending:", twips_rect(120, 840, 1215, 255)},
    {"Lot/Cattle Origin:", twips_rect(120, 1320, 1575, 255)},
    {"Facility:", twips_rect(120, 2280, 1455, 255)},
    {"Age Started:", twips_rect(120, 2760, 1215, 255)},
    {"Gender:", twips_rect(3600, 1320, 1215, 255)},
    {"In-Weight:", twips_rect(3600, 1800, 1215, 255)},
    {"Month:", twips_rect(3600, 2280, 1215, 255)},
    {"For historical market data refer to Analysis-Lot-Market area of Yardkeep.",
     twips_rect(240, 3360, 6135, 255)},
    {"Ref. Feed:", twips_rect(3600, 2760, 1215, 255)},
    {"Breed Type:", twips_rect(3480, 840, 1215, 255)},
    {"Diet Roughage %:", twips_rect(120, 1800, 1575, 375)},
}};
constexpr int kMarketNote = 8;  // the one plain caption

// Combo1(0) to Combo1(6), in index order.
const std::array<QRect, 7> kCombo1 = {
    twips_rect(1680, 2280, 1575, 315), twips_rect(1680, 2760, 1575, 315),
    twips_rect(4800, 1320, 1575, 315), twips_rect(4800, 1800, 1575, 315),
    twips_rect(4800, 2280, 1575, 315), twips_rect(4800, 2760, 1575, 315),
    twips_rect(4800, 840, 1575, 315),
};

// A blank entry, then the choices.
template <typename Choice, std::size_t N>
QStringList choice_list(const std::array<Choice, N>& choices) {
  QStringList list{QString()};
  for (const Choice& choice : choices) list << text_of(choice.name);
  return list;
}

// The fixed lists of Combo1(0) to Combo1(4) and Combo1(6); Combo1(5) lists
// the operation's feeds.
const std::array<QStringList, 7> kFixedLists = {
    choice_list(closeout::kFacilityTypes), choice_list(closeout::kAgeClasses),
    choice_list(closeout::kGenders),       choice_list(closeout::kInWeightClasses),
    choice_list(closeout::kMonths),        QStringList{},
    choice_list(closeout::kBreedTypes),
};
constexpr int kReferenceFeed = 5;

const char* kDirectoryNote =
    "When other directories are established that contain Yardkeep information - Indicate the "
    "drive and directory names to search and compile summary information for instance, "
    "C:\\DEREZEZ.  (Note that C:\\DEREZEZ is the default directory and should not be listed "
    "below since it is automatically searched.)";

// The window's font: the named face where it is installed, else the default sans.
QFont window_font(double points, bool bold) {
  const QString family = QStringLiteral("MS Sans Serif");
  QFont font = QFontDatabase::hasFamily(family) ? QFont(family)
                                                : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The font, made smaller where needed so that every text fits its box: the
// layout was drawn for a narrower face than most systems have.
QFont fitting_font(QFont font, const std::vector<std::pair<QString, QRect>>& texts, bool wrap) {
  constexpr double kSmallest = 6;
  for (;;) {
    const QFontMetrics metrics(font);
    const bool fits = std::all_of(texts.begin(), texts.end(), [&](const auto& text) {
      const QRect box = text.second;
      if (!wrap) return metrics.horizontalAdvance(text.first) <= box.width();
      const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text.first);
      return needed.height() <= box.height();
    });
    if (fits || font.pointSizeF() <= kSmallest) return font;
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
}

QString indexed(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

char locale_decimal_separator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
}

}  // namespace

CriteriaWindow::CriteriaWindow(closeout::CompileEnvironment environment, MessageBoxes& messages,
                               SaveFileChooser& files, PrintDialogs& prints, QSettings* settings,
                               QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      messages_(messages),
      files_(files),
      prints_(prints),
      settings_(settings) {
  setObjectName(QStringLiteral("Forma"));  // the form its control names (Text1(0), ...) belong to
  setWindowTitle(QStringLiteral("Yardkeep Closeout History - Sort and Summary"));
  build_menu();
  build_layout();
  set_tab_order();
  Form_Load();
  recall();
  statusBar()->showMessage(QStringLiteral("Click a caption for an explanation of its box."));
}

CriteriaWindow::~CriteriaWindow() {
  if (summary_) delete summary_.data();
}

void CriteriaWindow::build_menu() {
  const auto add = [this](const char* name, const char* caption, void (CriteriaWindow::*slot)()) {
    QAction* action = menuBar()->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  // The "&" marks each command's key: Alt+C, Alt+H (and F1), Alt+Q, Alt+L.
  add("compile", "&Compile Summary", &CriteriaWindow::compile_Click);
  add("help", "&Help", &CriteriaWindow::help_Click)->setShortcut(QKeySequence::HelpContents);
  add("Quit", "&Quit", &CriteriaWindow::Quit_Click);
  add("clearCriteria", "C&lear Criteria", &CriteriaWindow::clearCriteria_Click);
  add("checks", "Chec&ks...", &CriteriaWindow::checks_Click);
}

void CriteriaWindow::build_layout() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(twips_to_pixels(6735), twips_to_pixels(6930));
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 192));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  client->setFont(window_font(8.25, false));
  // The designed size; on a screen too small for it (a large scale factor),
  // the window is made smaller and the criteria scroll.
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("clientScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidget(client);
  setCentralWidget(scroller);

  build_criterion_boxes(client);
  build_captions(client);
  build_directory_boxes(client);
  build_decorations(client);

  // The window opens at its designed size and grows no larger.
  scroller->setMinimumSize(client->size());
  statusBar()->setSizeGripEnabled(false);
  const QSize designed = sizeHint();
  scroller->setMinimumSize(0, 0);
  resize(designed);
  setMaximumSize(designed);
}

void CriteriaWindow::build_criterion_boxes(QWidget* client) {
  for (int i = 0; i < static_cast<int>(criterion_boxes_.size()); ++i) {
    auto* box = new TextBox(client);
    box->setObjectName(indexed("Text1", i));
    box->setGeometry(twips_rect(1680, 360 + 480 * i, 1335, 285));
    connect(box, &TextBox::gotFocus, this, [this, i] { Text1_GotFocus(i); });
    connect(box, &TextBox::lostFocus, this, [this, i] { Text1_LostFocus(i); });
    box->installEventFilter(this);
    criterion_boxes_[static_cast<std::size_t>(i)] = box;
  }
  criterion_boxes_[3]->setText(QStringLiteral("12"));

  for (int i = 0; i < static_cast<int>(choice_boxes_.size()); ++i) {
    auto* combo = new QComboBox(client);
    combo->setObjectName(indexed("Combo1", i));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Matches are offered in a list, never filled in: a typed "corn" must not
    // become "corn silage" unless the user picks it.
    combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    combo->setGeometry(kCombo1[static_cast<std::size_t>(i)]);
    combo->installEventFilter(this);
    choice_boxes_[static_cast<std::size_t>(i)] = combo;
  }

  // Beside the years, where the emblem leaves room.
  exclude_flagged_ = new QCheckBox(QStringLiteral("E&xclude flagged lots"), client);
  exclude_flagged_->setObjectName(QStringLiteral("excludeFlagged"));
  exclude_flagged_->setToolTip(QStringLiteral("Leave out of the report the lots whose own figures fail the checks "
                                              "(see Checks...)"));
  exclude_flagged_->setGeometry(twips_rect(3480, 360, 2340, 285));
  // Alt+X reaches it; Tab and Enter keep the walk through the criteria and directories.
  exclude_flagged_->setFocusPolicy(Qt::ClickFocus);
}

void CriteriaWindow::build_captions(QWidget* client) {
  std::vector<std::pair<QString, QRect>> captions;
  for (int i = 0; i < static_cast<int>(kLabel1.size()); ++i) {
    if (i != kMarketNote) captions.emplace_back(QString::fromLatin1(kLabel1[i].text), kLabel1[i].twips);
  }
  const QFont caption_font = fitting_font(window_font(8.25, true), captions, false);
  for (int i = 0; i < static_cast<int>(captions_.size()); ++i) {
    const Caption& caption = kLabel1[static_cast<std::size_t>(i)];
    auto* label = new CaptionLabel(QString::fromLatin1(caption.text), client);
    label->setObjectName(indexed("Label1", i));
    label->setGeometry(caption.twips);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (i != kMarketNote) label->setFont(caption_font);
    connect(label, &CaptionLabel::clicked, this, [this, i] { Label1_Click(i); });
    captions_[static_cast<std::size_t>(i)] = label;
  }
}

// The directories' heading and note, their boxes and the default directory's.
void CriteriaWindow::build_directory_boxes(QWidget* client) {
  auto* heading = new QLabel(QStringLiteral("Directories to Include in Summary"), client);
  heading->setObjectName(QStringLiteral("Label2"));
  heading->setGeometry(twips_rect(240, 3720, 4575, 375));
  heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  heading->setFont(fitting_font(window_font(12, true), {{heading->text(), heading->geometry()}}, false));

  auto* note = new QLabel(QString::fromLatin1(kDirectoryNote), client);
  note->setObjectName(QStringLiteral("Label3"));
  note->setGeometry(twips_rect(240, 4080, 6255, 855));
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note->setWordWrap(true);
  note->setFont(fitting_font(client->font(), {{note->text(), note->geometry()}}, true));

  for (int i = 0; i < kDefaultDirectoryBox; ++i) {
    auto* box = new DirectoryBox(client);
    box->setObjectName(indexed("Text2", i));
    box->browse_action()->setObjectName(indexed("Browse", i));
    box->setGeometry(twips_rect(240 + 1680 * (i / 4), 5040 + 480 * (i % 4), 1335, 375));
    connect(box, &TextBox::gotFocus, this, [this, i] { Text2_GotFocus(i); });
    connect(box, &QLineEdit::textEdited, this, [this, i] { Text2_Change(i); });
    connect(box, &DirectoryBox::browseRequested, this, [this, i] { browse_Click(i); });
    connect(box, &DirectoryBox::folderDropped, this, [this, i](const QString& folder) { put_folder(i, folder); });
    box->installEventFilter(this);
    directory_boxes_[static_cast<std::size_t>(i)] = box;
  }
  // The hidden default directory: no place, no handlers.
  auto* default_box = new TextBox(client);
  default_box->setObjectName(indexed("Text2", kDefaultDirectoryBox));
  default_box->setGeometry(twips_rect(4920, 3720, 1335, 285));
  default_box->setText(text_of(closeout::kDefaultDirectory));
  default_box->setVisible(false);
  default_box->setFocusPolicy(Qt::NoFocus);
  directory_boxes_[kDefaultDirectoryBox] = default_box;
}

// The rule above the directories and the emblem.
void CriteriaWindow::build_decorations(QWidget* client) {
  auto* line = new QWidget(client);
  line->setObjectName(QStringLiteral("Line1"));
  line->setGeometry(twips_to_pixels(120), twips_to_pixels(3600), twips_to_pixels(6600 - 120) + 1, 1);
  QPalette ink = line->palette();
  ink.setColor(QPalette::Window, Qt::black);
  line->setPalette(ink);
  line->setAutoFillBackground(true);

  auto* image = new QLabel(client);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(twips_rect(5880, 0, 840, 585));
  image->setScaledContents(true);
  image->setPixmap(QPixmap::fromImage(emblem_image()));
}

void CriteriaWindow::set_tab_order() {
  std::vector<QWidget*> order(criterion_boxes_.begin(), criterion_boxes_.end());
  for (int i : {0, 1, 6, 2, 3, 4, 5}) order.push_back(choice_boxes_[static_cast<std::size_t>(i)]);
  order.insert(order.end(), directory_boxes_.begin(), directory_boxes_.begin() + kDefaultDirectoryBox);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void CriteriaWindow::Form_Load() {
  const closeout::StartupLists lists = closeout::read_startup_lists(environment_, criteria());
  for (std::size_t i = 0; i < lists.directories.size(); ++i) {
    // Saved padded to 25 characters; shown without the padding, so that a
    // box shows its directory from the start and an empty one holds nothing.
    directory_boxes_[i]->setText(QString::fromStdString(lists.directories[i]).trimmed());
    directory_boxes_[i]->setCursorPosition(0);
    fitting_directories_[i] = directory_boxes_[i]->text();
  }
  // Which years there are to choose from, until the user types one.
  criterion_boxes_[0]->setPlaceholderText(QString::fromStdString(lists.first_year));
  criterion_boxes_[1]->setPlaceholderText(QString::fromStdString(lists.last_year));
  for (std::size_t i = 0; i < choice_boxes_.size(); ++i) {
    QComboBox* combo = choice_boxes_[i];
    combo->clear();
    if (static_cast<int>(i) == kReferenceFeed) {
      for (const std::string& feed : lists.reference_feeds) combo->addItem(QString::fromStdString(feed));
    } else {
      combo->addItems(kFixedLists[i]);
    }
    combo->setCurrentIndex(-1);
    combo->clearEditText();
  }
}

closeout::Criteria CriteriaWindow::criteria() const {
  closeout::Criteria criteria;
  auto box_text = [&](std::size_t i) { return criterion_boxes_[i]->text().toStdString(); };
  auto choice_text = [&](std::size_t i) { return choice_boxes_[i]->currentText().toStdString(); };
  criteria.start_year = box_text(0);
  criteria.end_year = box_text(1);
  criteria.origin = box_text(2);
  criteria.diet_roughage = box_text(3);
  criteria.facility = choice_text(0);
  criteria.age_started = choice_text(1);
  criteria.gender = choice_text(2);
  criteria.in_weight = choice_text(3);
  criteria.month_started = choice_text(4);
  criteria.reference_feed = choice_text(5);
  criteria.breed_type = choice_text(6);
  for (std::size_t i = 0; i < criteria.further_directories.size(); ++i) {
    criteria.further_directories[i] = directory_boxes_[i]->text().toStdString();
  }
  criteria.default_directory = directory_boxes_[kDefaultDirectoryBox]->text().toStdString();
  return criteria;
}

void CriteriaWindow::compile_Click() {
  const closeout::Criteria criteria = this->criteria();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // a run over many directories takes a moment
  closeout::AnalysisRequest request = closeout::AnalysisRequest::everything();
  request.find_spread = true;  // the Breakdown view's box plot
  request.find_rolling_years = true;  // the Trends view's five-year line
  request.flag = true;         // the status line's count of flagged lots
  request.exclude_flagged = exclude_flagged_->isChecked();
  request.check_ranges = check_ranges_;
  request.flagged_list_place = "the summary window's status line";
  const auto run =
      std::make_shared<const closeout::CompileResult>(closeout::run_compile(criteria, environment_, request));
  const closeout::CompileResult& result = *run;
  // Only criteria the run accepted are kept for the next start: a compile
  // refused for a mistyped choice or a missing year leaves the list alone.
  const bool accepted =
      result.outcome == closeout::RunOutcome::report || result.outcome == closeout::RunOutcome::no_lots;
  const closeout::Status saved =
      accepted ? closeout::save_further_directories(criteria, environment_) : closeout::Status();
  QGuiApplication::restoreOverrideCursor();
  // The report of an earlier compile must not stand behind a message about
  // this one.
  if (result.outcome != closeout::RunOutcome::report && summary_) summary_->close();
  // A list that could not be saved is worth a warning, but the run goes on.
  if (!saved.ok()) {
    messages_.show(QString::fromLatin1(kAttention),
                   QStringLiteral("The list of directories could not be saved: %1")
                       .arg(QString::fromStdString(saved.message())));
  }
  for (const std::string& warning : result.year_warnings) {
    messages_.show(QString::fromLatin1(kAttention), QString::fromStdString(warning));
  }
  if (result.outcome != closeout::RunOutcome::criterion_not_a_choice) show_choices(result.criteria);

  if (result.outcome == closeout::RunOutcome::report) {
    show_report(run);
  } else {
    messages_.show(QString::fromLatin1(kAttention), QString::fromStdString(result.message));
  }
  // Runs that went through the directories say what they could not use.
  if (accepted) {
    report_problems(result);
    remember();
  }
}

// A choice typed in another case or with spaces around it is shown as the
// choice the run took it for.
void CriteriaWindow::show_choices(const closeout::Criteria& applied) {
  const std::pair<int, const std::string*> boxes[] = {
      {0, &applied.facility}, {1, &applied.age_started}, {2, &applied.gender},
      {3, &applied.in_weight}, {4, &applied.month_started}, {6, &applied.breed_type}};
  for (const auto& [index, text] : boxes) {
    QComboBox* combo = choice_boxes_[static_cast<std::size_t>(index)];
    if (combo->currentText().toStdString() != *text) combo->setEditText(QString::fromStdString(*text));
  }
}

void CriteriaWindow::show_report(std::shared_ptr<const closeout::CompileResult> run) {
  if (!summary_) {
    summary_ = new SummaryWindow(messages_, files_, prints_);
    summary_->setAttribute(Qt::WA_DeleteOnClose);
    // F1 there is the Help command here, whatever it shows.
    connect(summary_, &SummaryWindow::help_requested, findChild<QAction*>(QStringLiteral("help")), &QAction::trigger);
  }
  summary_->show_report(std::move(run), locale_decimal_separator());
  if (!summary_->isVisible()) place_beside(summary_);
  summary_->show();
  summary_->raise();
  summary_->activateWindow();
}

// Opens `window` to the right of this one, not over the criteria and the
// menu, else below it; where neither has the room for the whole report, at
// the right of the screen over part of the criteria: a report is of no use
// cut (WindowPlaces keeps it on the screen).
void CriteriaWindow::place_beside(QWidget* window) const {
  const QRect frame = frameGeometry();
  const QScreen* screen = this->screen();
  const QRect room = screen ? screen->availableGeometry() : QRect(frame.topLeft(), QSize(1 << 14, 1 << 14));
  const QSize decoration = window->frameGeometry().size() - window->size();
  const int right_room = room.right() - frame.right() - decoration.width();
  const int below_room = room.bottom() - frame.bottom() - decoration.height();
  if (right_room >= window->width()) {
    window->move(frame.right() + 1, frame.top());
  } else if (below_room >= window->height()) {
    window->move(frame.left(), frame.bottom() + 1);
  } else {
    window->move(std::max(room.left(), room.right() + 1 - window->frameGeometry().width()), frame.top());
  }
  WindowPlaces::keep_on_screen(window);
}

// After the report: what the run could not use, so that nothing is left out
// without the user knowing.
void CriteriaWindow::report_problems(const closeout::CompileResult& result) {
  QStringList parts;
  for (const closeout::DirectoryVisit& visit : result.directories) {
    if (!visit.read) parts << QString::fromStdString(closeout::not_read_text(visit));
  }
  for (const std::string& notice : result.notices) parts << QString::fromStdString(notice);
  if (!parts.isEmpty()) messages_.show(QString::fromLatin1(kAttention), parts.join(u'\n'));
}

void CriteriaWindow::help_Click() { show_help(); }

void CriteriaWindow::Label1_Click(int index) {
  if (const char* text = caption_help_text(index)) {
    messages_.show(QString::fromLatin1(kHelpTitle), QString::fromLatin1(text));
  }
}

void CriteriaWindow::Quit_Click() {
  if (summary_) summary_->close();
  close();
  QCoreApplication::quit();
}

void CriteriaWindow::closeEvent(QCloseEvent* event) {
  remember();
  // The summary window has no owner; it goes with the criteria window.
  if (summary_) summary_->close();
  QMainWindow::closeEvent(event);
}

void CriteriaWindow::Text1_GotFocus(int index) {
  if (index >= 0 && index <= 2) criterion_boxes_[static_cast<std::size_t>(index)]->selectAll();
}

void CriteriaWindow::Text2_GotFocus(int index) {
  if (index >= 0 && index < kDefaultDirectoryBox) directory_boxes_[static_cast<std::size_t>(index)]->selectAll();
}

void CriteriaWindow::Text1_LostFocus(int index) {
  if (index != 0 && index != 1) return;
  TextBox* box = criterion_boxes_[static_cast<std::size_t>(index)];
  const closeout::CompletedYear year = closeout::complete_year(box->text().toStdString());
  const QString completed = QString::fromStdString(year.text);
  if (completed != box->text()) box->setText(completed);
  if (year.too_long) {
    messages_.show(QString::fromLatin1(kAttention), QString::fromLatin1(closeout::kYearTooLongMessage));
  }
}

void CriteriaWindow::Text1_KeyDown(int, int key) { move_focus_on_enter(key); }
void CriteriaWindow::Text2_KeyDown(int, int key) { move_focus_on_enter(key); }
void CriteriaWindow::Combo1_KeyDown(int, int key) { move_focus_on_enter(key); }

void CriteriaWindow::move_focus_on_enter(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) focusNextChild();
}

bool CriteriaWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (int i = 0; i < static_cast<int>(criterion_boxes_.size()); ++i) {
      if (watched == criterion_boxes_[static_cast<std::size_t>(i)]) Text1_KeyDown(i, key);
    }
    for (int i = 0; i < static_cast<int>(directory_boxes_.size()); ++i) {
      if (watched == directory_boxes_[static_cast<std::size_t>(i)]) Text2_KeyDown(i, key);
    }
    for (int i = 0; i < static_cast<int>(choice_boxes_.size()); ++i) {
      if (watched == choice_boxes_[static_cast<std::size_t>(i)]) Combo1_KeyDown(i, key);
    }
  }
  // Enter is not consumed: the box still sees it, as with Tab.
  return QMainWindow::eventFilter(watched, event);
}

// The year boxes, the origin and roughage boxes and the lists, as left; the
// further directories are the directory list's (dirfiles.ybx), not these.
void CriteriaWindow::remember() const {
  if (!settings_) return;
  settings_->beginGroup(QStringLiteral("criteria"));
  for (const TextBox* box : criterion_boxes_) settings_->setValue(box->objectName(), box->text());
  for (const QComboBox* combo : choice_boxes_) settings_->setValue(combo->objectName(), combo->currentText());
  settings_->setValue(exclude_flagged_->objectName(), exclude_flagged_->isChecked());
  settings_->endGroup();
  settings_->sync();
}

void CriteriaWindow::recall() {
  if (!settings_) return;
  settings_->beginGroup(QStringLiteral("criteria"));
  for (TextBox* box : criterion_boxes_) {
    if (settings_->contains(box->objectName())) box->setText(settings_->value(box->objectName()).toString());
  }
  for (QComboBox* combo : choice_boxes_) {
    if (settings_->contains(combo->objectName())) combo->setEditText(settings_->value(combo->objectName()).toString());
  }
  exclude_flagged_->setChecked(settings_->value(exclude_flagged_->objectName(), false).toBool());
  settings_->endGroup();
  recall_check_ranges();
}

// Each changeable check's range as --check writes it ("0.5..6").
void CriteriaWindow::remember_check_ranges() const {
  if (!settings_) return;
  settings_->beginGroup(QStringLiteral("checks"));
  for (const closeout::CheckDefinition& check : closeout::check_definitions()) {
    if (!check.changeable) continue;
    const std::string range = closeout::range_text(check_ranges_[static_cast<std::size_t>(check.id)]);
    settings_->setValue(QString::fromUtf8(check.name.data(), static_cast<qsizetype>(check.name.size())),
                        QString::fromStdString(range));
  }
  settings_->endGroup();
  settings_->sync();
}

// A range that no longer reads keeps its default.
void CriteriaWindow::recall_check_ranges() {
  settings_->beginGroup(QStringLiteral("checks"));
  for (const closeout::CheckDefinition& check : closeout::check_definitions()) {
    const QString key = QString::fromUtf8(check.name.data(), static_cast<qsizetype>(check.name.size()));
    if (!check.changeable || !settings_->contains(key)) continue;
    const QString range = settings_->value(key).toString();
    const qsizetype dots = range.indexOf(QStringLiteral(".."));
    if (dots < 0) continue;
    read_check_range(check, range.left(dots), range.mid(dots + 2), &check_ranges_[static_cast<std::size_t>(check.id)]);
  }
  settings_->endGroup();
}

void CriteriaWindow::checks_Click() {
  ChecksDialog dialog(check_ranges_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  check_ranges_ = dialog.ranges();
  remember_check_ranges();
}

void CriteriaWindow::clearCriteria_Click() {
  for (std::size_t i = 0; i < 3; ++i) criterion_boxes_[i]->clear();
  criterion_boxes_[3]->setText(QStringLiteral("12"));
  for (QComboBox* combo : choice_boxes_) {
    combo->setCurrentIndex(-1);
    combo->clearEditText();
  }
  exclude_flagged_->setChecked(false);
}

void CriteriaWindow::browse_Click(int index) {
  if (index < 0 || index > 15) return;
  const std::optional<std::filesystem::path> drive_c = environment_.drives.folder('C');
  const QString start = drive_c ? QString::fromStdString(drive_c->string()) : QDir::homePath();
  const QString folder =
      files_.choose_folder(this, QStringLiteral("Directory to Include in Summary"), start);
  if (!folder.isEmpty()) put_folder(index, folder);
}

// A folder chosen or dropped: written as the box expects it, "C:\..." where
// a drive letter stands for a folder that holds it.
void CriteriaWindow::put_folder(int index, const QString& folder) {
  const QString text = QString::fromStdString(
      closeout::directory_text_for(closeout::path_from_utf8(folder.toStdString()), environment_.drives));
  if (refuse_long_directory(text)) return;
  TextBox* box = directory_boxes_[static_cast<std::size_t>(index)];
  box->setText(text);
  box->setCursorPosition(0);
  fitting_directories_[static_cast<std::size_t>(index)] = text;
}

// The directory list keeps 25 characters a directory; a longer text would
// come back cut at the next start and name another folder.
void CriteriaWindow::Text2_Change(int index) {
  TextBox* box = directory_boxes_[static_cast<std::size_t>(index)];
  QString& fitting = fitting_directories_[static_cast<std::size_t>(index)];
  if (!refuse_long_directory(box->text())) {
    fitting = box->text();
    return;
  }
  const int cursor = std::min(box->cursorPosition(), static_cast<int>(fitting.size()));
  box->setText(fitting);
  box->setCursorPosition(cursor);
}

bool CriteriaWindow::refuse_long_directory(const QString& text) {
  const qsizetype length = text.trimmed().size();
  if (length <= static_cast<qsizetype>(closeout::kDirectoryTextWidth)) return false;
  messages_.show(QString::fromLatin1(kAttention),
                 QStringLiteral("%1 has %2 characters; a directory in this list can have at most %3, as many "
                                "as the list of directories keeps. Choose a folder with a shorter name or "
                                "path.")
                     .arg(text.trimmed())
                     .arg(length)
                     .arg(closeout::kDirectoryTextWidth));
  return true;
}
