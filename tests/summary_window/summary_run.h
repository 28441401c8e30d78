#pragma once
// A real compile of the sample operation, to show in the summary window.

#include <filesystem>

#include "compile/compile_run.h"
#include "compile/criteria.h"
#include "tools/sample_operation.h"

struct SummaryRun {
  closeout::Criteria criteria;
  closeout::CompileResult result;
};

// Every year of the sample operation written into drive_c.
inline SummaryRun compile_sample(const std::filesystem::path& drive_c) {
  closeout::sample::write_sample_operation(drive_c);
  SummaryRun run;
  run.criteria.start_year = "2014";
  run.criteria.end_year = "2023";
  closeout::CompileEnvironment environment;
  environment.drives.set('C', drive_c);
  run.result = closeout::run_compile(run.criteria, environment);
  return run;
}

// The run with more lines at the end of its report: a directory not read
// for each, "Not read: <marker> <n> (not found)".
inline closeout::CompileResult with_extra_lines(closeout::CompileResult result, const std::string& marker,
                                                int count) {
  for (int i = 1; i <= count; ++i) {
    closeout::DirectoryVisit visit;
    visit.text = marker + " " + std::to_string(i);
    result.directories.push_back(visit);
  }
  return result;
}
