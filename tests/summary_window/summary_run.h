#pragma once
// A real compile of the sample operation, to show in the summary window.

#include <filesystem>

#include "compile/compile_run.h"
#include "compile/criteria.h"
#include "support/data_directory_writer.h"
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

// Thirty years of lots in C:\DEREZEZ alone: 10 to 14 closed lots a year
// from 1994 to 2023, each year's lots with a head in of their own (100 in
// 1994, 101 in 1995 ...).
inline void write_thirty_years(const std::filesystem::path& drive_c) {
  closeout::test_support::DataDirectoryFiles files;
  for (int year = 1994; year <= 2023; ++year) {
    for (int i = 0; i < 10 + year % 5; ++i) {
      closeout::LotRecord lot =
          closeout::test_support::closed_lot("Y" + std::to_string(year) + "-" + std::to_string(i),
                                             "03/15/" + std::to_string(year));
      lot.head_in = 100 + year - 1994;
      lot.steer_count = static_cast<float>(lot.head_in);
      files.lots.push_back(lot);
    }
  }
  closeout::test_support::write_data_directory(drive_c / "DEREZEZ", files);
}

// A compile of the years from `start` to `end` with every breakdown and the lot list.
inline closeout::CompileResult compile_analysed(const std::filesystem::path& drive_c, const std::string& start,
                                                const std::string& end) {
  closeout::Criteria criteria;
  criteria.start_year = start;
  criteria.end_year = end;
  closeout::CompileEnvironment environment;
  environment.drives.set('C', drive_c);
  return closeout::run_compile(criteria, environment, closeout::AnalysisRequest::everything());
}
