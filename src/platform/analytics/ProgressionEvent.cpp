/*
 * Turns progression events into JSON lines, and converts between statuses and their names through
 * one shared table.
 */
#include "platform/analytics/ProgressionEvent.h"

#include <nlohmann/json.hpp>

namespace ringroad {

std::string_view ProgressionStatusName(ProgressionStatus status) {
  // The enum value is the index, so the names must stay in the order of the enumerators.
  return EnumNames<ProgressionStatus>::kNames[static_cast<std::size_t>(status)];
}

std::optional<ProgressionStatus> ProgressionStatusNamed(std::string_view name) {
  const auto& names = EnumNames<ProgressionStatus>::kNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<ProgressionStatus>(i);
  }
  return std::nullopt;
}

std::string BoundedEventName(std::string_view name, std::size_t maxBytes) {
  if (name.size() <= maxBytes) return std::string(name);
  // The name is longer than maxBytes, so name[end] is within it. Cutting "aé", three bytes, to 2
  // starts on the second byte of "é", steps back to 1 and leaves "a".
  std::size_t end = maxBytes;
  // Continuation bytes look like 10xxxxxx; stepping back over them lands on a character's start.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end));
}

std::string ProgressionLine(const ProgressionEvent& event) {
  // The dump brings its own quotes and escapes, so the name is joined below without any; a newline
  // in it cannot break the line.
  const std::string name =
      nlohmann::json(event.name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return "{\"time\": " + std::to_string(event.time) + ", \"status\": \"" +
         std::string(ProgressionStatusName(event.status)) + "\", \"name\": " + name + "}";
}

}  // namespace ringroad
