#pragma once

namespace ringroad {

void RegisterCourseClasses();

}  // namespace ringroad
