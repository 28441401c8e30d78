/*
 * Checks how the directory list is saved and loaded. save_directory_list writes sixteen
 * fixed-width records, one per box, with each text trimmed, upper-cased and cut to the field
 * width. load_directory_list reads them back through a file-system interface, so that read faults
 * can be injected. The expected bytes are built separately with the record writer's
 * encode_directory_record. Each test runs in its own temporary directory, and its top-level
 * entries are compared afterwards to catch stray files.
 */
#include "records/directory_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using record_writer::encode_directory_record;
using record_writer::read_bytes;

class DirectoryListTest : public ::testing::Test {
 protected:
  std::filesystem::path list_file() const { return dir_.path() / kDirectoryListFileName; }
  // Lists only the top level of the temporary directory. A file inside a folder created there does
  // not show up, but any extra file beside the list does.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  test_support::TempDir dir_;
};

TEST_F(DirectoryListTest, SaveWritesSixteenTrimmedUpperCasedRecords) {
  DirectoryBoxes boxes;
  boxes[0] = "C:\\PEN2";
  boxes[3] = " d:\\data\\pen3 ";
  boxes[5] = "C:\\A\\VERY\\LONG\\DIRECTORY\\TEXTS";  // 30 characters
  boxes[15] = "c:\\caf\xE9";                          // Windows-1252 e acute
  ASSERT_TRUE(save_directory_list(list_file(), boxes).ok());

  std::vector<std::uint8_t> expected;
  for (int i = 0; i < 16; ++i) {
    const char* text = "";
    if (i == 0) text = "C:\\PEN2";
    if (i == 3) text = "D:\\DATA\\PEN3";
    // The text field is 25 characters wide, so the 30-character box keeps its first 25: up to and
    // including the backslash after DIRECTORY.
    if (i == 5) text = "C:\\A\\VERY\\LONG\\DIRECTORY\\";  // cut at 25
    if (i == 15) text = "C:\\CAF\xC9";
    // Record numbers run 1 to 16 while box indices run 0 to 15. Boxes left unset are still
    // written, as records with empty text.
    const std::vector<std::uint8_t> record = encode_directory_record(i + 1, text);
    expected.insert(expected.end(), record.begin(), record.end());
  }
  EXPECT_EQ(read_bytes(list_file()), expected);
  // Sixteen records of 29 bytes each make 16 × 29 = 464.
  EXPECT_EQ(expected.size(), 464u);

  DirectoryBoxes loaded;
  ASSERT_TRUE(load_directory_list(real_file_system(), list_file(), &loaded).ok());
  EXPECT_EQ(loaded[3], "D:\\DATA\\PEN3             ");  // as stored, 25 characters
  EXPECT_EQ(loaded[5], "C:\\A\\VERY\\LONG\\DIRECTORY\\");
  // A box that was never set is saved blank and comes back as 25 spaces, not as an empty string.
  EXPECT_EQ(loaded[7], std::string(25, ' '));
  EXPECT_EQ(entries(), std::vector<std::string>{kDirectoryListFileName});  // no temp file left
}

TEST_F(DirectoryListTest, SaveKeepsRecordsBeyondSixteenAndLoadIgnoresThem) {
  std::vector<std::uint8_t> old;
  // Eighteen records plus one stray byte make 18 × 29 + 1 = 523 bytes, more than the sixteen
  // records the list uses.
  for (int i = 1; i <= 18; ++i) {
    const std::vector<std::uint8_t> record = encode_directory_record(i, "OLD" + std::to_string(i));
    old.insert(old.end(), record.begin(), record.end());
  }
  old.push_back('!');  // and a partial record
  record_writer::write_bytes(list_file(), old);

  DirectoryBoxes loaded;
  ASSERT_TRUE(load_directory_list(real_file_system(), list_file(), &loaded).ok());
  // Load stops after record 16, so records 17 and 18 never reach the boxes.
  EXPECT_EQ(loaded[15], "OLD16                    ");

  DirectoryBoxes boxes;
  boxes[0] = "NEW";
  ASSERT_TRUE(save_directory_list(list_file(), boxes).ok());
  const std::vector<std::uint8_t> saved = read_bytes(list_file());
  // Save rewrites only the first 464 bytes. The size stays 523, and the tail from byte 464 on
  // (records 17, 18 and the stray byte) comes through unchanged.
  ASSERT_EQ(saved.size(), old.size());
  EXPECT_EQ(std::vector<std::uint8_t>(saved.begin() + 464, saved.end()),
            std::vector<std::uint8_t>(old.begin() + 464, old.end()));
  EXPECT_EQ(std::vector<std::uint8_t>(saved.begin(), saved.begin() + 29), encode_directory_record(1, "NEW"));
  // Record 2 held OLD2 before. Saving with box 1 empty overwrites it with a blank record instead
  // of keeping the old text.
  EXPECT_EQ(std::vector<std::uint8_t>(saved.begin() + 29, saved.begin() + 58), encode_directory_record(2, ""));
}

