// Nothing changed, nothing created: every file and folder of a read-only
// Yardkeep data tree is fingerprinted (content hash, size, inode, change
// time) before and after the real programs run over it, closeout-report in
// each format and, where it is built, the desktop program driven offscreen
// through a whole "Compile Summary". As root the programs run as nobody, so
// that the permissions really hold; nobody then runs copies of the programs
// kept in the test's own temporary tree, as the build tree may sit where
// nobody cannot go (a private home such as /root, mode 700).

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/data_directory_writer.h"
#include "records/directory_list.h"
#include "records/market_record.h"
#include "tools/record_writer/record_writer.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

// What would show that an entry was written, replaced or touched.
struct Fingerprint {
  bool directory = false;
  std::uintmax_t size = 0;
  std::uint64_t content_hash = 0;  // FNV-1a of the bytes
  ino_t inode = 0;
  std::int64_t changed_ns = 0;     // st_ctim: any write, chmod or rename
  bool operator==(const Fingerprint&) const = default;
};

std::uint64_t content_hash(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c; in.get(c);) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

std::map<std::string, Fingerprint> fingerprints(const std::filesystem::path& tree) {
  std::map<std::string, Fingerprint> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree)) {
    struct stat info {};
    EXPECT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
    Fingerprint print;
    print.directory = S_ISDIR(info.st_mode);
    print.size = static_cast<std::uintmax_t>(info.st_size);
    print.content_hash = print.directory ? 0 : content_hash(entry.path());
    print.inode = info.st_ino;
    print.changed_ns = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    out[std::filesystem::relative(entry.path(), tree).string()] = print;
  }
  return out;
}

void make_read_only(const std::filesystem::path& tree) {
  using std::filesystem::perms;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree)) {
    std::filesystem::permissions(entry.path(), entry.is_directory() ? perms::owner_read | perms::owner_exec |
                                                                          perms::group_read | perms::group_exec |
                                                                          perms::others_read | perms::others_exec
                                                                    : perms::owner_read | perms::group_read |
                                                                          perms::others_read);
  }
  std::filesystem::permissions(tree, perms::owner_read | perms::owner_exec | perms::group_read |
                                         perms::group_exec | perms::others_read | perms::others_exec);
}

using test_support::kNobody;
using test_support::ProgramRun;

// Runs a program in `directory`; as root, as nobody, so that the tree's
// permissions apply to it.
ProgramRun run_program(std::vector<std::string> args, const std::filesystem::path& directory,
                       const std::filesystem::path& scratch, const std::vector<std::string>& environment = {}) {
  return test_support::run_program(std::move(args), scratch, {directory, environment, true, {}});
}

