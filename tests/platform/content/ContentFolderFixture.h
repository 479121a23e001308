#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/render/RenderClasses.h"
#include "platform/ui/UiClasses.h"
#include "support/TempDir.h"

namespace ringroad {

// A content folder of its own with empty scenes/ and prefabs/, an engine and a library over it;
// a test writes its files, then compiles or loads them.
class ContentFolderFixture : public ::testing::Test {
 protected:
  ContentFolderFixture() : library(folder.path()) {
    RegisterUiClasses();
    RegisterRenderClasses();
    RegisterPhysicsClasses();
    std::filesystem::create_directories(folder.path() / "scenes");
    std::filesystem::create_directories(folder.path() / "prefabs");
    AddStandardDecoders(library);
  }

  void Write(const std::string& file, const std::string& text) {
    std::ofstream(folder.path() / file) << text;
  }

  // Compiles and loads scenes/NAME.json, then runs a frame so it is awake.
  void Load(const std::string& name) {
    SceneManager::LoadScene(SceneManager::AddToBuild(SceneFileRecipe(library.Scene(name))));
    engine.Frame(1.0f / 60);
  }

  std::string ErrorOf(const std::string& name) {
    try {
      library.Scene(name);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no error";
  }

  TempDir folder;
  Engine engine;
  ContentLibrary library;
};

}  // namespace ringroad
