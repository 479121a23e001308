#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/analytics/ProgressionEvent.h"

namespace ringroad {

// The game's analytics service: progression events appended as JSON lines to analytics.jsonl in
// the data folder. Events sent before Initialize() are held in order and written when it runs;
// without an open folder they are kept in memory only, so components can be tested without a
// file. A failed write costs the event its line, never the game its run.
class Analytics {
 public:
  static constexpr std::size_t kMaxNameBytes = 200;
  // Events of this run kept for the console to check; older ones leave memory, not the file.
  static constexpr std::size_t kKeptEvents = 10'000;

  // Writes go to analytics.jsonl in dataFolder from now on.
  static void Open(const std::filesystem::path& dataFolder);
  // Forgets the folder, the events and the initialisation, as at start-up.
  static void Close();

  // Only the first call counts.
  static void Initialize();
  static bool initialized();

  // Names longer than kMaxNameBytes are cut.
  static void SendProgression(ProgressionStatus status, std::string_view name);

  // Events sent since start-up or Close(), including the ones still held.
  static std::size_t eventCount();
  // The kept events that came after the first `sentBefore` of them, oldest first.
  static std::vector<ProgressionEvent> EventsSince(std::size_t sentBefore);
};

}  // namespace ringroad
