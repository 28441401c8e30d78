// The Windows file system of the core, on the real file system (under Wine
// in CI): names beyond ASCII, folders deeper than 260 characters, a data
// file that another program holds open for writing, one folder under two
// spellings, drive letters that are real drives, and the directory list
// replaced in one step.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/data_path.h"
#include "records/directory_list.h"
#include "records/file_system.h"
#include "records/utf8_path.h"
#include "support/temp_dir.h"
#include "tools/record_writer/record_writer.h"

namespace closeout {
namespace {

using record_writer::read_bytes;
using record_writer::write_bytes;

const std::vector<std::uint8_t> kRecord{'L', 'O', 'T', '1', 0, 0xFF};

std::vector<std::uint8_t> read_all(const std::filesystem::path& file) {
  std::unique_ptr<RandomAccessFile> open;
  const Status status = real_file_system().open_read(file, &open);
  EXPECT_TRUE(status.ok()) << status.message();
  if (!status.ok()) return {};
  std::vector<std::uint8_t> bytes(open->size());
  std::size_t read = 0;
  EXPECT_TRUE(open->read_at(0, bytes, &read).ok());
  bytes.resize(read);
  return bytes;
}

class WindowsFileSystemTest : public ::testing::Test {
 protected:
  // A folder of the temporary folder, by its UTF-8 name.
  std::filesystem::path make(const std::string& utf8) {
    const std::filesystem::path path = dir_.path() / path_from_utf8(utf8);
    std::filesystem::create_directories(path);
    return path;
  }
  test_support::TempDir dir_;
};

// Accented and non-Latin folder and file names: listed as UTF-8, opened,
// and found from a directory text, upper-cased as the run does it.
TEST_F(WindowsFileSystemTest, NamesBeyondAsciiAreListedOpenedAndResolved) {
  const std::filesystem::path pena = make("Pe\xC3\xB1" "a/\xC3\x86r\xC3\xB8");  // Peña\Ærø
  write_bytes(pena / path_from_utf8("lotfile.ybx"), kRecord);
  write_bytes(pena / path_from_utf8("\xD0\xB6\xD1\x83\xD1\x80.txt"), kRecord);  // жур.txt

  std::vector<std::string> names;
  ASSERT_TRUE(real_file_system().list(dir_.path(), &names).ok());
  EXPECT_EQ(names, std::vector<std::string>{"Pe\xC3\xB1" "a"});
  ASSERT_TRUE(real_file_system().list(pena, &names).ok());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"lotfile.ybx", "\xD0\xB6\xD1\x83\xD1\x80.txt"}));
  EXPECT_EQ(read_all(pena / path_from_utf8("\xD0\xB6\xD1\x83\xD1\x80.txt")), kRecord);
  EXPECT_EQ(real_file_system().kind(pena), EntryKind::directory);

  DriveMap drives;
  drives.set('Q', dir_.path());
  CurrentDirectory out;
  const Status status = resolve_directory(real_file_system(), "Q:\\PE\xC3\x91" "A\\\xC3\x86R\xC3\x98",
                                          process_current_directory(), drives, &out);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(out.path, pena);  // the names as they are on disk
  EXPECT_EQ(out.path.string(), dir_.path().string() + "\\Pe\xC3\xB1" "a\\\xC3\x86r\xC3\xB8");
  EXPECT_EQ(find_data_file(real_file_system(), out.path, "LOTFILE.YBX"), pena / "lotfile.ybx");
}

