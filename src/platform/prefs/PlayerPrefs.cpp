/*
 * Forwards static calls to the one current PrefsStore, which Open and Close replace.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <memory>

#include "platform/prefs/PrefsStore.h"

namespace ringroad {
namespace {

std::unique_ptr<PrefsStore>& Current() {
  // Created on first use, so calls made before Open find an in-memory store rather than a null
  // pointer.
  static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
  return store;
}

}  // namespace

PlayerPrefs::Transaction::Transaction() {
  // The constructor and destructor each look up the current store, so a Transaction must not span
  // Open or Close, or its group would begin on one store and end on another.
  Current()->BeginGroup();
}
PlayerPrefs::Transaction::~Transaction() {
  Current()->EndGroup();
}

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

void PlayerPrefs::Retry() {
  Current()->Retry();
}
bool PlayerPrefs::WaitUntilDurable() {
  return Current()->WaitUntilDurable();
}
std::string PlayerPrefs::SaveProblem() {
  return Current()->problem();
}
std::size_t PlayerPrefs::UnsavedCount() {
  return Current()->unsavedCount();
}

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  // Built before the swap, so a throwing constructor leaves the current store in place.
  auto opened = std::make_unique<PrefsStore>(dataDir);
  Current() = std::move(opened);
}

void PlayerPrefs::Close() {
  Current() = std::make_unique<PrefsStore>();
}

}  // namespace ringroad
