// The window saves the further directory boxes before each run.
#include "compile/compile_run.h"
#include "compile/directory_resolution.h"
#include "records/directory_list.h"
#include "records/text.h"

namespace closeout {

// Converts each further directory box from UTF-8 to Windows-1252 and writes all of them to the
// directory list file in the resolved default directory. If that directory cannot be resolved,
// nothing is written and its Status is returned.
Status save_directory_list(const Criteria& criteria, const CompileEnvironment& env) {
  CurrentDirectory directory;
  Status status = resolve_default_directory(criteria, env, &directory);
  if (!status.ok()) return status;
  DirectoryBoxes boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = utf8_to_cp1252(criteria.further_directories[i]);
  return save_directory_list(find_data_file(*env.fs, directory.path, kDirectoryListFileName), boxes);
}

}  // namespace closeout