// Folders nested past MAX_PATH (260) are listed, opened, compared and resolved.
TEST_F(WindowsFileSystemTest, FoldersDeeperThanMaxPathWork) {
  std::string relative;
  for (int i = 0; i < 12; ++i) relative += (i ? "/" : "") + std::string(30, static_cast<char>('A' + i));
  const std::filesystem::path deep = make(relative);
  ASSERT_GT(deep.native().size(), 300u);
  write_bytes(deep / "lotfile.ybx", kRecord);

  EXPECT_EQ(real_file_system().kind(deep), EntryKind::directory);
  EXPECT_EQ(real_file_system().kind(deep / "lotfile.ybx"), EntryKind::file);
  std::vector<std::string> names;
  ASSERT_TRUE(real_file_system().list(deep, &names).ok());
  EXPECT_EQ(names, std::vector<std::string>{"lotfile.ybx"});
  EXPECT_EQ(read_all(deep / "lotfile.ybx"), kRecord);
  std::filesystem::path identity;
  EXPECT_TRUE(real_file_system().canonical(deep, &identity).ok());

  DriveMap drives;
  drives.set('Q', dir_.path());
  std::string text = "Q:\\" + relative;
  std::replace(text.begin(), text.end(), '/', '\\');
  CurrentDirectory out;
  const Status status = resolve_directory(real_file_system(), text, process_current_directory(), drives, &out);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(out.path, deep);
}

