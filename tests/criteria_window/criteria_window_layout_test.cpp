// The criteria window as drawn: title, colours, menu, every control with its
// name, text and place, fonts, the tab order and Enter moving the focus.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "criteria_window/criteria_window_under_test.h"
#include "support/temp_dir.h"

using closeout::test_support::TempDir;

namespace {

// Every focusable control in the order Tab walks them.
const QStringList kTabOrder = {
    "Text1(0)",  "Text1(1)",  "Text1(2)",  "Text1(3)",  "Combo1(0)", "Combo1(1)", "Combo1(6)",
    "Combo1(2)", "Combo1(3)", "Combo1(4)", "Combo1(5)", "Text2(0)",  "Text2(1)",  "Text2(2)",
    "Text2(3)",  "Text2(4)",  "Text2(5)",  "Text2(6)",  "Text2(7)",  "Text2(8)",  "Text2(9)",
    "Text2(10)", "Text2(11)", "Text2(12)", "Text2(13)", "Text2(14)", "Text2(15)",
};

// Gives the focused widget's object name, or an empty string when nothing has focus, so a lost
// focus shows up as a failed comparison against "" instead of a null dereference.
QString focused_name() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace

// Each test slot gets a fresh window: init builds a temporary folder and a window that treats it
// as drive C, and cleanup discards both, so no focus, text or settings carry over from one test to
// the next.
class CriteriaWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The folder comes first because its path is handed to the window's constructor as drive C.
  void init() {
    drive_ = std::make_unique<TempDir>();
    criteria_ = std::make_unique<CriteriaWindowUnderTest>(drive_->path());
  }
  // The window is released before the folder object it was built over.
  void cleanup() {
    criteria_.reset();
    drive_.reset();
  }

  // The size is checked on the "client" control rather than the window, because the window also
  // carries a menu bar. Worked numbers: 6735 / 15 = 449 and 6930 / 15 = 462. A child widget only
  // paints its palette's Window colour when autoFillBackground is on, so the colour check alone
  // would not prove the yellow is drawn.
  void window_has_its_title_colour_and_size() {
    QCOMPARE(criteria_->window->objectName(), QStringLiteral("Forma"));
    QCOMPARE(criteria_->window->windowTitle(), QStringLiteral("Yardkeep Closeout History - Sort and Summary"));
    auto* client = criteria_->control("client");
    QCOMPARE(client->size(), QSize(449, 462));  // 6735 x 6930 twips
    QCOMPARE(client->palette().color(QPalette::Window), QColor(255, 255, 192));
    QVERIFY(client->autoFillBackground());
  }

