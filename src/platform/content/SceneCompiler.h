#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/SceneTemplate.h"

namespace ringroad {

class ContentLibrary;

// Checks a scene file ({"name": ..., "objects": [...]}) or a prefab file (one object) against the
// class registry and turns it into a template. Throws ContentError at the first fault.
std::shared_ptr<SceneTemplate> CompileSceneFile(const nlohmann::json& document,
                                                const std::string& source, bool isPrefab,
                                                ContentLibrary& library);

}  // namespace ringroad
