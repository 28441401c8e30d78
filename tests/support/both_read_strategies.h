#pragma once
// A suite parameterised by the read strategy, run once with each: the
// indexed reader and the record-by-record one must give the same results.
// Header only: the support library itself has no GoogleTest.

#include <string>

#include <gtest/gtest.h>

#include "reading/read_strategy.h"

namespace closeout::test_support {

inline std::string read_strategy_name(const ::testing::TestParamInfo<ReadStrategy>& info) {
  return info.param == ReadStrategy::indexed ? "Indexed" : "RecordByRecord";
}

}  // namespace closeout::test_support

// Instantiates `suite` (a ::testing::TestWithParam<ReadStrategy>) for both.
#define INSTANTIATE_FOR_BOTH_READ_STRATEGIES(suite)                                                  \
  INSTANTIATE_TEST_SUITE_P(BothReadStrategies, suite,                                                 \
                           ::testing::Values(::closeout::ReadStrategy::indexed,                       \
                                             ::closeout::ReadStrategy::record_by_record),             \
                           ::closeout::test_support::read_strategy_name)
