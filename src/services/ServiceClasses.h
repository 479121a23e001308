#pragma once

namespace ringroad {

void RegisterServiceClasses();

}  // namespace ringroad