TEST_F(DirectoryListTest, LoadOfAShortOrMissingFileLeavesBoxesEmpty) {
  DirectoryBoxes loaded;
  // A stale value must be cleared even though there is no file to read.
  loaded[0] = "stale";
  ASSERT_TRUE(load_directory_list(real_file_system(), list_file(), &loaded).ok());
  EXPECT_EQ(loaded, DirectoryBoxes{});
  EXPECT_FALSE(std::filesystem::exists(list_file()));  // not created

  std::vector<std::uint8_t> two = encode_directory_record(1, "C:\\PEN2");
  const std::vector<std::uint8_t> second = encode_directory_record(2, "C:\\PEN3");
  two.insert(two.end(), second.begin(), second.end() - 1);  // record 2 cut short
  record_writer::write_bytes(list_file(), two);
  ASSERT_TRUE(load_directory_list(real_file_system(), list_file(), &loaded).ok());
  EXPECT_EQ(loaded[0], "C:\\PEN2                  ");
  // The second record is one byte short of 29, so it is not read at all. Its box stays the empty
  // string rather than padded text.
  EXPECT_EQ(loaded[1], "");
}

TEST_F(DirectoryListTest, LoadFailureIsReported) {
  record_writer::write_bytes(list_file(), encode_directory_record(1, "C:\\PEN2"));
  test_support::FaultyFileSystem fs;
  // Only reads of the file with this name fail. The file exists with a valid first record, so the
  // error comes from the injected fault alone.
  fs.fail_read(kDirectoryListFileName);
  DirectoryBoxes loaded;
  const Status status = load_directory_list(fs, list_file(), &loaded);
  EXPECT_EQ(status.code(), Status::Code::io_error);
  EXPECT_EQ(loaded, DirectoryBoxes{});
}

TEST_F(DirectoryListTest, FailedSaveLeavesTheOldListWhole) {
  DirectoryBoxes boxes;
  boxes[0] = "C:\\PEN2";

  // The folder is missing: nothing can be written.
  const Status missing = save_directory_list(dir_.path() / "gone" / kDirectoryListFileName, boxes);
  EXPECT_EQ(missing.code(), Status::Code::io_error);
  // The message names the path that could not be written.
  EXPECT_NE(missing.message().find("gone"), std::string::npos) << missing.message();

  // A folder stands where the list should be: it is neither replaced nor
  // left with a temporary file beside it.
  std::filesystem::create_directory(list_file());
  // The file inside the folder keeps it non-empty. It lies below the top level, so entries() still
  // sees only the list's own name.
  record_writer::write_bytes(list_file() / "keep", std::vector<std::uint8_t>{1});
  const Status blocked = save_directory_list(list_file(), boxes);
  EXPECT_EQ(blocked.code(), Status::Code::io_error);
  EXPECT_NE(blocked.message().find("not saved"), std::string::npos) << blocked.message();
  EXPECT_TRUE(std::filesystem::is_directory(list_file()));
  EXPECT_EQ(entries(), std::vector<std::string>{kDirectoryListFileName});
}

}  // namespace
}  // namespace closeout
