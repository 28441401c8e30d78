#pragma once
// The further directories saved in the default directory's directory list
// (dirfiles.ybx): written before each compile from the criteria window, read
// when the window opens.

#include <string>

#include "compile/compile_environment.h"
#include "compile/criteria.h"
#include "records/directory_list.h"
#include "records/status.h"

namespace closeout {

// Saves the further directories of the criteria into the directory list of
// their default directory, resolved as the run resolves it.
Status save_further_directories(const Criteria& criteria, const CompileEnvironment& env);

// Reads the saved further directories (UTF-8, as saved: padded to 25) from
// the directory list of the default directory `default_directory` (as
// entered). A missing list is an error for the caller to pass over or tell.
Status load_further_directories(const std::string& default_directory, const CompileEnvironment& env,
                                DirectoryBoxes* out);

}  // namespace closeout
