#pragma once
// Writes a small Yardkeep data directory for a test: only the files whose
// record lists are not empty, so a test can leave any file missing.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/facility_record.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/operator_record.h"
#include "records/ration_record.h"
#include "records/treatment_record.h"

namespace closeout::test_support {

struct DataDirectoryFiles {
  std::vector<LotRecord> lots;
  std::vector<FacilityRecord> facilities;
  std::vector<RationRecord> rations;
  std::vector<FeedRecord> feeds;
  std::vector<TreatmentRecord> vet;
  std::vector<TreatmentRecord> medicine;
  std::vector<MarketRecord> market;
  std::optional<OperatorRecord> operator_record;
};

void write_data_directory(const std::filesystem::path& directory, const DataDirectoryFiles& files);

// A closed lot (closing figures 0) started on `start_date` ("MM/DD/YYYY"):
// 100 head of steers, every other figure 0.
LotRecord closed_lot(const std::string& name, const std::string& start_date = "03/15/2004");

// A sale of `head` head (all in sale head count 1) at `weight` lb a head.
MarketRecord sale(const std::string& lot_name, float head, float weight);

// A feed issue as the record product writes it: the amounts negative, as text.
FeedRecord feed_issue(const std::string& feed, const std::string& lot_name, const std::string& amount,
                      const std::string& cost);

TreatmentRecord treatment(const std::string& lot_name, double dollars);

}  // namespace closeout::test_support
