/*
 * Saves and loads the further-directory boxes in the directory list file of the resolved default
 * directory. It converts UTF-8 to Windows-1252 on save and back on load.
 */
#include "compile/saved_directories.h"

#include "compile/directory_resolution.h"
#include "compile/parsed_criteria.h"
#include "records/text.h"

namespace closeout {

Status save_further_directories(const Criteria& criteria, const CompileEnvironment& env) {
  CurrentDirectory directory;
  Status status = resolve_default_directory(directory_text(criteria.default_directory), env, &directory);
  if (!status.ok()) return status;
  DirectoryBoxes boxes;
  // Only as many boxes as both sides hold are copied; extra criteria entries are dropped.
  for (std::size_t i = 0; i < boxes.size() && i < criteria.further_directories.size(); ++i) {
    boxes[i] = utf8_to_cp1252(criteria.further_directories[i]);
  }
  return save_directory_list(find_data_file(*env.fs, directory.path, kDirectoryListFileName), boxes);
}

Status load_further_directories(const std::string& default_directory, const CompileEnvironment& env,
                                DirectoryBoxes* out) {
  CurrentDirectory directory;
  Status status = resolve_default_directory(directory_text(default_directory), env, &directory);
  DirectoryBoxes stored;
  if (status.ok()) {
    status = load_directory_list(*env.fs, find_data_file(*env.fs, directory.path, kDirectoryListFileName), &stored);
  }
  if (!status.ok()) return status;
  // *out is written only after a successful load, so on failure the caller's boxes stay untouched.
  for (std::size_t i = 0; i < stored.size(); ++i) (*out)[i] = cp1252_to_utf8(stored[i]);
  return status;
}

}  // namespace closeout
