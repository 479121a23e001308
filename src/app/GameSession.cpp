#include "app/GameSession.h"

#include <random>

#include "platform/audio/AudioClasses.h"
#include "platform/device/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace ringroad {

GameSession::GameSession(const CommandLine& options, const std::filesystem::path& dataFolder) {
  PlayerPrefs::Open(dataFolder);
  engine_ = std::make_unique<Engine>();
  engine_->AddSystem(&input_);
  Random::Seed(options.seed ? *options.seed : std::random_device{}());
  RegisterAudioClasses();
  RegisterGameClasses();
  RegisterGameScenes();
  // Scene loads are where the store's log is folded in, away from the frames of play.
  SceneManager::AddLoadedListener([](const Scene&) { PlayerPrefs::Checkpoint(); });
  SceneManager::LoadScene(0);
}

GameSession::~GameSession() {
  engine_.reset();
  PlayerPrefs::Checkpoint();
  PlayerPrefs::Close();
}

}  // namespace ringroad
