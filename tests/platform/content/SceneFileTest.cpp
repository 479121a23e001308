/*
 * Writes scene and prefab files as JSON into a temporary folder, compiles them through
 * ContentLibrary and checks either the live objects or the error text. Good files go on through
 * SceneFileRecipe and SceneManager, and one engine frame wakes their objects. Bad files must
 * already fail in library.Scene, with a message that names the file and the spot. A small
 * component, Wiring, has a field for each kind of value under test, and it must be registered
 * before a file that names it is compiled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFolderFixture.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

// Wired up by the files below; notes in Awake what its fields held by then.
class Wiring : public Component {
  RINGROAD_CLASS(Wiring)

 public:
  // The names given here are the ones the files use: a component key is looked up among the
  // fields, and an onClick operation among the methods. A key without a field is an error, as the
  // UnknownField case shows.
  static void Reflect(ClassBuilder<Wiring>& reg) {
    reg.Field("label", &Wiring::label);
    reg.Field("target", &Wiring::target);
    reg.Field("targets", &Wiring::targets);
    reg.Field("count", &Wiring::count);
    reg.Field("offset", &Wiring::offset);
    reg.Field("fill", &Wiring::fill);
    reg.Field("spawn", &Wiring::spawn);
    reg.Method("Add", &Wiring::Add);
  }
  // A label that is not bound yet leaves "(none)", so a late binding can be told apart from the
  // right text.
  void Awake() override { labelAtAwake = label ? label->text : "(none)"; }
  void Add(int amount) { count += amount; }

  Ref<Text> label;
  Ref<GameObject> target;
  // A null in the file keeps its place in the list as an empty reference, so indices match the
  // file.
  std::vector<Ref<GameObject>> targets;
  int count = 0;
  Vector3 offset{0.0f};
  FillMethod fill = FillMethod::None;
  Prefab spawn;
  // Not reflected, so a file cannot set it and its value can only come from Awake.
  std::string labelAtAwake;
};

class SceneFileTest : public ContentFolderFixture {
 protected:
  // The base constructor has already registered the UI, render and physics classes; this adds the
  // one class that exists only in this test.
  SceneFileTest() { ClassRegistry::Instance().Ensure<Wiring>(); }
};

TEST_F(SceneFileTest, PathsResolveForwardAndEveryFieldIsSetBeforeAwake) {
  // Brain comes before Canvas on purpose: its paths name objects that the file has not described
  // yet. Hud is inactive, which must not keep paths from reaching it or the Timer below it.
  Write("scenes/wired.json", R"({"name": "Wired", "objects": [
    {"name": "Brain", "components": [{"class": "Wiring", "label": "Canvas/Hud/Timer",
       "target": "Canvas", "targets": ["Canvas/Hud", null, "Brain"], "count": 3,
       "offset": [1, 2, 3], "fill": "Radial360"}]},
    {"name": "Canvas", "children": [{"name": "Hud", "active": false, "children": [
       {"name": "Timer", "rect": {"anchor": [0, 1], "position": [10, -20], "size": [200, 40]},
        "components": [{"class": "Text", "text": "1:30", "fontSize": 30}]}]}]}
  ]})");
  Load("wired");
  auto* wiring = FindObjectOfType<Wiring>();
  ASSERT_NE(wiring, nullptr);
  // The text belongs to an object further down the file, so by the time Brain woke the label had
  // to be bound and the Text component had to have its own fields set.
  EXPECT_EQ(wiring->labelAtAwake, "1:30") << "fields were set before Awake";
  EXPECT_EQ(wiring->target->name(), "Canvas");
  ASSERT_EQ(wiring->targets.size(), 3u);
  // A path in a GameObject field yields the object itself, while the same kind of path in the
  // label field yields the Text component on the object.
  EXPECT_EQ(wiring->targets[0]->name(), "Hud");
  EXPECT_FALSE(wiring->targets[1]);
  EXPECT_EQ(wiring->count, 3);
  EXPECT_EQ(wiring->offset, Vector3(1, 2, 3));
  EXPECT_EQ(wiring->fill, FillMethod::Radial360);
  EXPECT_FALSE(wiring->targets[0]->activeSelf());
  auto* rect = wiring->label->GetComponent<RectTransform>();
  // The single anchor in the file is a shorthand, read here through anchorMin, and size ends up in
  // sizeDelta.
  EXPECT_EQ(rect->anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(rect->sizeDelta, glm::vec2(200, 40));
}

TEST_F(SceneFileTest, APlacedPrefabTakesOverridesAndBindingsIntoTheScene) {
  // The target path starts with the prefab's own root name, Coin, although the scene below places
  // the prefab under the name Big.
  Write("prefabs/coin.json", R"({"name": "Coin", "tag": "Ring1", "components": [
    {"class": "MeshRenderer", "mesh": {"cylinder": [0.5, 0.1]}, "material": [1, 0.8, 0]},
    {"class": "Wiring", "target": "Coin/Shine", "count": 25}],
    "children": [{"name": "Shine"}]})");
  // This first version is wrong in one place: it overrides a Wiring on Shine, a child with no
  // components. Even an empty set of overrides must be refused there.
  Write("scenes/coins.json", R"({"name": "Coins", "objects": [
    {"prefab": "coin", "name": "Big", "position": [0, 1, 5],
     "overrides": {"Wiring": {"count": 100}, "Shine/Wiring": {}}},
    {"name": "Spawner", "components": [{"class": "Wiring", "spawn": "coin"}]},
    {"name": "Pay", "components": [{"class": "Button",
       "onClick": [{"target": "Big", "operation": "Add", "args": [5]}]}]}
  ]})");
  EXPECT_NE(ErrorOf("coins"), "no error") << "Shine has no Wiring to override";
  Write("scenes/coins.json", R"({"name": "Coins", "objects": [
    {"prefab": "coin", "name": "Big", "position": [0, 1, 5], "overrides": {"Wiring": {"count": 100}}},
    {"name": "Spawner", "components": [{"class": "Wiring", "spawn": "coin"}]},
    {"name": "Pay", "components": [{"class": "Button",
       "onClick": [{"target": "Big", "operation": "Add", "args": [5]}]}]}
  ]})");
  // The fixture's library has already read the faulty version of this file, so a new one over the
  // same folder starts with nothing remembered. It needs its own decoders, and the scene is loaded
  // by hand because Load uses the fixture's library.
  ContentLibrary fresh(folder.path());
  AddStandardDecoders(fresh);
  SceneManager::LoadScene(SceneManager::AddToBuild(SceneFileRecipe(fresh.Scene("coins"))));
  engine.Frame(1.0f / 60);

  GameObject* big = GameObject::Find("Big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->tag(), "Ring1");
  EXPECT_EQ(big->transform().position(), Vector3(0, 1, 5));
  auto* wiring = big->GetComponent<Wiring>();
  EXPECT_EQ(wiring->count, 100) << "the override wins over the prefab's value";
  // The root is now called Big, yet Coin/Shine still finds the child, so the path was resolved
  // within the prefab and not by names in the scene.
  EXPECT_EQ(wiring->target->name(), "Shine") << "the prefab's own paths stay inside it";
  GameObject::Find("Pay")->GetComponent<Button>()->Click();
  // The click looks for Add among the components of Big and passes 5 to its Wiring, so 100 becomes
  // 105.
  EXPECT_EQ(wiring->count, 105);

  GameObject* spawned = Instantiate(GameObject::Find("Spawner")->GetComponent<Wiring>()->spawn);
  ASSERT_NE(spawned, nullptr);
  // The override belongs to the placed copy alone; a copy made from the prefab at run time has the
  // 25 of the prefab file.
  EXPECT_EQ(spawned->GetComponent<Wiring>()->count, 25);
  EXPECT_EQ(spawned->GetComponent<MeshRenderer>()->mesh, big->GetComponent<MeshRenderer>()->mesh)
      << "copies share the mesh their template describes";
}

struct BadContent {
  const char* name;
  const char* scene;
  const char* says;  // the JSON pointer and what was expected
};

// Joins the content folder fixture with GoogleTest's parameter interface, as the fixture derives
// from plain Test and not from TestWithParam.
class BadSceneFile : public SceneFileTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadSceneFile, NamesTheFileThePointerAndWhatWasExpected) {
  // Written for every case, though just PrefabInItself places it. The file is harmless until then,
  // because prefabs are read when a scene asks for them.
  Write("prefabs/loop.json", R"({"name": "Loop", "children": [{"prefab": "loop"}]})");
  Write("scenes/bad.json", GetParam().scene);
  // If the scene compiles after all, ErrorOf returns "no error", which contains neither of the
  // texts searched for, so the case fails.
  const std::string error = ErrorOf("bad");
  EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Each row has one mistake, and the expected text is a part of the message, often just the end of
// the pointer; array positions count from 0. Numbers fail in two ways: 1e400 is beyond even a
// double, while 1e300 fits a double but not a float, whose limit is about 3.4e38. Truncated
// expects a line number after the file name instead of a pointer, as broken JSON has no tree to
// point into.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFile,
    ::testing::Values(
        BadContent{"UnknownClass", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wirring"}]}]})",
                   "/objects/0/components/0/class: unknown component class Wirring"},
        BadContent{"UnknownField", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring", "cout": 1}]}]})",
                   "/objects/0/components/0/cout: Wiring has no field cout"},
        BadContent{"WrongType", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring", "count": "three"}]}]})",
                   "/count: expected a whole number"},
        BadContent{"FloatForInt", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring", "count": 2.5}]}]})",
                   "/count: expected a whole number"},
        BadContent{"HugeNumber", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Rigidbody", "mass": 1e400}]}]})",
                   "too large"},
        BadContent{"NumberBeyondFloat", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Rigidbody", "mass": 1e300}]}]})",
                   "/mass: expected a number a float holds"},
        BadContent{"Truncated", R"({"name": "S", "objects": [{"name": )", "bad.json: 1:"},
        BadContent{"UnresolvedPath", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring", "target": "Canvas/Nowhere"}]}]})",
                   "/target: no object at Canvas/Nowhere"},
        BadContent{"MissingComponent", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring", "label": "A"}]}]})",
                   "/label: A has no Text component"},
        BadContent{"MisspeltOperation", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring"}, {"class": "Button",
          "onClick": [{"target": "A", "operation": "Ad"}]}]}]})",
                   "/onClick/0/operation: no component at the target has an operation Ad"},
        BadContent{"WrongArity", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring"}, {"class": "Button",
          "onClick": [{"target": "A", "operation": "Add"}]}]}]})",
                   "Wiring.Add takes 1 arguments"},
        BadContent{"BadEnum", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "Wiring", "fill": "Diagonal"}]}]})",
                   "/fill: expected one of None, Horizontal, Radial360"},
        BadContent{"MissingPrefab", R"({"name": "S", "objects": [{"prefab": "ghost"}]})",
                   "/objects/0/prefab: cannot place prefab"},
        BadContent{"PrefabInItself", R"({"name": "S", "objects": [{"prefab": "loop"}]})",
                   "places itself"},
        BadContent{"PrefabOutsideItsFolder",
                   R"({"name": "S", "objects": [{"prefab": "../scenes/bad"}]})",
                   "not a plain file name"},
        BadContent{"BadMesh", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "MeshRenderer", "mesh": {"box": [1, -1, 1]}}]}]})",
                   "/mesh: bad sizes for \"box\""},
        BadContent{"UnknownTexture", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "MeshRenderer", "material": {"texture": "lava"}}]}]})",
                   "/material: texture expects a surface's name: one of asphalt"},
        BadContent{"TilingOutOfRange", R"({"name": "S", "objects": [{"name": "A",
          "components": [{"class": "MeshRenderer",
          "material": {"texture": "grass", "tiling": [4, 0]}}]}]})",
                   "/material: tiling expects the metres one repeat covers, 0.1 to 1000"},
        BadContent{"TypoInObjectKey",
                   R"({"name": "S", "objects": [{"name": "A", "postion": [0, 0, 0]}]})",
                   "/objects/0/postion: unknown key"}),
    CaseName{});

TEST_F(SceneFileTest, AFolderIsNotAFile) {
  // The folder carries the .json ending, so the name lookup finds something that exists; the
  // refusal must come from checking what kind of entry it is.
  std::filesystem::create_directories(folder.path() / "scenes" / "dir.json");
  const std::string error = ErrorOf("dir");
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace ringroad
