#include "app/GameSession.h"

#include <random>

#include "platform/analytics/Analytics.h"
#include "platform/device/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "samples/OpponentSpawner.h"

namespace ringroad {

GameSession::GameSession(const CommandLine& options, const std::filesystem::path& dataFolder,
                         GameContent& content) {
  PlayerPrefs::Open(dataFolder);
  Analytics::Open(dataFolder);
  engine_ = std::make_unique<Engine>();
  // Systems run in the order added: input first, then the UI's reading of it, then physics.
  engine_->AddSystem(&input_);
  events_ = std::make_unique<EventSystem>();
  engine_->AddSystem(events_.get());
  physics_ = std::make_unique<PhysicsWorld>();
  engine_->AddSystem(physics_.get());
  Random::Seed(options.seed ? *options.seed : std::random_device{}());
  OpponentSpawner::count = options.opponents;
  content.AddScenesToBuild();
  // Scene loads are where the store's log is folded in, away from the frames of play.
  SceneManager::AddLoadedListener([](const Scene&) { PlayerPrefs::Checkpoint(); });
  // Until the game's own scenes arrive, a window opens on the showcase and scripts on the demo.
  const std::string defaultScene = options.headless ? "Demo" : "Showcase";
  SceneManager::LoadScene(options.firstScene.empty() ? defaultScene : options.firstScene);
}

GameSession::~GameSession() {
  engine_.reset();
  physics_.reset();
  events_.reset();
  PlayerPrefs::Checkpoint();
  PlayerPrefs::Close();
  Analytics::Close();
}

}  // namespace ringroad
