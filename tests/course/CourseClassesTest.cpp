/*
 * Checks that the course's components can be found in the class registry by name, along with the
 * fields and methods listed for them. Each case registers the classes, looks one up and then asks
 * it for its members. The names are compared as text, so their odd spelling and capitals are part
 * of what is checked.
 */
#include "course/CourseClasses.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct ClassCase {
  const char* name;
  std::vector<const char*> fields;
  // Members missing from these lists go unnoticed, and a class with two empty lists is checked for
  // its registration alone.
  std::vector<const char*> methods;
};

class CourseClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(CourseClass, IsRegisteredUnderItsOwnNameWithItsMembers) {
  // Runs again for each case, so registering the same classes repeatedly in one process has to
  // work.
  RegisterCourseClasses();
  const ClassInfo* info = ClassRegistry::Instance().Find(GetParam().name);
  // Must stop the test here, since the pointer is used below.
  ASSERT_NE(info, nullptr);
  for (const char* field : GetParam().fields) EXPECT_NE(info->FindField(field), nullptr) << field;
  for (const char* method : GetParam().methods) {
    EXPECT_NE(info->FindMethod(method), nullptr) << method;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, CourseClass,
    ::testing::Values(ClassCase{"DetachableObject",
                                {"joint", "minimumCollisionForce", "breakpower", "angularXMotion",
                                 "angularYMotion", "angularZMotion"},
                                {}},
                      ClassCase{"camerroate", {"Player"}, {}},
                      ClassCase{"Rotator", {"curve", "speed", "time"}, {}},
                      ClassCase{"smootheffect", {"radius", "power"}, {"wait", "ok", "ok1"}},
                      ClassCase{"handdisable", {"time"}, {"Delay"}},
                      ClassCase{"objectdestory", {"DestoryTime"}, {}},
                      ClassCase{"objfalse", {}, {}}, ClassCase{"walls", {"wallbarrier"}, {}},
                      ClassCase{"controlswitch", {"changeimage", "i"}, {"Switch"}},
                      ClassCase{"LightAnimation",
                                {"lightIntenseCurve", "m_DefaultIntensity", "disableOnAnimEnd",
                                 "m_LoopAnimation", "lightIntenseAnimTime"},
                                {}},
                      ClassCase{
                          "TorkButtons",
                          {"raceButton", "brakeButton", "leftButton", "rightButton", "nitroButton"},
                          {}},
                      ClassCase{"PlayerCar", {"isplayercar"}, {}}),
    CaseName());

}  // namespace
}  // namespace ringroad
