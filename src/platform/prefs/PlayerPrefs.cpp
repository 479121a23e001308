#include "platform/prefs/PlayerPrefs.h"

#include <memory>

#include "platform/prefs/PrefsStore.h"

namespace ringroad {
namespace {

std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
  return store;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Current()->GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Current()->SetInt(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return Current()->HasKey(key);
}
void PlayerPrefs::Save() {
  Current()->Save();
}
void PlayerPrefs::Checkpoint() {
  Current()->Checkpoint();
}

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  auto opened = std::make_unique<PrefsStore>(dataDir);
  Current() = std::move(opened);
}

void PlayerPrefs::Close() {
  Current() = std::make_unique<PrefsStore>();
}

}  // namespace ringroad
