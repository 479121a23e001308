#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Value.h"

namespace ringroad {

// A script's word read as a value of the given type: whole numbers, decimals, true/false (or 1/0)
// and text as it stands. Nothing when the word does not fit the type.
std::optional<Value> ParseValue(ValueType type, std::string_view text);

// Scripts compare decimals within 1e-4 and objects by name ("none" for no object).
bool ValueMatches(const Value& actual, const Value& expected);

}  // namespace ringroad
