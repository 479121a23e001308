/*
 * Turns screenshot requests into names, folders and answers and checks the results, without
 * opening a window. The cases call the static functions of Screenshots directly. The chosen folder
 * and the environment variable belong to the whole process, so the folder case puts both back
 * before it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/render/Screenshots.h"

namespace ringroad {
namespace {

TEST(ScreenshotNameTest, NamesBecomeBarePngFileNames) {
  const struct {
    const char* given;
    const char* file;
  } rows[] = {
      {"menu", "menu.png"},     {"level.png", "level.png"}, {"Level.PNG", "Level.PNG"},
      {"../../etc/x", "x.png"}, {"a/b.png", "b.png"},       {"/tmp/abs", "abs.png"},
      {"", "screenshot.png"},   {"..", "screenshot.png"},   {"dir/", "screenshot.png"},
      {"a\\..\\b", "b.png"},    {"x/..", "screenshot.png"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Screenshots::FileNameFor(row.given), row.file) << row.given;
}

TEST(ScreenshotNameTest, FolderFollowsTheDataFolderUnlessChosen) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // setenv may overwrite what getenv's pointer refers to, so the text is copied; later `old` is
  // tested only for null.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(Screenshots::folder(), "/data/home/ringroad/screenshots");
  Screenshots::SetFolder("/chosen");
  EXPECT_EQ(Screenshots::folder(), "/chosen");
  Screenshots::SetFolder({});
  EXPECT_EQ(Screenshots::folder(), "/data/home/ringroad/screenshots");
  old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(ScreenshotNameTest, ARunWithoutAWindowTakesNone) {
  EXPECT_THAT(Screenshots::Capture("x"), ::testing::HasSubstr("no window"));
}

}  // namespace
}  // namespace ringroad
