#pragma once

namespace ringroad {

void RegisterFrontendClasses();

}  // namespace ringroad
