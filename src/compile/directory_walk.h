#pragma once
// The directories of a run in visiting order: the default one, then the
// further boxes from the last to the first (blank ones left out), each
// relative text found from the directory visited before it.

#include <filesystem>
#include <functional>
#include <vector>

#include "compile/compile_environment.h"
#include "compile/criteria.h"
#include "compile/directory_visit.h"
#include "compile/parsed_criteria.h"
#include "records/data_path.h"

namespace closeout {

// Resolves each directory and calls read(&visit) for each that was found and
// not listed before; the visits of those not found or listed twice say why.
std::vector<DirectoryVisit> walk_directories(const ParsedCriteria& criteria, const CompileEnvironment& env,
                                             const CurrentDirectory& default_directory,
                                             const std::function<void(DirectoryVisit*)>& read);

// The folders a run with these criteria would read, found as the run finds
// them but without reading any data file (none when the default directory
// cannot be found).
std::vector<std::filesystem::path> directories_to_read(const Criteria& criteria, const CompileEnvironment& env);

}  // namespace closeout
