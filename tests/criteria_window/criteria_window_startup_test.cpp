// What the criteria window shows when it opens: the saved directory list and
// the feed list of the default directory, the fixed lists, and what happens
// when those files are missing. Start-up only reads.

#include <QApplication>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "criteria_window/criteria_window_under_test.h"
#include "dialogs/window_places.h"
#include "records/ration_record.h"
#include "tools/record_writer/record_writer.h"
#include "tools/sample_operation.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace ts = closeout::test_support;
namespace rw = closeout::record_writer;

namespace {

// Each text becomes one record numbered by its position from 1. The records are appended in order
// and all the bytes are written in one call.
void write_directory_list(const fs::path& file, const std::vector<std::string>& texts) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto record = rw::encode_directory_record(static_cast<std::int32_t>(i + 1), texts[i]);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  rw::write_bytes(file, bytes);
}

// Writes one ration record per name, each with the same 1.f second field; only the names matter to
// these tests.
void write_feeds(const fs::path& file, const std::vector<std::string>& names) {
  std::vector<closeout::RationRecord> rations;
  for (const std::string& name : names) rations.push_back({name, 1.f});
  rw::write_records(file, rations);
}

// Returns every item text in list order, including blanks, so a test can check where the empty
// entry sits.
QStringList entries(QComboBox* combo) {
  QStringList out;
  for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  return out;
}

// Returns every path below the folder, at any depth. Comparing the listing from before and after
// opening the window shows that start-up created nothing.
std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) out.push_back(entry.path());
  return out;
}

}  // namespace

