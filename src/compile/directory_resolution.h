#pragma once
// Directory texts as the run uses them: trimmed, upper case, a "\" appended,
// resolved against the run's own current directory.

#include <string>

#include "compile/compile_environment.h"
#include "records/data_path.h"
#include "records/status.h"

namespace closeout {

// Resolves a directory text (trimmed, upper case, Windows-1252) against
// `current`. A blank text names the root of the current drive.
Status resolve_directory_text(const CompileEnvironment& env, const std::string& text,
                              const CurrentDirectory& current, CurrentDirectory* out);

// Resolves the default directory's text (as directory_text gives it) against
// the environment's start; on failure the Status message names the
// directory for the user.
Status resolve_default_directory(const std::string& text, const CompileEnvironment& env, CurrentDirectory* out);

}  // namespace closeout