// Yardkeep may hold a data file open, writing, while the report is made:
// the file is read, and our reading does not stop it from writing,
// renaming or deleting the file either.
TEST_F(WindowsFileSystemTest, AFileHeldOpenForWritingIsReadAndStaysFreeToChange) {
  const std::filesystem::path file = dir_.path() / "lotfile.ybx";
  write_bytes(file, kRecord);
  const HANDLE writer = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(read_all(file), kRecord);

  std::unique_ptr<RandomAccessFile> reading;
  ASSERT_TRUE(real_file_system().open_read(file, &reading).ok());
  const std::uint8_t more[] = {'2'};
  DWORD written = 0;
  EXPECT_TRUE(::SetFilePointer(writer, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
              ::WriteFile(writer, more, 1, &written, nullptr) && written == 1)
      << "the writer was stopped by our reading: " << ::GetLastError();
  ::CloseHandle(writer);
  const std::filesystem::path renamed = dir_.path() / "lotfile.old";
  EXPECT_TRUE(::MoveFileW(file.c_str(), renamed.c_str())) << "rename refused: " << ::GetLastError();
  EXPECT_TRUE(::DeleteFileW(renamed.c_str())) << "delete refused: " << ::GetLastError();
}

// "Listed twice" goes by the folder itself: other spellings of one folder
// have one identity, and two folders two.
TEST_F(WindowsFileSystemTest, OneFolderHasOneIdentityUnderEverySpelling) {
  const std::filesystem::path pen2 = make("PEN2");
  make("PEN3/SUB");
  std::filesystem::path first, other;
  ASSERT_TRUE(real_file_system().canonical(pen2, &first).ok());
  for (const std::filesystem::path& spelling :
       {dir_.path() / "pen2", dir_.path() / "PEN3" / "SUB" / ".." / ".." / "Pen2",
        std::filesystem::path(dir_.path().generic_string() + "/PEN2/")}) {
    ASSERT_TRUE(real_file_system().canonical(spelling, &other).ok()) << spelling;
    EXPECT_EQ(other, first) << spelling;
  }
  ASSERT_TRUE(real_file_system().canonical(dir_.path() / "PEN3", &other).ok());
  EXPECT_NE(other, first);
  EXPECT_EQ(real_file_system().canonical(dir_.path() / "PEN4", &other).code(), Status::Code::not_found);
}

// What is not a record file says so; what is missing is not found.
TEST_F(WindowsFileSystemTest, OpenTellsMissingFromUnreadable) {
  make("PEN2");
  std::unique_ptr<RandomAccessFile> file;
  const Status folder = real_file_system().open_read(dir_.path() / "PEN2", &file);
  EXPECT_EQ(folder.code(), Status::Code::io_error);
  EXPECT_NE(folder.message().find("is a directory"), std::string::npos) << folder.message();
  EXPECT_EQ(real_file_system().open_read(dir_.path() / "lotfile.ybx", &file).code(), Status::Code::not_found);
  EXPECT_EQ(real_file_system().open_read(dir_.path() / "NOPE" / "lotfile.ybx", &file).code(),
            Status::Code::not_found);
  std::vector<std::string> names;
  const Status list = real_file_system().list(dir_.path() / "NOPE", &names);
  EXPECT_EQ(list.code(), Status::Code::io_error);
  EXPECT_NE(list.message().find("NOPE"), std::string::npos) << list.message();
  EXPECT_EQ(real_file_system().kind(dir_.path() / "NOPE"), EntryKind::missing);
}

// A letter that --drive does not map is the real drive: "C:\" is the root of C:.
TEST(WindowsDrives, LettersAreRealDrivesUnlessMapped) {
  EXPECT_FALSE(DriveMap::with_home_as_c().folder('C'));
  wchar_t system[MAX_PATH];
  ASSERT_GT(::GetSystemDirectoryW(system, MAX_PATH), 2u);
  const char letter = static_cast<char>(system[0]);  // the drive Windows is on
  const std::string text = std::string(1, letter) + ":\\";
  CurrentDirectory out;
  const Status status =
      resolve_directory(real_file_system(), text, process_current_directory(), DriveMap::with_home_as_c(), &out);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(out.path, std::filesystem::path(text));
  EXPECT_EQ(out.drive, letter);

  const CurrentDirectory here = process_current_directory();
  EXPECT_EQ(here.drive_root, here.path.root_path());
  ASSERT_TRUE(here.drive);
  EXPECT_EQ(here.drive_root.string(), std::string(1, *here.drive) + ":\\");

  // A drive that is not there is named in the message.
  for (char missing = 'Z'; missing > 'D'; --missing) {
    const std::string root = std::string(1, missing) + ":\\";
    if (::GetDriveTypeW(path_from_utf8(root).c_str()) != DRIVE_NO_ROOT_DIR) continue;
    const Status gone = resolve_directory(real_file_system(), root + "DEREZEZ", here, DriveMap(), &out);
    EXPECT_EQ(gone.code(), Status::Code::not_found);
    EXPECT_NE(gone.message().find("no drive " + std::string(1, missing) + ":"), std::string::npos) << gone.message();
    break;
  }
}

// The list is replaced in one step. While another program holds it open
// (here the way we read it, sharing everything) Windows may refuse to
// replace it: then the save says so, the old list stays whole and no new
// file is left beside it.
TEST_F(WindowsFileSystemTest, TheDirectoryListIsReplacedInOneStepOrNotAtAll) {
  const std::filesystem::path list = dir_.path() / kDirectoryListFileName;
  DirectoryBoxes boxes;
  boxes[0] = "C:\\PEN2";
  ASSERT_TRUE(save_directory_list(list, boxes).ok());
  const std::vector<std::uint8_t> first = read_bytes(list);
  boxes[1] = "C:\\PEN3";
  const Status replaced = save_directory_list(list, boxes);
  ASSERT_TRUE(replaced.ok()) << replaced.message();
  const std::vector<std::uint8_t> second = read_bytes(list);
  EXPECT_NE(second, first);
  std::vector<std::string> names;
  ASSERT_TRUE(real_file_system().list(dir_.path(), &names).ok());
  EXPECT_EQ(names, std::vector<std::string>{kDirectoryListFileName});

  std::unique_ptr<RandomAccessFile> reading;
  ASSERT_TRUE(real_file_system().open_read(list, &reading).ok());
  boxes[2] = "C:\\PEN4";
  const Status refused = save_directory_list(list, boxes);
  reading.reset();
  if (refused.ok()) {
    // Windows 10 on NTFS may replace it all the same (POSIX semantics).
    EXPECT_NE(read_bytes(list), second);
  } else {
    EXPECT_EQ(refused.code(), Status::Code::io_error);
    EXPECT_NE(refused.message().find("the directory list was not saved: cannot replace"), std::string::npos)
        << refused.message();
    EXPECT_EQ(read_bytes(list), second);
  }
  ASSERT_TRUE(real_file_system().list(dir_.path(), &names).ok());
  EXPECT_EQ(names, std::vector<std::string>{kDirectoryListFileName});
}

}  // namespace
}  // namespace closeout