  // Actions are matched by position, so both the order of the five commands and their mnemonics
  // (the letter after &) are fixed. A null menu() means each entry runs directly instead of
  // opening a drop-down.
  void menu_has_its_commands_without_submenus() {
    const QList<QAction*> actions = criteria_->window->menuBar()->actions();
    const QStringList names = {"compile", "help", "Quit", "clearCriteria", "checks"};
    // Alt+C, Alt+H, Alt+Q, Alt+L, Alt+K
    const QStringList captions = {"&Compile Summary", "&Help", "&Quit", "C&lear Criteria", "Chec&ks..."};
    // The count is compared first so that the indexed loop below cannot read past the end of a
    // shorter action list.
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(actions[i]->objectName(), names[i]);
      QCOMPARE(actions[i]->text(), captions[i]);
      QVERIFY(actions[i]->menu() == nullptr);
    }
  }

  // The row tag doubles as the object name. Geometry is in pixels at twips / 15; for example
  // Text1(0) at (112, 24) comes from (1680, 360) twips. Text is what the control shows at start:
  // label text, line-edit text or a combo's current text.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");  // pixels: twips / 15
    // fromLatin1 is enough because every name and text in these rows is plain ASCII.
    const auto row = [](const char* name, const char* text, QRect geometry) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text) << geometry;
    };
    row("Text1(0)", "", {112, 24, 89, 19});
    row("Text1(1)", "", {112, 56, 89, 19});
    row("Text1(2)", "", {112, 88, 89, 19});
    // Text1(3) is the only criteria box that starts with a value; Clear Criteria also puts this 12
    // back.
    row("Text1(3)", "12", {112, 120, 89, 19});
    row("Combo1(0)", "", {112, 152, 105, 21});
    row("Combo1(1)", "", {112, 184, 105, 21});
    row("Combo1(2)", "", {320, 88, 105, 21});
    row("Combo1(3)", "", {320, 120, 105, 21});
    row("Combo1(4)", "", {320, 152, 105, 21});
    row("Combo1(5)", "", {320, 184, 105, 21});
    // Combo1(6) sits at the top of the right column despite its index, which is why the tab order
    // visits it straight after Combo1(1).
    row("Combo1(6)", "", {320, 56, 105, 21});
    row("Label1(0)", "Year Starting:", {8, 24, 81, 17});
    row("Label1(1)", "Year Ending:", {8, 56, 81, 17});
    row("Label1(2)", "Lot/Cattle Origin:", {8, 88, 105, 17});
    row("Label1(3)", "Facility:", {8, 152, 97, 17});
    row("Label1(4)", "Age Started:", {8, 184, 81, 17});
    row("Label1(5)", "Gender:", {240, 88, 81, 17});
    row("Label1(6)", "In-Weight:", {240, 120, 81, 17});
    row("Label1(7)", "Month:", {240, 152, 81, 17});
    row("Label1(8)", "For historical market data refer to Analysis-Lot-Market area of Yardkeep.",
        {16, 224, 409, 17});
    row("Label1(9)", "Ref. Feed:", {240, 184, 81, 17});
    row("Label1(10)", "Breed Type:", {232, 56, 81, 17});
    row("Label1(11)", "Diet Roughage %:", {8, 120, 105, 25});
    row("Label2", "Directories to Include in Summary", {16, 248, 305, 25});
    row("Label3",
        "When other directories are established that contain Yardkeep information - Indicate the "
        "drive and directory names to search and compile summary information for instance, "
        "C:\\DEREZEZ.  (Note that C:\\DEREZEZ is the default directory and should not be listed "
        "below since it is automatically searched.)",
        {16, 272, 417, 57});
    // The directory boxes fill a four-row grid column by column: box i sits in column i / 4 and
    // row i % 4, with columns 112 px apart and rows 32 px apart. For example, Text2(9) is column
    // 2, row 1, at (16 + 224, 336 + 32) = (240, 368).
    row("Text2(0)", "", {16, 336, 89, 25});
    row("Text2(1)", "", {16, 368, 89, 25});
    row("Text2(3)", "", {16, 432, 89, 25});
    row("Text2(4)", "", {128, 336, 89, 25});
    row("Text2(9)", "", {240, 368, 89, 25});
    row("Text2(15)", "", {352, 432, 89, 25});
    // Text2(16) holds the default directory; a later test checks that it stays hidden.
    row("Text2(16)", "C:\\DEREZEZ", {328, 248, 89, 19});
    row("Image1", "", {392, 0, 56, 39});
  }

  // The text check is chosen by widget type, so Image1, a label, is expected to have empty text.
  // Combos must be editable with NoInsert, so a typed value is accepted without being added to the
  // list.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    // control() stops the whole run with qFatal when no widget has this name, rather than
    // returning null.
    QWidget* control = criteria_->control(name);
    QCOMPARE(control->geometry(), geometry);
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* box = qobject_cast<QLineEdit*>(control)) QCOMPARE(box->text(), text);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      QCOMPARE(combo->currentText(), text);
      QVERIFY(combo->isEditable());
      QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    }
  }

  // The window must really be shown, because isVisible is false for every child of an unshown
  // window; otherwise the hidden check would pass for any box.
  void default_directory_box_is_hidden_and_never_takes_focus() {
    QLineEdit* box = criteria_->box("Text2(16)");
    QVERIFY(criteria_->show_active());
    QVERIFY(!box->isVisible());
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
  }

  // The twips in the comment map to x = 120 / 15 = 8 and y = 3600 / 15 = 240. The width is (6600 -
  // 120) / 15 = 432, plus one because the end point is inclusive, giving 433. The line is drawn as
  // a one-pixel-high widget filled with black.
  void line_runs_across_the_window() {
    QWidget* line = criteria_->control("Line1");
    QCOMPARE(line->geometry(), QRect(8, 240, 433, 1));  // (120, 3600) to (6600, 3600)
    QCOMPARE(line->palette().color(QPalette::Window), QColor(Qt::black));
  }

  // Label1(0) through Label1(11) must all share one bold font, except Label1(8), the plain note.
  // The heading is bold and larger; the long note, the text boxes and the lists are not bold.
  void captions_are_bold_and_notes_plain() {
    const QFont caption = criteria_->control<QLabel>("Label1(0)")->font();
    for (int i = 0; i < 12; ++i) {
      const QFont font = criteria_->control<QLabel>(QStringLiteral("Label1(%1)").arg(i))->font();
      QCOMPARE(font.bold(), i != 8);
      // QFont equality covers family, size, weight and the other attributes, so the captions share
      // exactly the same font, not just boldness.
      if (i != 8) QCOMPARE(font, caption);
    }
    const QFont heading = criteria_->control<QLabel>("Label2")->font();
    QVERIFY(heading.bold());
    QVERIFY(heading.pointSizeF() > caption.pointSizeF());
    QVERIFY(!criteria_->control<QLabel>("Label3")->font().bold());
    QVERIFY(!criteria_->box("Text1(0)")->font().bold());
    QVERIFY(!criteria_->combo(0)->font().bold());
  }

  // The test skips rather than fails on another face or dpi, because the fixed pixel boxes are
  // only known to fit those metrics.
  void captions_fit_their_boxes() {
    // Measured in DejaVu Sans at 96 dpi, which CTest gives every window test
    // (tests/GuiTest.cmake); a wider face or a higher dpi need not fit.
    const QString face = QFontInfo(criteria_->control<QLabel>("Label1(0)")->font()).family();
    if (face != QLatin1String("DejaVu Sans")) {
      QSKIP(qPrintable("the captions are measured in DejaVu Sans (Debian package fonts-dejavu-core); "
                       "the window's font here is " + face));
    }
    if (criteria_->window->logicalDpiY() != 96) {
      QSKIP(qPrintable(QStringLiteral("the captions are measured at 96 dpi (QT_FONT_DPI=96); here it is %1")
                           .arg(criteria_->window->logicalDpiY())));
    }
    // Each label except the picture is measured inside its own size. Wrapping labels such as
    // Label3 are measured wrapped, so only their height can overflow; the rest are measured as one
    // line, so their width can.
    for (QLabel* label : criteria_->window->findChildren<QLabel*>()) {
      if (label->objectName() == "Image1") continue;
      const QFontMetrics metrics(label->font());
      const QRect needed = metrics.boundingRect(QRect(QPoint(), label->size()),
                                                label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
      // The failing label's name is printed with the failure.
      QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
               qPrintable(label->objectName()));
    }
  }

  // The source picture keeps its full 1360 x 895 size and is scaled down into the 56 x 39 label.
  // Sampling every fifth pixel checks 272 x 179 = 48688 points. Alpha is masked off so that only
  // colour is compared, and black and white must each cover more than a fifth of the samples.
  void emblem_is_a_black_and_white_picture() {
    auto* image = criteria_->control<QLabel>("Image1");
    QVERIFY(image->hasScaledContents());
    const QImage picture = image->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(1360, 895));
    int black = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); y += 5) {
      for (int x = 0; x < picture.width(); x += 5) {
        const QRgb pixel = picture.pixel(x, y) & 0xFFFFFF;
        if (pixel == 0) ++black;
        else if (pixel == 0xFFFFFF) ++white;
        else QFAIL("a pixel that is neither black nor white");
      }
    }
    QVERIFY(black > 0.2 * (black + white));
    QVERIFY(white > 0.2 * (black + white));
  }

  // Starting from Text1(0), Tab is pressed 27 times, once per kTabOrder entry, each time to
  // whatever widget has focus. The 28 recorded names must be the whole order followed by Text1(0)
  // again, which proves the order wraps around.
  void tab_walks_the_columns_and_wraps_around() {
    QVERIFY(criteria_->show_active());
    criteria_->box("Text1(0)")->setFocus(Qt::TabFocusReason);
    QStringList walked = {focused_name()};
    for (int i = 0; i < kTabOrder.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked << focused_name();
    }
    QCOMPARE(walked, kTabOrder + QStringList{"Text1(0)"});
  }

  // The rows cover each place where the order turns: between the two columns, into the directory
  // grid, down one grid column to the next, and back from the last box. The last row uses the
  // keypad Enter key instead of Return.
  void enter_moves_the_focus_as_tab_does_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("key");
    QTest::newRow("year to year") << "Text1(0)" << "Text1(1)" << int(Qt::Key_Return);
    QTest::newRow("roughage to facility") << "Text1(3)" << "Combo1(0)" << int(Qt::Key_Return);
    QTest::newRow("left column to right") << "Combo1(1)" << "Combo1(6)" << int(Qt::Key_Return);
    QTest::newRow("ref. feed to directories") << "Combo1(5)" << "Text2(0)" << int(Qt::Key_Return);
    QTest::newRow("down to next column") << "Text2(3)" << "Text2(4)" << int(Qt::Key_Return);
    QTest::newRow("last box wraps") << "Text2(15)" << "Text1(0)" << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << "Combo1(2)" << "Combo1(3)" << int(Qt::Key_Enter);
  }
  // The starting focus is confirmed before the key press, so a wrong result can only come from the
  // key itself.
  void enter_moves_the_focus_as_tab_does() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, key);
    QVERIFY(criteria_->show_active());
    criteria_->control(from)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focused_name(), from);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(focused_name(), to);
  }

  // Gender is combo 2. It is editable with NoInsert, so after typing a value that is not on the
  // list and pressing Return, the count stays the same while the edit text keeps what was typed.
  void enter_in_a_list_adds_no_entry() {
    QVERIFY(criteria_->show_active());
    QComboBox* gender = criteria_->combo(2);
    const int entries = gender->count();
    gender->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(gender, "Oxen");
    QTest::keyClick(gender, Qt::Key_Return);
    QCOMPARE(gender->count(), entries);
    QCOMPARE(gender->currentText(), QStringLiteral("Oxen"));
  }

 private:
  // The declaration order would also destroy criteria_ before drive_; cleanup resets them
  // explicitly in that order after each test.
  std::unique_ptr<TempDir> drive_;
  std::unique_ptr<CriteriaWindowUnderTest> criteria_;
};

// QTEST_MAIN creates the QApplication that the windows and focusWidget need, and runs each private
// slot as a test, with init and cleanup around it.
QTEST_MAIN(CriteriaWindowLayoutTest)
#include "criteria_window_layout_test.moc"
