#include "app/GameSession.h"

#include <random>

#include "platform/analytics/Analytics.h"
#include "platform/device/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "progress/ProgressKeys.h"
#include "samples/OpponentSpawner.h"

namespace ringroad {

GameSession::GameSession(const CommandLine& options, const std::filesystem::path& dataFolder,
                         GameContent& content) {
  PlayerPrefs::Open(dataFolder);
  // The quality the player's store keeps holds from the first scene on.
  if (PlayerPrefs::HasKey(kQualityLevel)) {
    QualitySettings::SetQualityLevel(PlayerPrefs::GetInt(kQualityLevel));
  }
  Analytics::Open(dataFolder);
  engine_ = std::make_unique<Engine>();
  // Systems run in the order added: input first, then the UI's reading of it, then physics.
  engine_->AddSystem(&input_);
  events_ = std::make_unique<EventSystem>();
  engine_->AddSystem(events_.get());
  physics_ = std::make_unique<PhysicsWorld>();
  engine_->AddSystem(physics_.get());
  engine_->AddSystem(&animators_);
  Random::Seed(options.seed ? *options.seed : std::random_device{}());
  OpponentSpawner::count = options.opponents;
  content.AddScenesToBuild();
  // Scene loads are where the store's log is folded in, away from the frames of play.
  SceneManager::AddLoadedListener([](const Scene&) { PlayerPrefs::Checkpoint(); });
  if (options.level || options.mode) {
    StoreLevelChoice(options);
    SceneManager::LoadScene(kLevelScene);
  } else if (!options.firstScene.empty()) {
    SceneManager::LoadScene(options.firstScene);
  } else {
    SceneManager::LoadScene(kLoaderScene);
  }
}

void GameSession::StoreLevelChoice(const CommandLine& options) {
  // As the menu would have: its first run turns the sound on, the loader starts analytics.
  if (!PlayerPrefs::HasKey(kSound)) PlayerPrefs::SetInt(kSound, 1);
  PlayerPrefs::SetInt(kMode, options.mode.value_or(0));
  if (options.level) PlayerPrefs::SetInt(kLevelNo, *options.level);
  if (options.vehicle) PlayerPrefs::SetInt(kCurrentVehicle, *options.vehicle);
  Analytics::Initialize();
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