// Drive C: the default directory lists PEN2 (all files), Pen3 (copied from
// Windows, upper-case names), SPARSE (only a lot file: every other file is
// missing and must stay missing) and GONE (not there).
class ReadOnlyDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::permissions(root_.path(), std::filesystem::perms::all);  // nobody must reach the tree
    write_directory("DEREZEZ", "D", true);
    write_directory("PEN2", "P", true);
    write_directory("Pen3", "Q", true);
    for (const auto& entry : std::filesystem::directory_iterator(tree_ / "Pen3")) {
      std::string upper = entry.path().filename().string();
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      std::filesystem::rename(entry.path(), tree_ / "Pen3" / upper);
    }
    write_directory("SPARSE", "S", false);
    DirectoryBoxes boxes;
    boxes[0] = "C:\\PEN2";
    boxes[1] = "C:\\PEN3";
    boxes[2] = "C:\\SPARSE";
    boxes[3] = "C:\\GONE";
    ASSERT_TRUE(save_directory_list(tree_ / "DEREZEZ" / kDirectoryListFileName, boxes).ok());
    make_read_only(tree_);

    std::filesystem::create_directories(scratch_ / "runtime");
    std::filesystem::permissions(scratch_ / "runtime", std::filesystem::perms::owner_all);
    if (::geteuid() == 0) {
      for (const std::filesystem::path& own : {scratch_, scratch_ / "runtime"}) {
        EXPECT_EQ(::chown(own.c_str(), kNobody, kNobody), 0);
      }
      copy_programs_for_nobody();
      // The copies sit beside the data tree: if nobody cannot start one, the
      // temporary folder itself is out of nobody's reach.
      const ProgramRun probe = run_program({report_program_.string(), "--help"}, tree_ / "DEREZEZ", scratch_);
      if (probe.status == 126 || probe.status == 127) {
        GTEST_SKIP() << "nobody cannot reach " << report_program_ << " (exit status " << probe.status
                     << "): the temporary folder " << std::filesystem::temp_directory_path()
                     << " is private; set TMPDIR to a folder every user can enter to run this test as root";
      }
    }
  }

  // Copies each program into <temporary tree>/bin, which everyone may enter
  // and whose copies everyone may run.
  void copy_programs_for_nobody() {
    using std::filesystem::perms;
    const perms everyone_runs = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                perms::others_exec;
    const std::filesystem::path bin = root_.path() / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::permissions(bin, everyone_runs);
    for (std::filesystem::path* program : {&report_program_, &history_program_}) {
      if (program->empty()) continue;
      const std::filesystem::path copy = bin / program->filename();
      std::filesystem::copy_file(*program, copy);
      std::filesystem::permissions(copy, everyone_runs);
      *program = copy;
    }
  }

  void write_directory(const std::string& name, const std::string& prefix, bool every_file) {
    test_support::DataDirectoryFiles files;
    for (int i = 0; i < 3; ++i) {
      const std::string lot = prefix + std::to_string(i);
      files.lots.push_back(test_support::closed_lot(lot, "03/15/2020"));
      if (!every_file) continue;
      files.feeds.push_back(test_support::feed_issue("corn", lot, "-500", "-60"));
      files.vet.push_back(test_support::treatment(lot, 12.5));
      files.medicine.push_back(test_support::treatment(lot, 3));
      files.market.push_back(test_support::sale(lot, 99, 1200));
    }
    if (every_file) {
      files.facilities = {FacilityRecord{"PEN A", 0.97f}};
      files.rations = {RationRecord{"corn", 1}};
      files.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "HASTINGS", "NE"};
    }
    test_support::write_data_directory(tree_ / name, files);
  }

  ProgramRun report(const std::string& format) {
    return run_program({report_program_.string(), "--drive", "C=" + tree_.string(), "--start", "2019", "--end",
                        "2023", "--ref-feed", "corn", "--dir", "C:\\PEN2", "--dir", "C:\\PEN3", "--dir",
                        "C:\\SPARSE", "--dir", "C:\\GONE", "--format", format},
                       tree_ / "DEREZEZ", scratch_);
  }

  test_support::TempDir root_;
  std::filesystem::path tree_ = root_.path() / "C";
  std::filesystem::path scratch_ = root_.path() / "scratch";
  std::filesystem::path report_program_ = CLOSEOUT_REPORT_PROGRAM;
#ifdef CLOSEOUT_HISTORY_PROGRAM
  std::filesystem::path history_program_ = CLOSEOUT_HISTORY_PROGRAM;
#else
  std::filesystem::path history_program_;
#endif
};

TEST_F(ReadOnlyDataTest, CloseoutReportChangesNothingAndCreatesNothing) {
  const auto before = fingerprints(tree_);
  ASSERT_GE(before.size(), 20u);
  for (const char* format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format);
    const ProgramRun run = report(format);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Not read: C:\\GONE (not found)"), std::string::npos) << run.err;
  }
  const ProgramRun text = report("text");
  EXPECT_NE(text.out.find("Lots Included:"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(" 12\n"), std::string::npos) << "the four directories' 12 lots were read\n" << text.out;
  EXPECT_EQ(fingerprints(tree_), before);
}

// A file that its permissions do not let us read is not skipped quietly:
// its directory is left out whole and the user is told why.
TEST_F(ReadOnlyDataTest, AFileThePermissionsDenyLeavesItsDirectoryOutAndSaysWhy) {
  std::filesystem::permissions(tree_ / "PEN2" / kMarketFileName, std::filesystem::perms::none);
  const ProgramRun run = report("text");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Not read: C:\\PEN2 (could not be read)"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find(" 9\n"), std::string::npos) << "the other directories' 9 lots\n" << run.out;
}

#ifdef CLOSEOUT_HISTORY_PROGRAM
// The desktop program starts in the default directory (reading its list of
// directories), compiles the summary of all of them and shows the report.
// The one file it would write, its own directory list, cannot be written
// there: it says so and goes on.
TEST_F(ReadOnlyDataTest, TheDesktopProgramChangesNothingAndCreatesNothing) {
  const auto before = fingerprints(tree_);
  const ProgramRun run = run_program(
      {history_program_.string(), "-platform", "offscreen", "--drive", "C=" + tree_.string(), "--screenshot-dir",
       (scratch_ / "pictures").string()},
      tree_ / "DEREZEZ", scratch_, {"HOME=" + scratch_.string(), "XDG_RUNTIME_DIR=" + (scratch_ / "runtime").string()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(std::filesystem::exists(scratch_ / "pictures" / "summary-window.png")) << run.err;
  EXPECT_EQ(fingerprints(tree_), before);
}
#endif

}  // namespace
}  // namespace closeout
