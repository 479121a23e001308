#pragma once

namespace ringroad {

void RegisterAdsClasses();

}  // namespace ringroad
