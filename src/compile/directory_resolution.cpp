#include "compile/directory_resolution.h"

#include "records/text.h"

namespace closeout {

Status resolve_directory_text(const CompileEnvironment& env, const std::string& text,
                              const CurrentDirectory& current, CurrentDirectory* out) {
  // File names on disk are UTF-8; the trailing "\" makes a blank text the drive root.
  return resolve_directory(*env.fs, cp1252_to_utf8(text) + "\\", current, env.drives, out);
}

Status resolve_default_directory(const std::string& text, const CompileEnvironment& env, CurrentDirectory* out) {
  Status status = resolve_directory_text(env, text, env.start, out);
  if (status.ok()) return status;
  return Status::NotFound("The default data directory " + cp1252_to_utf8(text) + " could not be found (" +
                          status.message() + ").");
}

}  // namespace closeout
