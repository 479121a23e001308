#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ValueTraits.h"

namespace ringroad {

enum class ProgressionStatus { Start, Complete, Fail };
RINGROAD_ENUM_NAMES(ProgressionStatus, "start", "complete", "fail")

std::string_view ProgressionStatusName(ProgressionStatus status);
std::optional<ProgressionStatus> ProgressionStatusNamed(std::string_view name);

// One progression event as the game sent it: a level started, completed or failed.
struct ProgressionEvent {
  std::int64_t time = 0;  // unix seconds
  ProgressionStatus status = ProgressionStatus::Start;
  std::string name;
};

// Cut to at most maxBytes without splitting a UTF-8 character.
std::string BoundedEventName(std::string_view name, std::size_t maxBytes);

// The event as one line of analytics.jsonl, without its newline; bytes that are not UTF-8 read
// as replacement characters so the line stays valid JSON.
std::string ProgressionLine(const ProgressionEvent& event);

}  // namespace ringroad
