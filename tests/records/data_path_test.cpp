#include "records/data_path.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

class DataPathTest : public ::testing::Test {
 protected:
  DataPathTest() {
    c_ = dir_.make_dir("c");
    d_ = dir_.make_dir("d");
    dir_.make_dir("c/DEREZEZ/SUB");
    dir_.make_dir("c/Pen2");
    dir_.make_dir("c/archive");
    dir_.make_dir("d/DATA/PEN2");
    drives_.set('C', c_);
    drives_.set('d', d_);
    drives_.set('M', dir_.path() / "unplugged");
  }

  // Resolves `text` from `current` and returns the native path, or the error.
  std::string resolve(std::string_view text, const CurrentDirectory& current) {
    CurrentDirectory out;
    const Status status = resolve_directory(real_file_system(), text, current, drives_, &out);
    if (!status.ok()) return "error: " + status.message();
    return out.path.string();
  }
  CurrentDirectory on_c(const std::filesystem::path& path) { return {path, c_, 'C'}; }

  test_support::TempDir dir_;
  std::filesystem::path c_, d_;
  DriveMap drives_;
};

TEST_F(DataPathTest, ResolvesWindowsDirectoryTexts) {
  const CurrentDirectory start = process_current_directory();
  const CurrentDirectory in_derezez = on_c(c_ / "DEREZEZ");
  struct Case {
    const char* text;
    CurrentDirectory current;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"C:\\DEREZEZ", start, c_ / "DEREZEZ"},
      {"C:/DEREZEZ/SUB", start, c_ / "DEREZEZ" / "SUB"},
      {"C:\\DEREZEZ\\", start, c_ / "DEREZEZ"},
      {"C:", start, c_},
      {"C:\\", start, c_},
      {"c:\\derezez", start, c_ / "DEREZEZ"},
      {"D:\\DATA\\PEN2", start, d_ / "DATA" / "PEN2"},
      {"C:\\PEN2", start, c_ / "Pen2"},                    // case differs on disk
      {"\\ARCHIVE", in_derezez, c_ / "archive"},           // root of the current drive
      {"SUB", in_derezez, c_ / "DEREZEZ" / "SUB"},         // relative to the current directory
      {"C:", in_derezez, c_},                              // a drive alone is its folder
      {"C:DEREZEZ", in_derezez, c_ / "DEREZEZ"},
      {"..\\PEN2", in_derezez, c_ / "Pen2"},
      {".\\SUB\\..\\..\\..\\..\\PEN2", in_derezez, c_ / "Pen2"},  // ".." stops at the drive root
      {"", in_derezez, c_ / "DEREZEZ"},
      {"C:\\DEREZEZ\\.\\SUB", start, c_ / "DEREZEZ" / "SUB"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve(c.text, c.current), c.expected.string()) << c.text;

#ifndef _WIN32
  // A native absolute path is used as it is. (On Windows it starts with a
  // drive letter, which --drive maps like any other.)
  EXPECT_EQ(resolve((d_ / "DATA").string(), in_derezez), (d_ / "DATA").string());
#endif
}

// A folder chosen in a file dialog is written as a drive text where a mapped
// letter covers it, the deepest mapping winning, and resolves back to itself.
TEST_F(DataPathTest, ChosenFoldersAreWrittenAsDriveTexts) {
  drives_.set('E', c_ / "DEREZEZ");
  const struct {
    std::filesystem::path folder;
    std::string text;
  } cases[] = {
      {d_ / "DATA" / "PEN2", "D:\\DATA\\PEN2"},
      {c_ / "Pen2" / "", "C:\\Pen2"},
      {c_ / "archive" / ".." / "Pen2", "C:\\Pen2"},
      {c_, "C:\\"},
      {c_ / "DEREZEZ" / "SUB", "E:\\SUB"},
      {dir_.path(), dir_.path().string()},
  };
  for (const auto& [folder, text] : cases) {
    EXPECT_EQ(directory_text_for(folder, drives_), text) << folder;
    if (text == folder.string()) continue;  // outside every mapped drive: the path as it is
    EXPECT_EQ(resolve(text, process_current_directory()),
              std::filesystem::weakly_canonical(folder).lexically_normal().string()) << text;
  }
}

TEST_F(DataPathTest, ResolvedDirectoryBecomesTheCurrentOne) {
  CurrentDirectory pen2;
  ASSERT_TRUE(resolve_directory(real_file_system(), "D:\\DATA\\PEN2", process_current_directory(),
                                drives_, &pen2).ok());
  EXPECT_EQ(pen2.drive, 'D');
  EXPECT_EQ(pen2.drive_root, d_);
  // "\" now means the root of drive D, and a relative text starts from PEN2.
  EXPECT_EQ(resolve("\\DATA", pen2), (d_ / "DATA").string());
  EXPECT_EQ(resolve("..", pen2), (d_ / "DATA").string());
}

