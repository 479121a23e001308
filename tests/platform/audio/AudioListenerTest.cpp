/*
 * Checks that the master volume is held to the range 0 to 1 on both routes that set it, the typed
 * setter and the reflected static field, with NaN landing on 0.
 */
#include "platform/audio/AudioListener.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioClasses.h"
#include "platform/core/ClassRegistry.h"

namespace ringroad {
namespace {

TEST(AudioListener, MasterVolumeStaysBetweenSilentAndFull) {
  RegisterAudioClasses();
  const ClassInfo* listener = ClassRegistry::Instance().Find("AudioListener");
  ASSERT_NE(listener, nullptr);
  const FieldInfo* field = listener->FindField("volume");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->isStatic);

  const std::pair<float, float> cases[] = {
      {0.3f, 0.3f},  {0.0f, 0.0f}, {1.0f, 1.0f},
      {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const auto& [given, kept] : cases) {
    // Each try starts from 0.5, a value no case expects, so a setter that merely ignored NaN would
    // leave 0.5 and fail.
    AudioListener::SetVolume(0.5f);
    AudioListener::SetVolume(given);
    EXPECT_EQ(AudioListener::volume(), kept) << "set in code to " << given;

    AudioListener::SetVolume(0.5f);
    EXPECT_TRUE(field->set(nullptr, given));
    EXPECT_EQ(*field->get(nullptr).As<float>(), kept) << "set by name to " << given;
  }
  // The volume is static and outlives this test.
  AudioListener::SetVolume(1);
}

}  // namespace
}  // namespace ringroad
