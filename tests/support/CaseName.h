#pragma once

#include <gtest/gtest.h>

#include <string>

namespace ringroad {

// Names each case of a parameterised test after its row's `name`, so test lists read as words.
struct CaseName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace ringroad