TEST_F(DataPathTest, UnresolvableTextsAreNotFoundWithTheReason) {
  record_writer::write_bytes(c_ / "DEREZEZ" / "lotfile.ybx", std::vector<std::uint8_t>(900));
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"E:\\DATA", "drive E:"},
      {"M:\\DATA", "unplugged is not a directory"},
      {"C:\\NOWHERE", "no folder NOWHERE"},
      {"\\PEN2\\DEEPER", "no folder DEEPER"},
  };
  for (const Case& c : cases) {
    CurrentDirectory out;
    const Status status =
        resolve_directory(real_file_system(), c.text, on_c(c_), drives_, &out);
    EXPECT_EQ(status.code(), Status::Code::not_found) << c.text;
    EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
    EXPECT_NE(status.message().find(c.text), std::string::npos) << status.message();
  }
  // A file where a folder should be is told apart from nothing there.
  for (const char* file : {"C:\\DEREZEZ\\LOTFILE.YBX", "C:\\DEREZEZ\\lotfile.ybx\\PEN"}) {
    CurrentDirectory out;
    const Status status = resolve_directory(real_file_system(), file, on_c(c_), drives_, &out);
    EXPECT_EQ(status.code(), Status::Code::invalid_argument) << file;
    EXPECT_EQ(status.message().rfind("directory " + std::string(file) + " is a file, not a folder: ", 0), 0u)
        << status.message();
  }
  test_support::FaultyFileSystem unreadable;
  unreadable.fail_list(c_);
  CurrentDirectory out;
  EXPECT_FALSE(resolve_directory(unreadable, "C:\\PEN2", on_c(c_), drives_, &out).ok());
}

TEST_F(DataPathTest, CaseInsensitiveMatchIsTheFirstInSortedOrder) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder cannot hold two names that differ only in case";
#endif
  dir_.make_dir("c/pen3");
  dir_.make_dir("c/Pen3");
  EXPECT_EQ(resolve("C:\\PEN3", on_c(c_)), (c_ / "Pen3").string());
  dir_.make_dir("c/PEN3");
  EXPECT_EQ(resolve("C:\\PEN3", on_c(c_)), (c_ / "PEN3").string());  // exact match first
}

TEST_F(DataPathTest, FindsDataFilesExactlyThenIgnoringCase) {
  const std::filesystem::path pen2 = c_ / "Pen2";
  record_writer::write_bytes(pen2 / "LOTFILE.YBX", std::vector<std::uint8_t>(900));
  record_writer::write_bytes(pen2 / "Feed.ybx", std::vector<std::uint8_t>(96));
  const FileSystem& fs = real_file_system();
  EXPECT_EQ(find_data_file(fs, pen2, "lotfile.ybx"), pen2 / "LOTFILE.YBX");
#ifndef _WIN32
  // Names that differ only in case are two files here (never on Windows).
  record_writer::write_bytes(pen2 / "feed.ybx", std::vector<std::uint8_t>(96));
  EXPECT_EQ(find_data_file(fs, pen2, "feed.ybx"), pen2 / "feed.ybx");
#endif
  EXPECT_EQ(find_data_file(fs, pen2, "market.ybx"), pen2 / "market.ybx");
  EXPECT_EQ(find_data_file(fs, c_ / "missing", "market.ybx"), c_ / "missing" / "market.ybx");
}

TEST(DriveMap, ParsesDriveOptions) {
  DriveMap drives;
  EXPECT_TRUE(drives.add("C=/srv/yardkeep/").ok());
  EXPECT_TRUE(drives.add("d=/mnt/backup").ok());
  EXPECT_TRUE(drives.add("C=/srv/other").ok());  // the later one wins
  // std::filesystem::absolute: on Windows "/srv/other" is on the current drive.
  EXPECT_EQ(drives.folder('c'), std::filesystem::absolute("/srv/other"));
  EXPECT_EQ(drives.folder('D'), std::filesystem::absolute("/mnt/backup"));
  EXPECT_FALSE(drives.folder('E'));
  EXPECT_TRUE(drives.add("E=relative/folder").ok());
  EXPECT_TRUE(drives.folder('E')->is_absolute());

  for (const char* bad : {"", "C", "C=", "1=/x", "CC=/x", "C:/x", "=/x"}) {
    EXPECT_EQ(drives.add(bad).code(), Status::Code::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace closeout
