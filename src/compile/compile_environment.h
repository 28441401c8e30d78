#pragma once
// Where a compile run reads from: the file system, what the drive letters
// stand for, the directory that relative texts start from, and how files
// are read.

#include "reading/read_strategy.h"
#include "records/data_path.h"
#include "records/file_system.h"

namespace closeout {

struct CompileEnvironment {
  const FileSystem* fs = &real_file_system();
  DriveMap drives = DriveMap::with_home_as_c();
  CurrentDirectory start = process_current_directory();
  ReadStrategy read_strategy = ReadStrategy::indexed;
};

}  // namespace closeout