// init makes the drive folder and its DEREZEZ subfolder, the default directory. Each test writes
// its files there before building the window, because the window reads them while it is being
// built.
class CriteriaWindowStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    drive_ = std::make_unique<ts::TempDir>();
    data_ = drive_->make_dir("DEREZEZ");
  }
  void cleanup() { drive_.reset(); }

  // Three records are written; the third holds an empty text, which must leave Text2(2) empty.
  void saved_directories_and_feeds_come_back() {
    write_directory_list(data_ / "dirfiles.ybx", {"C:\\DATA\\PEN2", "D:\\YARD", ""});
    write_feeds(data_ / "oxfeed.ybx", {"corn", "hay", "supplement"});
    CriteriaWindowUnderTest criteria(drive_->path());

    // Without the padding they are saved with: a box shows its directory from
    // the start however the focus passes, and typing into an empty one
    // starts at the left.
    QCOMPARE(criteria.box("Text2(0)")->text(), QStringLiteral("C:\\DATA\\PEN2"));
    QCOMPARE(criteria.box("Text2(1)")->text(), QStringLiteral("D:\\YARD"));
    QCOMPARE(criteria.box("Text2(2)")->text(), QString());
    // Boxes 3 to 15 have no record and stay empty.
    for (int i = 3; i < 16; ++i) QCOMPARE(criteria.box(QStringLiteral("Text2(%1)").arg(i))->text(), QString());
    // Last record first, each name as stored (12 characters), the empty entry last.
    QCOMPARE(entries(criteria.combo(5)),
             (QStringList{"supplement  ", "hay         ", "corn        ", ""}));
    // No feed is chosen at start, even though the list has entries.
    QCOMPARE(criteria.combo(5)->currentText(), QString());
    // Text2(16) shows the default directory whatever the list holds.
    QCOMPARE(criteria.box("Text2(16)")->text(), QStringLiteral("C:\\DEREZEZ"));
    // An empty shown list means start-up raised no message box.
    QVERIFY(criteria.messages.shown.empty());
  }

  // Eighteen records are written, but only the first sixteen fill Text2(0) to Text2(15). PEN17 and
  // PEN18 are dropped, and box 16 keeps the default directory.
  void only_sixteen_directories_are_shown() {
    std::vector<std::string> texts;
    for (int i = 1; i <= 18; ++i) texts.push_back("C:\\PEN" + std::to_string(i));
    write_directory_list(data_ / "dirfiles.ybx", texts);
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(criteria.box("Text2(15)")->text().trimmed(), QStringLiteral("C:\\PEN16"));
    QCOMPARE(criteria.box("Text2(16)")->text(), QStringLiteral("C:\\DEREZEZ"));
  }

  // The bytes 0xC4 and 0xEF are written raw; read as Windows-1252 they must appear as Ä and ï.
  void texts_are_shown_from_windows_1252() {
    write_directory_list(data_ / "dirfiles.ybx", {"C:\\G\xC4RTEN"});
    write_feeds(data_ / "oxfeed.ybx", {"ma\xEFs"});
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(criteria.box("Text2(0)")->text().trimmed(), QStringLiteral("C:\\G\u00C4RTEN"));
    QCOMPARE(criteria.combo(5)->itemText(0).trimmed(), QStringLiteral("ma\u00EFs"));
  }

  // The rows describe 100 bytes as less than half a record and 500 as more. A reader that rounded
  // the record count to the nearest whole number would show an extra feed in the second case; both
  // cases must give exactly two feeds.
  void a_part_record_at_the_end_is_no_feed_data() {
    QTest::addColumn<int>("extra_bytes");
    QTest::newRow("less than half a record") << 100;
    QTest::newRow("more than half a record") << 500;
  }
  void a_part_record_at_the_end_is_no_feed() {
    QFETCH(int, extra_bytes);
    write_feeds(data_ / "oxfeed.ybx", {"corn", "hay"});
    // The filler is 'x' rather than zeros, so the trailing part looks like text rather than an
    // empty record.
    const std::vector<std::uint8_t> part(static_cast<std::size_t>(extra_bytes), 'x');
    rw::append_bytes(data_ / "oxfeed.ybx", part);
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(entries(criteria.combo(5)), (QStringList{"hay         ", "corn        ", ""}));
  }

  void missing_files_leave_the_lists_empty_and_are_not_created_data() {
    QTest::addColumn<bool>("default_directory_exists");
    QTest::newRow("empty default directory") << true;
    QTest::newRow("no default directory") << false;
  }
  void missing_files_leave_the_lists_empty_and_are_not_created() {
    QFETCH(bool, default_directory_exists);
    // Without the default directory the drive folder is empty, and the listing is taken after the
    // removal.
    if (!default_directory_exists) fs::remove(data_);
    const auto before = files_in(drive_->path());
    CriteriaWindowUnderTest criteria(drive_->path());
    for (int i = 0; i < 16; ++i) QCOMPARE(criteria.box(QStringLiteral("Text2(%1)").arg(i))->text(), QString());
    QCOMPARE(entries(criteria.combo(5)), QStringList{""});
    // An unchanged listing shows that a missing list or folder is not created just by opening the
    // window.
    QCOMPARE(files_in(drive_->path()), before);
    QVERIFY(criteria.messages.shown.empty());
  }

  void an_unreadable_list_leaves_its_boxes_empty() {
    // A folder at the list's path cannot be read as a file. The feed file is still read, so one
    // unreadable file leaves only its own boxes empty.
    fs::create_directory(data_ / "dirfiles.ybx");  // a folder where the file should be
    write_feeds(data_ / "oxfeed.ybx", {"corn"});
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(criteria.box("Text2(0)")->text(), QString());
    QCOMPARE(entries(criteria.combo(5)), (QStringList{"corn        ", ""}));
  }

  // Both the folder and the file are renamed to a different letter case, and the feeds are still
  // found.
  void the_default_directory_is_found_in_any_case() {
    fs::rename(data_, drive_->path() / "Derezez");
    write_feeds(drive_->path() / "Derezez" / "OXFEED.YBX", {"corn"});
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(entries(criteria.combo(5)), (QStringList{"corn        ", ""}));
  }

  // Until a year is typed, the year boxes hint at the years the lots cover;
  // the status line says how to get an explanation of a box.
  void year_boxes_hint_at_the_lots_years() {
    // The sample operation supplies lots. The year boxes hint at its first and last years but stay
    // empty, so a hint is never taken as a criterion.
    closeout::sample::write_sample_operation(drive_->path());
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(criteria.box("Text1(0)")->placeholderText(), QStringLiteral("2014"));
    QCOMPARE(criteria.box("Text1(1)")->placeholderText(), QStringLiteral("2023"));
    QCOMPARE(criteria.box("Text1(0)")->text(), QString());
    QVERIFY(criteria.window->statusBar()->currentMessage().contains("Click a caption"));
  }

  // The criteria and the window's place come back at the next start;
  // Clear Criteria starts afresh. The directories are the list's.
  void criteria_are_remembered_until_cleared() {
    // Settings go to an INI file inside the temporary drive. WindowPlaces is installed as an
    // application-wide event filter so it can record where windows are placed.
    closeout::sample::write_sample_operation(drive_->path());
    QSettings settings(QString::fromStdString((drive_->path() / "settings.ini").string()), QSettings::IniFormat);
    const QPoint place(120, 90);
    WindowPlaces places(&settings);
    qApp->installEventFilter(&places);
    {
      // The inner scope destroys the first window before the second is built from the same
      // settings.
      CriteriaWindowUnderTest first(drive_->path(), &settings);
      first.box("Text1(0)")->setText("2016");
      first.box("Text1(2)")->setText("Dodge City");
      first.box("Text1(3)")->setText("20");
      first.combo(2)->setEditText("Steers");
      first.combo(5)->setEditText("corn");
      first.window->show();
      // The window is shown before it is moved and closed, so the place that comes back is a shown
      // window's place.
      first.window->move(place);
      first.window->close();
    }
    CriteriaWindowUnderTest next(drive_->path(), &settings);
    next.window->show();
    QCOMPARE(next.box("Text1(0)")->text(), QStringLiteral("2016"));
    // Only the boxes that were typed into come back; Text1(1) was never set.
    QCOMPARE(next.box("Text1(1)")->text(), QString());
    QCOMPARE(next.box("Text1(2)")->text(), QStringLiteral("Dodge City"));
    QCOMPARE(next.box("Text1(3)")->text(), QStringLiteral("20"));
    QCOMPARE(next.combo(2)->currentText(), QStringLiteral("Steers"));
    QCOMPARE(next.combo(5)->currentText(), QStringLiteral("corn"));
    QCOMPARE(next.window->pos(), place);

    // Clear Criteria empties the year and origin boxes, resets roughage to its starting 12 and
    // blanks all seven lists.
    next.choose("clearCriteria");
    for (const char* box : {"Text1(0)", "Text1(1)", "Text1(2)"}) QCOMPARE(next.box(box)->text(), QString());
    QCOMPARE(next.box("Text1(3)")->text(), QStringLiteral("12"));
    for (int i = 0; i < 7; ++i) QCOMPARE(next.combo(i)->currentText(), QString());
  }

  // Each fixed list starts with a blank entry, and no entry is chosen at start.
  void fixed_lists_in_order() {
    CriteriaWindowUnderTest criteria(drive_->path());
    QCOMPARE(entries(criteria.combo(0)), (QStringList{"", "Open Lot", "Windbreak", "Shelter", "Confinement"}));
    QCOMPARE(entries(criteria.combo(1)), (QStringList{"", "Calves", "Yearling", "Long Yearlings", "Mature"}));
    QCOMPARE(entries(criteria.combo(2)), (QStringList{"", "Heifers", "Steers", "Bulls", "Mixed"}));
    QCOMPARE(entries(criteria.combo(3)), (QStringList{"", "400", "500", "600", "700", "800", "900", "1000"}));
    QCOMPARE(entries(criteria.combo(4)),
             (QStringList{"", "January", "February", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"}));
    QCOMPARE(entries(criteria.combo(6)), (QStringList{"", "Beef", "Beef x Dairy", "Dairy", "Brahma x"}));
    for (int i = 0; i < 7; ++i) QCOMPARE(criteria.combo(i)->currentText(), QString());
  }

 private:
  std::unique_ptr<ts::TempDir> drive_;
  fs::path data_;
};

QTEST_MAIN(CriteriaWindowStartupTest)
#include "criteria_window_startup_test.moc"
