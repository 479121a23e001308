#pragma once

namespace ringroad {

void RegisterLevelClasses();

}  // namespace ringroad
