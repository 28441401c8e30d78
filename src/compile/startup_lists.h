#pragma once
// What the criteria window shows when it opens, read from the default data
// directory: the further directories saved by the last compile, the
// operation's feeds for "Ref. Feed:" and the years its lots cover.
// Read-only; nothing is created.

#include <string>
#include <vector>

#include "compile/compile_environment.h"
#include "compile/criteria.h"
#include "records/directory_list.h"

namespace closeout {

struct StartupLists {
  DirectoryBoxes directories;                // UTF-8, as saved (padded to 25)
  std::vector<std::string> reference_feeds;  // UTF-8 feed names, last record first, then ""
  // The first and last four-digit start years of the directory's lots, or
  // empty texts when it has none.
  std::string first_year;
  std::string last_year;
};

// Reads from the default directory of the criteria (Text2(16)), resolved as
// the compile run resolves it. A directory or file that is missing or cannot
// be read leaves its part empty (the feed list then holds only "").
StartupLists read_startup_lists(const CompileEnvironment& env, const Criteria& criteria);

}  // namespace closeout
