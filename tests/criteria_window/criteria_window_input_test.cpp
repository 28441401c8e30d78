// Data entry in the criteria window: year completion, selection on focus,
// the help texts, the user's guide and Quit.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "criteria_window/criteria_window_under_test.h"
#include "dialogs/help_window.h"
#include "support/temp_dir.h"

using closeout::test_support::TempDir;

namespace {

const QString kAttention = QStringLiteral("Attention!");
// Title of the messages that clicking a caption shows.
const QString kHelpTitle = QStringLiteral("YKP - History");
// Text of the warning shown when a year box is left holding five or more characters.
const QString kYearTooLong = QStringLiteral("Indicate the year to start the historical summary.");

// The cursor at the heading of a section of the guide, or a null one.
QTextCursor section_heading(QTextDocument* document, const QString& title) {
  // Returns the first block with heading level 2 whose text equals title exactly; a block with the
  // same text at another level is passed over.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 2 && block.text() == title) return QTextCursor(block);
  }
  return {};
}

HelpWindow* open_help_window() {
  // Returns the first visible HelpWindow among top-level widgets, or null when none is showing.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible()) return help;
  }
  return nullptr;
}

}  // namespace

// Each slot gets a new, empty temp drive and a new window, so no sample data is present; cleanup
// closes any open guide, then destroys the window and then the drive.
class CriteriaWindowInputTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    drive_ = std::make_unique<TempDir>();
    criteria_ = std::make_unique<CriteriaWindowUnderTest>(drive_->path());
    QVERIFY(criteria_->show_active());
  }
  void cleanup() {
    // A guide left open by one slot would otherwise be found by open_help_window in the next.
    if (HelpWindow* help = open_help_window()) help->close();
    criteria_.reset();
    drive_.reset();
  }

  // Only texts of two characters after trimming are completed: a leading number below 80 gets 20
  // in front (letters count as 0, so "ab" gives "20ab"), one above 80 gets 19, 80 stays; five or
  // more characters stay but warn.
  void year_is_completed_when_the_box_is_left_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<bool>("warns");
    QTest::newRow("05") << "05" << "2005" << false;
    QTest::newRow("99") << "99" << "1999" << false;
    QTest::newRow("00") << "00" << "2000" << false;
    QTest::newRow("79") << "79" << "2079" << false;
    QTest::newRow("81") << "81" << "1981" << false;
    QTest::newRow("80 stays") << "80" << "80" << false;
    QTest::newRow("blanks trimmed") << " 7 " << "7" << false;
    QTest::newRow("three digits") << "020" << "020" << false;
    QTest::newRow("four digits") << "2005" << "2005" << false;
    QTest::newRow("letters count as 0") << "ab" << "20ab" << false;
    QTest::newRow("minus one") << "-1" << "20-1" << false;
    QTest::newRow("leading number") << "7a" << "207a" << false;
    QTest::newRow("five digits") << "20051" << "20051" << true;
    QTest::newRow("trimmed, still five") << " 2005x " << "2005x" << true;
    QTest::newRow("empty") << "" << "" << false;
  }
  void year_is_completed_when_the_box_is_left() {
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    QFETCH(bool, warns);
    // Both year boxes must behave alike; messages are cleared per box so each is counted alone.
    for (const char* name : {"Text1(0)", "Text1(1)"}) {
      criteria_->messages.shown.clear();
      QLineEdit* year = criteria_->box(name);
      year->setFocus(Qt::OtherFocusReason);
      year->setText(typed);
      // Tab leaves the box, which is when completion happens.
      QTest::keyClick(year, Qt::Key_Tab);
      QVERIFY(!year->hasFocus());
      QCOMPARE(year->text(), completed);
      QCOMPARE(criteria_->messages.shown.size(), warns ? 1u : 0u);
      if (warns) {
        QCOMPARE(criteria_->messages.shown[0].title, kAttention);
        QCOMPARE(criteria_->messages.shown[0].text, kYearTooLong);
      }
    }
  }

  void switching_windows_completes_nothing() {
    QLineEdit* year = criteria_->box("Text1(0)");
    year->setFocus(Qt::OtherFocusReason);
    year->setText("05");
    QWidget other;  // another window taking the activation, as a message box would
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Losing activation to another window does not count as leaving the box: "05" stays.
    QCOMPARE(year->text(), QStringLiteral("05"));
    criteria_->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(criteria_->window.get()));
    // The year box still has focus after reactivation, so Tab leaves it from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(year->text(), QStringLiteral("2005"));  // leaving the box still completes it
  }

  void origin_and_roughage_are_left_as_typed() {
    for (const char* name : {"Text1(2)", "Text1(3)"}) {
      QLineEdit* box = criteria_->box(name);
      box->setFocus(Qt::OtherFocusReason);
      box->setText(" 05 ");
      // Return in the origin and roughage boxes changes nothing, blanks included, and shows no
      // message.
      QTest::keyClick(box, Qt::Key_Return);
      QCOMPARE(box->text(), QStringLiteral(" 05 "));
    }
    QVERIFY(criteria_->messages.shown.empty());
  }

  void entry_selects_the_whole_text_data() {
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("selected");
    // "previous" is the control just before "box" in the tab order, so Tab from it enters box;
    // roughage is the one box that keeps the caret instead of selecting.
    QTest::newRow("Year Starting") << "Text2(15)" << "Text1(0)" << true;
    QTest::newRow("Year Ending") << "Text1(0)" << "Text1(1)" << true;
    QTest::newRow("origin") << "Text1(1)" << "Text1(2)" << true;
    QTest::newRow("roughage keeps the caret") << "Text1(2)" << "Text1(3)" << false;
    QTest::newRow("first directory") << "Combo1(5)" << "Text2(0)" << true;
    QTest::newRow("last directory") << "Text2(14)" << "Text2(15)" << true;
  }
  void entry_selects_the_whole_text() {
    QFETCH(QString, previous);
    QFETCH(QString, box);
    QFETCH(bool, selected);
    QLineEdit* target = criteria_->box(box);
    target->setText(QStringLiteral("2004"));
    // Deselected so any selection afterwards comes from entering the box.
    target->deselect();
    criteria_->control(previous)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(target->hasFocus());
    QCOMPARE(target->selectedText(), selected ? QStringLiteral("2004") : QString());
  }

  void a_mouse_click_selects_too() {
    QLineEdit* origin = criteria_->box("Text1(2)");
    origin->setText(QStringLiteral("Nebraska"));
    // Focus given for the mouse reason selects the whole text, as Tab does.
    origin->setFocus(Qt::MouseFocusReason);
    QCOMPARE(origin->selectedText(), QStringLiteral("Nebraska"));
  }

  // Help opens the user's guide, a window of its own, with a section for
  // each thing a user asks about; its contents lead to the sections.
  void help_command_opens_the_users_guide() {
    criteria_->choose("help");
    // The guide opens as a window of its own, with no message shown.
    QVERIFY(criteria_->messages.shown.empty());
    HelpWindow* help = open_help_window();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto* guide = help->findChild<QTextBrowser*>("guide");
    QVERIFY(guide);
    const QString text = guide->toPlainText();
    const QStringList sections = {"Making a report", "The boxes of the criteria window", "Commands",
                                  "The views: Breakdown, Lots, Trends, Thirds, Definitions",
                                  "What the figures mean", "Where the data is read from", "What is never changed"};
    // What each box does, the views, the figures, the directories, the files.
    for (const char* fact :
         {"Year Starting:", "Lot/Cattle Origin:", "Diet Roughage %:", "Facility:", "Age Started:", "Gender:",
          "Breed Type:", "In-Weight:", "Month:", "Ref. Feed:", "The directory boxes at the bottom", "Group by",
          "Thirds by return per head", "Double-click a lot", "Breakeven $/CWT:", "It leaves the cattle out",
          "Head Sold:", "every head the lots' closeouts record as sold", "C:\\DEREZEZ", "--drive C=/some/folder",
          "never changes, creates or deletes", "dirfiles.ybx"}) {
      // Case-insensitive, so matching does not depend on how the guide capitalizes a fact.
      QVERIFY2(text.contains(QLatin1String(fact), Qt::CaseInsensitive), fact);
    }

    for (const QString& section : sections) {
      // Reset to the top so each jump scrolls down from 0, making the value check below
      // meaningful.
      guide->verticalScrollBar()->setValue(0);
      // The first occurrence of the title is taken as its line in the contents, which precedes the
      // heading.
      QTextCursor link = guide->document()->find(section);  // the contents line
      QVERIFY(!link.isNull());
      // Caret one character into the link so the click lands inside it rather than on its edge.
      link.setPosition(link.selectionStart() + 1);
      QTest::mouseClick(guide->viewport(), Qt::LeftButton, {}, guide->cursorRect(link).center());
      const QTextCursor heading = section_heading(guide->document(), section);
      QVERIFY2(!heading.isNull(), qPrintable(section));
      // After the click the heading must lie inside the visible area and the guide must have
      // scrolled.
      QVERIFY2(guide->viewport()->rect().contains(guide->cursorRect(heading)), qPrintable(section));
      QVERIFY2(guide->verticalScrollBar()->value() > 0, qPrintable(section));
    }

    criteria_->choose("help");  // the same guide, not a second one
    QCOMPARE(open_help_window(), help);
    // Escape closes the guide.
    QTest::keyClick(guide, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
  }

  void clicking_a_caption_explains_it_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Row names follow the caption names "Label1(n)"; caption 8 has empty text and must show no
    // message.
    const auto row = [](int index, const char* text) {
      QTest::newRow(qPrintable(QStringLiteral("Label1(%1)").arg(index))) << index << QString::fromLatin1(text);
    };
    row(0, "Indicate the year with 4 digets to start the summary.");
    row(1, "Indicate the year with 4 digets to end the summary.");
    row(2, "Indicate the lot / cattle origin to sort data on or leave blank.");
    row(3, "Indicate the facility to sort data on or leave blank.");
    row(4, "Indicate the age cattle were started on feed to sort data on or leave blank.");
    row(5, "Indicate the gender of cattle to sort data on or leave blank.");
    row(6, "Indicate the in-weight to sort data on or leave blank.");
    row(7, "Indicate the month cattle were started on feed to sort data on or leave blank.");
    row(8, "");
    row(9, "Indicate a reference feed to specifically summarize in report, for instance corn, or "
           "leave blank.  Note that to make this reference feed work you will need to give all "
           "directories that are to be searched a feed with this name.");
    row(10, "Indicate the breed type of cattle to sort data on or leave blank.");
    row(11, "Indicate the percent roughage in the ration.  For instance, a ration that is 15% "
            "roughage should be indicated as '15'.  If a value less than 10 is indicated the "
            "program will figure a minimum of 12.");
  }
  void clicking_a_caption_explains_it() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QTest::mouseClick(criteria_->control(QStringLiteral("Label1(%1)").arg(index)), Qt::LeftButton);
    if (text.isEmpty()) {
      QVERIFY(criteria_->messages.shown.empty());
      return;
    }
    QCOMPARE(criteria_->messages.shown.size(), 1u);
    QCOMPARE(criteria_->messages.shown[0].title, kHelpTitle);
    QCOMPARE(criteria_->messages.shown[0].text, text);
  }

  void other_labels_and_indexes_explain_nothing() {
    QTest::mouseClick(criteria_->control("Label2"), Qt::LeftButton);
    QTest::mouseClick(criteria_->control("Label3"), Qt::LeftButton);
    // Indexes 12 and -1 have no caption, so the handler is called directly.
    criteria_->window->Label1_Click(12);
    criteria_->window->Label1_Click(-1);
    QVERIFY(criteria_->messages.shown.empty());
  }

  // A long directory reads from its drive once the box is left, and at start.
  void a_left_directory_box_shows_its_start() {
    QLineEdit* box = criteria_->box("Text2(0)");
    box->setFocus();
    // Typing leaves the caret at the end, after all 22 characters.
    QTest::keyClicks(box, "C:\\FEEDLOT\\NORTHPENS15");
    QCOMPARE(box->cursorPosition(), 22);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    // The caret returns to 0, so the start of a long directory shows once the box is left.
    QCOMPARE(box->cursorPosition(), 0);
  }

  // The directory list keeps 25 characters; a longer text is refused as it is
  // typed or pasted, with a message naming the limit, and the box keeps what
  // it had.
  void a_directory_longer_than_the_list_keeps_is_refused() {
    QLineEdit* box = criteria_->box("Text2(2)");
    box->setFocus();
    QTest::keyClicks(box, "C:\\FEEDLOT\\ARCHIVE\\OLDYAR");  // 25
    QVERIFY(criteria_->messages.shown.empty());
    // One character more than 25 is refused as it is typed.
    QTest::keyClicks(box, "D");
    QCOMPARE(box->text(), QStringLiteral("C:\\FEEDLOT\\ARCHIVE\\OLDYAR"));
    QCOMPARE(criteria_->messages.shown.size(), 1u);
    QCOMPARE(criteria_->messages.shown[0].title, kAttention);
    QVERIFY(criteria_->messages.shown[0].text.contains("at most 25"));

    box->selectAll();
    // Pasting 41 characters over the whole selection is refused too; the box keeps its 25 and the
    // second message gives the count.
    QApplication::clipboard()->setText("C:\\FEEDLOT\\ARCHIVE\\OLDYARDS\\NORTHPENS2015");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("C:\\FEEDLOT\\ARCHIVE\\OLDYAR"));
    QCOMPARE(criteria_->messages.shown.size(), 2u);
    QVERIFY(criteria_->messages.shown[1].text.startsWith("C:\\FEEDLOT\\ARCHIVE\\OLDYARDS\\NORTHPENS2015 has 41 characters"));
  }

  // Browse... and a dropped folder write the text the box expects (C:\...
  // for a folder under the folder of drive C); a cancel leaves the box alone.
  void a_chosen_or_dropped_folder_is_written_as_a_directory_text() {
    // Folders made under the temp drive, which the window treats as drive C.
    const std::filesystem::path pens = drive_->make_dir("YARDS/PEN3");
    const std::filesystem::path dropped = drive_->make_dir("dropped");
    criteria_->files.next_answer = QString::fromStdString(pens.string());
    criteria_->control<QAction>("Browse(4)")->trigger();
    QCOMPARE(criteria_->box("Text2(4)")->text(), QStringLiteral("C:\\YARDS\\PEN3"));
    criteria_->control<QAction>("Browse(4)")->trigger();  // cancelled
    QCOMPARE(criteria_->box("Text2(4)")->text(), QStringLiteral("C:\\YARDS\\PEN3"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped.string()))});
    QLineEdit* box = criteria_->box("Text2(7)");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    // The box must accept the drag-enter before it is sent the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    // The dropped folder is written relative to drive C, with its case kept.
    QCOMPARE(box->text(), QStringLiteral("C:\\dropped"));
  }

  void quit_closes_every_window() {
    criteria_->box("Text1(0)")->setText("2014");
    criteria_->box("Text1(1)")->setText("2015");
    // With valid years Quit hides the window without a message.
    criteria_->choose("Quit");
    QVERIFY(!criteria_->window->isVisible());
    QVERIFY(criteria_->messages.shown.empty());
  }

 private:
  // A unique_ptr so init can give each slot a new, empty drive; cleanup resets the window before
  // it.
  std::unique_ptr<TempDir> drive_;
  std::unique_ptr<CriteriaWindowUnderTest> criteria_;
};

QTEST_MAIN(CriteriaWindowInputTest)
#include "criteria_window_input_test.moc"
