// dirfiles.ybx is saved by writing a new file beside the old one and
// renaming it over. These tests fail each system call of that sequence in
// turn (a seccomp filter in a child process makes the call return an error,
// as a full disk or a lost share would), and kill a saving process at
// random moments: the old list is always whole, records beyond the
// sixteenth included, and a failure leaves no temporary file behind.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "records/directory_list.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using record_writer::read_bytes;

#if defined(__x86_64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kAuditArch = 0;  // no filter: the tests skip
#endif

// A test of one argument of a system call: only calls that pass it fail.
struct ArgumentTest {
  unsigned index;
  std::uint32_t value;
  bool any_bit = false;  // true: (argument & value) != 0; false: argument == value
};

// One step of the save, as the system calls that carry it out.
struct FailingStep {
  const char* step;
  const char* reported;  // what the save's message says went wrong
  std::vector<long> syscalls;
  int error;
  std::optional<ArgumentTest> only_when;  // else every call fails
};

// `list_size`: the bytes the save writes; the sanitizers' runtimes write too,
// to pipes of their own, and must not fail.
std::vector<FailingStep> failing_steps(std::uint32_t list_size) {
  return {
      {"reading the old list", "cannot read", {SYS_pread64}, EIO, {}},
      {"creating the new file", "cannot write in", {SYS_openat}, ENOSPC, ArgumentTest{2, O_CREAT, true}},
      {"writing it", "No space left", {SYS_write}, ENOSPC, ArgumentTest{2, list_size}},
      {"setting its permissions", "Operation not permitted", {SYS_fchmod}, EPERM, {}},
      {"syncing it", "Input/output error", {SYS_fsync}, EIO, {}},
      {"closing it", "Input/output error", {SYS_close}, EIO, {}},
#ifdef SYS_rename
      {"renaming it over the old list", "cannot replace", {SYS_rename, SYS_renameat, SYS_renameat2}, EXDEV, {}},
#else
      {"renaming it over the old list", "cannot replace", {SYS_renameat, SYS_renameat2}, EXDEV, {}},
#endif
  };
}

// From now on, every call of the step's system calls in this process fails
// with its error. False when the kernel does not allow the filter.
bool make_step_fail(const FailingStep& failing) {
  if (kAuditArch == 0) return false;
  std::vector<sock_filter> program{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  const auto fail = static_cast<std::uint32_t>(SECCOMP_RET_ERRNO | (failing.error & SECCOMP_RET_DATA));
  const std::optional<ArgumentTest>& test = failing.only_when;
  for (long nr : failing.syscalls) {
    // Not this call: on to the next call's test, past the argument test if any.
    const auto skip = static_cast<std::uint8_t>(test ? 4 : 1);
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(nr), 0, skip));
    if (test) {
      program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                 static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * test->index)));
      program.push_back(BPF_JUMP(BPF_JMP | (test->any_bit ? BPF_JSET : BPF_JEQ) | BPF_K, test->value, 0, 1));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, fail));
    if (test) program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  sock_fprog fprog{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &fprog) == 0;
}

// Apart from 1, which the sanitizers exit with.
enum ChildExit { kSaveFailed = 10, kSaveSucceeded = 11, kNoFilter = 12 };

class DirectoryListAtomicSaveTest : public ::testing::Test {
 protected:
  DirectoryListAtomicSaveTest() {
    // An old list of sixteen records, a seventeenth and part of an eighteenth.
    for (std::int32_t i = 1; i <= 18; ++i) {
      const auto record = record_writer::encode_directory_record(i, "C:\\OLD" + std::to_string(i));
      old_.insert(old_.end(), record.begin(), record.end() - (i == 18 ? 10 : 0));
    }
    record_writer::write_bytes(list_file(), old_);
    boxes_.fill("C:\\NEW");
  }

  std::filesystem::path list_file() const { return dir_.path() / kDirectoryListFileName; }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // The bytes a successful save of `boxes` over the old list leaves.
  std::vector<std::uint8_t> saved(const DirectoryBoxes& boxes) const {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      std::string text = boxes[i];
      text.resize(25, ' ');
      const auto record = record_writer::encode_directory_record(static_cast<std::int32_t>(i + 1), text);
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    bytes.insert(bytes.end(), old_.begin() + 16 * 29, old_.end());
    return bytes;
  }

  test_support::TempDir dir_;
  std::vector<std::uint8_t> old_;
  DirectoryBoxes boxes_;
};

TEST_F(DirectoryListAtomicSaveTest, AFailureAtAnyStepLeavesTheOldListWholeAndNoTemporaryFile) {
  // The child's message comes back through shared memory: its write() may be the failing call.
  constexpr std::size_t kMessageSize = 4096;
  void* shared = ::mmap(nullptr, kMessageSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  char* message = static_cast<char*>(shared);

  for (const FailingStep& failing : failing_steps(static_cast<std::uint32_t>(saved(boxes_).size()))) {
    SCOPED_TRACE(failing.step);
    message[0] = '\0';
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!make_step_fail(failing)) ::_exit(kNoFilter);
      const Status status = save_directory_list(list_file(), boxes_);
      std::snprintf(message, kMessageSize, "%s", status.message().c_str());
      ::_exit(status.ok() ? kSaveSucceeded : kSaveFailed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoFilter) GTEST_SKIP() << "seccomp filters are not allowed here";
    EXPECT_EQ(WEXITSTATUS(status), kSaveFailed) << "the save did not report the failure";
    EXPECT_NE(std::string(message).find(failing.reported), std::string::npos) << message;
    EXPECT_NE(std::string(message).find("not saved"), std::string::npos) << message;
    EXPECT_EQ(read_bytes(list_file()), old_);
    EXPECT_EQ(entries(), std::vector<std::string>{kDirectoryListFileName});
  }

  // And with nothing failing, the same save replaces the sixteen and keeps the rest.
  ASSERT_TRUE(save_directory_list(list_file(), boxes_).ok());
  EXPECT_EQ(read_bytes(list_file()), saved(boxes_));
  EXPECT_EQ(entries(), std::vector<std::string>{kDirectoryListFileName});
  ::munmap(shared, kMessageSize);
}

TEST_F(DirectoryListAtomicSaveTest, AProcessKilledWhileSavingLeavesOneWholeList) {
  DirectoryBoxes other;
  other.fill("C:\\OTHER");
  // What the file may hold after any kill: the list before the first save,
  // or the result of one complete save of either list.
  const std::vector<std::vector<std::uint8_t>> whole{old_, saved(boxes_), saved(other)};

  std::mt19937 random(20260512);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  for (int round = 0; round < 60; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) (void)save_directory_list(list_file(), i % 2 == 0 ? boxes_ : other);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::vector<std::uint8_t> now = read_bytes(list_file());
    ASSERT_TRUE(now == whole[0] || now == whole[1] || now == whole[2])
        << "round " << round << ": a list of " << now.size() << " bytes that no save wrote";
  }
  // A kill between creating and renaming the new file can leave it beside the
  // list, hidden; the list itself is never that file.
  for (const std::string& name : entries()) {
    if (name != kDirectoryListFileName) {
      EXPECT_EQ(name.rfind(".dirfiles.ybx.", 0), 0u) << name;
    }
  }
}

}  // namespace
}  // namespace closeout
