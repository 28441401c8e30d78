#pragma once
// The environment of a test's compile run: drive C: is a folder of the
// test's own and the run starts there.

#include <filesystem>

#include "compile/compile_environment.h"

namespace closeout::test_support {

inline CompileEnvironment drive_environment(const std::filesystem::path& drive_c,
                                            ReadStrategy strategy = ReadStrategy::indexed,
                                            const FileSystem* fs = &real_file_system()) {
  CompileEnvironment env;
  env.fs = fs;
  env.read_strategy = strategy;
  env.drives = DriveMap();
  env.drives.set('C', drive_c);
  env.start = CurrentDirectory{drive_c, drive_c, 'C'};
  return env;
}

}  // namespace closeout::test_support
