#include "app/GameSession.h"

#include <random>

#include "app/ConsoleWords.h"
#include "app/SaveNotice.h"
#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/video_network/VideoNetwork.h"
#include "progress/ProgressKeys.h"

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
  StartAdNetworks(options, content.ads());
  engine_->AddSystem(&ads_);
  physics_ = std::make_unique<PhysicsWorld>();
  engine_->AddSystem(physics_.get());
  engine_->AddSystem(&animators_);
  if (options.offline) Device::OverrideReachable(false);
  Random::Seed(options.seed ? *options.seed : std::random_device{}());
  content.AddScenesToBuild();
  SaveNotice::Create();
  // Scene loads are where the store's log is folded in, away from the frames of play.
  SceneManager::AddLoadedListener([](const Scene&) { PlayerPrefs::Checkpoint(); });
  if (options.level || options.mode) {
    StoreLevelChoice(options);
    // The loader still comes first, for the services every later scene relies on.
    SceneManager::LoadScene(kLoaderScene);
    SceneManager::AddLoadedListener([pending = std::make_shared<bool>(true)](const Scene& scene) {
      if (*pending && scene.buildIndex == kLoaderScene) {
        *pending = false;
        SceneManager::LoadScene(kLevelScene);
      }
    });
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

void GameSession::StartAdNetworks(const CommandLine& options, const AdsConfig& config) {
  AdNetworkSettings settings = config.network;
  // The command line was checked when it was read.
  for (const std::string& command : options.adsCommands) {
    ApplyAdCommand(settings, console::SplitWords(command));
  }
  SimulatedAdNetwork::Reset(settings);
  VideoNetwork::Reset();
  VideoNetwork::DeclarePlacement(config.secondInterstitial, false);
  VideoNetwork::DeclarePlacement(config.secondRewarded, true);
}

void GameSession::Frame(float realSeconds) {
  const bool away = FullScreenAdScreen::showing();
  if (away != inBackground_) {
    // The ad's opening is heard before the game leaves; its closing once the game is back.
    if (away) SimulatedAdNetwork::Deliver();
    inBackground_ = away;
    if (backgroundListener_) backgroundListener_(away);
    engine_->SendApplicationPause(away);
  }
  if (away) {
    SimulatedAdNetwork::Advance(realSeconds);
    return;
  }
  engine_->Frame(realSeconds);
}

bool GameSession::End() {
  if (ended_) return true;
  ended_ = true;
  engine_.reset();
  physics_.reset();
  events_.reset();
  PlayerPrefs::Checkpoint();
  const bool saved = PlayerPrefs::WaitUntilDurable();
  if (!saved) {
    Log::Error("progress store: exiting with progress not saved (" + PlayerPrefs::SaveProblem() +
               "); " + std::to_string(PlayerPrefs::UnsavedCount()) +
               " changed values never reached the file");
  }
  PlayerPrefs::Close();
  Analytics::Close();
  return saved;
}

GameSession::~GameSession() {
  End();
}

}  // namespace ringroad
