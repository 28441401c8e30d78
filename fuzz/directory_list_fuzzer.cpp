// dirfiles.ybx as a fuzz input: the sixteen stored directory texts load, and
// each, as the window shows it and the run then reads it, resolves without
// leaving the drive it names ("..\..\.." stops at the drive's root).
#include "compile/compile_run.h"
#include "compile/parsed_criteria.h"
#include "compile/directory_resolution.h"
#include "fuzz/record_file_fuzzing.h"
#include "records/directory_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  test_support::MemoryFileSystem fs;
  fs.add_file("/fuzz/C/DEREZEZ/dirfiles.ybx", std::vector<std::uint8_t>(data, data + size));
  fs.add_directory("/fuzz/C/PEN2/Sub");
  fs.add_directory("/fuzz/C/Pen3");
  fs.add_file("/fuzz/C/NOTADIR", {});

  DirectoryBoxes boxes;
  fuzz::require(load_directory_list(fs, "/fuzz/C/DEREZEZ/dirfiles.ybx", &boxes).ok(), "the list loads");
  CompileEnvironment env;
  env.fs = &fs;
  env.drives = DriveMap();
  env.drives.set('C', "/fuzz/C");
  const CurrentDirectory start{"/fuzz/C/DEREZEZ", "/fuzz/C", 'C'};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    fuzz::require(boxes[i].empty() || (i < size / kDirectoryListRecordLength && boxes[i].size() == 25),
                  "a stored box is 25 characters, a box the file lacks is empty");
    fuzz::check_record_text(boxes[i]);
    const std::string text = directory_text(cp1252_to_utf8(boxes[i]));
    CurrentDirectory resolved;
    if (!resolve_directory_text(env, text, start, &resolved).ok()) continue;
    fuzz::require(fs.kind(resolved.path) == EntryKind::directory, "a resolved directory exists");
    if (text.empty() || text.front() != '/') {
      const std::string path = resolved.path.generic_string();
      fuzz::require(path.rfind("/fuzz/C", 0) == 0, "a directory text stays on its drive");
    }
  }
  return 0;
}
