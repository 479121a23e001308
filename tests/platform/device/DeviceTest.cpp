#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"

namespace ringroad {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Device::Reset();
    Application::SetUrlOpener({});
    Application::marketWebPage.clear();
  }
};

TEST_F(DeviceTest, OverridesStandInForTheMachineUntilReset) {
  // The machine's own figure is read before the override, so that the value after Reset can be
  // compared with it on whatever machine runs the test.
  const int machineMemory = Device::systemMemorySize();
  EXPECT_GT(machineMemory, 0);
  Device::OverrideMemory(512);
  Device::OverrideReachable(false);
  EXPECT_EQ(Device::systemMemorySize(), 512);
  EXPECT_FALSE(Device::IsNetworkReachable());
  Device::OverrideReachable(true);
  EXPECT_TRUE(Device::IsNetworkReachable());
  Device::Reset();
  EXPECT_EQ(Device::systemMemorySize(), machineMemory);
}

TEST_F(DeviceTest, OpenUrlHandsOnlyAllowedLinksToTheOpener) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& link) {
    opened.push_back(link);
    return true;
  });
  EXPECT_FALSE(Application::OpenURL("market://details?id=com.ringroad.game"))
      << "no web page for store links is known yet";
  Application::marketWebPage = "https://play.google.com/store/apps/details?id=";
  EXPECT_TRUE(Application::OpenURL("market://details?id=com.ringroad.game"));
  EXPECT_TRUE(Application::OpenURL("https://example.com"));
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Application::OpenURL("https://example.com/a b"));
  // Of the five links tried, two reach the opener: a refused link must not be handed on at all,
  // and the store link arrives already rewritten, with its id behind the web page.
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=com.ringroad.game",
                        "https://example.com"}));
}

TEST_F(DeviceTest, OpenUrlReportsAnOpenerThatFails) {
  Application::SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

}  // namespace
}  // namespace ringroad
