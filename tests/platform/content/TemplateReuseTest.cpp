/*
 * Writes JSON prefabs and scenes into the fixture's content folder, loads them and checks either
 * the objects that result or the error text. A successful load is judged by finding placed objects
 * by name and reading their components, transforms and wired references. A refused load is judged
 * by substrings of its message: the file, the JSON pointer and, where prefabs are involved, the
 * chain of placements. Gauge is registered by the fixture's constructor, because the files name it
 * as a class, and a test writes its files before it loads a scene. The parameterised suite runs
 * one set of files per case, and the last tests cover odd file types and a byte order mark.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFolderFixture.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

// A template's part that the files below configure and wire.
class Gauge : public Component {
  RINGROAD_CLASS(Gauge)

 public:
  // The strings given here are the keys that the JSON below uses, so renaming one breaks the files
  // and the pointers in expected errors such as /objects/0/components/0/level.
  static void Reflect(ClassBuilder<Gauge>& reg) {
    reg.Field("label", &Gauge::label);
    // Spatial() restricts the reference to objects with a place in the world: the case
    // UiObjectWhereAPlaceIsWanted points anchor at an object with a "rect" and expects a refusal.
    reg.Field("anchor", &Gauge::anchor).Spatial();
    // The bounds are enforced when a file is loaded: 55 passes, while 101 is refused with
    // "expected a number from 0 to 100, not 101".
    reg.Field("level", &Gauge::level).Range(0, 100);
    reg.Field("spawn", &Gauge::spawn);
  }

  // A file names an object, and the reference ends up at that object's Text: "%Readout" finds the
  // scene's unique object Readout, wherever it sits in the tree.
  Ref<Text> label;
  // Filled from a path. One starting with a slash, such as "/World/Post", runs from the root of
  // the scene, even when it is written inside a prefab file.
  Ref<GameObject> anchor;
  int level = 0;
  // Holds a prefab to be made later, with no scene placing it. A prefab that refers to scene
  // objects is therefore refused here, as TemplateThatNeedsASceneMadeAlone expects.
  Prefab spawn;
};

using Files = std::map<std::string, std::string>;

// Gathers the matches in the order the object holds its components, so a test can check how many
// there are and index them. GetComponent gives back a single component and could not show a
// duplicate.
template <class T>
std::vector<T*> ComponentsOf(GameObject& object) {
  std::vector<T*> found;
  for (const auto& component : object.components()) {
    // The cast also accepts subclasses of T and gives null for anything else, which is then
    // skipped.
    if (auto* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
  }
  return found;
}

class TemplateReuse : public ContentFolderFixture {
 protected:
  // Loading looks classes up by name, so Gauge has to be registered before a file mentions it.
  // googletest builds a new fixture for each test, so this call is repeated within one run and
  // relies on Ensure accepting a class it already has.
  TemplateReuse() { ClassRegistry::Instance().Ensure<Gauge>(); }

  using ContentFolderFixture::Write;
  // Declaring this overload would hide the inherited two-argument Write, which the loop below
  // needs; the using-declaration above keeps both callable.
  void Write(const Files& files) {
    // A map is walked in order of its paths, not in the order the test listed them, so no test can
    // depend on which file is written first.
    for (const auto& [file, text] : files) Write(file, text);
  }
};

// A base, a variant of it and a variant of the variant: each row of a list is one line.
const Files kVariants{
    {"prefabs/gauge.json", R"({"name": "Gauge", "tag": "Meter", "components": [
       {"class": "Gauge", "level": 10, "label": "%Readout", "anchor": "/World/Post"}],
       "children": [{"name": "Bar", "position": [0, 1, 0], "children": [
         {"name": "Fill", "components": [{"class": "Text", "text": "base"}]}]}]})"},
    {"prefabs/tall-gauge.json", R"({"base": "gauge", "name": "Tall Gauge",
       "overrides": {"Bar": {"position": [0, 3, 0]}, "Bar/Fill/Text": {"text": "tall"}}})"},
    {"prefabs/red-gauge.json", R"({"base": "tall-gauge", "name": "Red Gauge",
       "components": [{"class": "Gauge", "level": 55}],
       "overrides": {"Bar/Fill": {"active": false, "tag": "Red"}},
       "add": [{"class": "BoxCollider", "size": [1, 2, 1]}]})"},
    {"scenes/panel.json", R"({"name": "Panel", "objects": [
       {"name": "World", "children": [{"name": "Post", "position": [5, 0, 0]}]},
       {"name": "Hud", "children": [{"name": "Readout", "unique": true,
          "rect": {"size": [100, 20]}, "components": [{"class": "Text", "text": "0"}]}]},
       {"prefab": "gauge", "name": "Plain"},
       {"prefab": "red-gauge", "name": "Hot", "overrides": {"Bar": {"scale": 2}}}]})"},
};

// Follows one object through four layers: gauge.json, tall-gauge.json, red-gauge.json and the
// placement named Hot in the scene. Plain places gauge.json directly and serves as the control.
TEST_F(TemplateReuse, VariantsStackTheirOverridesAndWireToTheScene) {
  Write(kVariants);
  Load("panel");
  GameObject* plain = GameObject::Find("Plain");
  GameObject* hot = GameObject::Find("Hot");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(hot, nullptr);
  auto* gauge = hot->GetComponent<Gauge>();
  // The entry in red-gauge.json names a class the base already has, so it changes that component
  // instead of adding one: level goes from 10 to 55, while label and anchor, which the variant
  // leaves out, keep the base's values.
  EXPECT_EQ(gauge->level, 55) << "a variant's components merge into the base's";
  // A merge that appended a second Gauge would still leave a component to find above; the count
  // rules that out.
  EXPECT_EQ(ComponentsOf<Gauge>(*hot).size(), 1u);
  // Neither variant sets a tag on its root, so the one from gauge.json comes through both.
  EXPECT_EQ(hot->tag(), "Meter");
  ASSERT_NE(hot->GetComponent<BoxCollider>(), nullptr) << "added explicitly";
  EXPECT_EQ(hot->GetComponent<BoxCollider>()->size, Vector3(1, 2, 1));
  // The position goes from [0, 1, 0] in the base to [0, 3, 0] in tall-gauge.json, and the
  // placement adds only a scale. The single number 2 in the file stands for all three axes.
  Transform& bar = *hot->transform().GetChild(0);
  EXPECT_EQ(bar.localPosition(), Vector3(0, 3, 0)) << "the middle variant moved the bar";
  EXPECT_EQ(bar.localScale(), Vector3(2)) << "the placement scaled it";
  // Reached through its parent because red-gauge.json makes it inactive, and GameObject::Find
  // passes over inactive objects. Two layers meet on it: the text "tall" is from tall-gauge.json,
  // the tag and the inactive state are from red-gauge.json.
  GameObject& fill = bar.GetChild(0)->gameObject();
  EXPECT_FALSE(fill.activeSelf());
  EXPECT_EQ(fill.tag(), "Red");
  EXPECT_EQ(fill.GetComponent<Text>()->text, "tall");
  EXPECT_EQ(plain->GetComponent<Gauge>()->level, 10) << "the base is unchanged by its variants";
  EXPECT_EQ(plain->transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<Text>()->text,
            "base");
  // Both placements are checked, since the references are written once in gauge.json but must be
  // resolved for each copy, including the one that went through two variants.
  for (GameObject* placed : {plain, hot}) {
    auto* wired = placed->GetComponent<Gauge>();
    // Stops the test here when the reference is unset, so the next line does not reach through it.
    ASSERT_TRUE(wired->label);
    EXPECT_EQ(wired->label->gameObject().name(), "Readout") << "%Readout is the scene's";
    ASSERT_TRUE(wired->anchor);
    EXPECT_EQ(wired->anchor->name(), "Post") << "/World/Post runs from the scene's root";
  }
}

// A mesh part marked "collide" gives its object a collider of matching shape, so the visible box
// and the solid one cannot drift apart. The sphere in Walls has no such mark and adds nothing,
// hence two colliders for three parts.
TEST_F(TemplateReuse, ALayoutBoxIsWrittenOnceForTheEyeAndTheBody) {
  Write({{"scenes/yard.json", R"({"name": "Yard", "objects": [
     {"name": "Walls", "components": [{"class": "MeshRenderer", "mesh": {"parts": [
        {"mesh": {"box": [10, 2, 1]}, "position": [0, 1, 5], "collide": true},
        {"mesh": {"box": [1, 2, 10]}, "position": [5, 1, 0], "scale": [1, 2, 1], "collide": true},
        {"mesh": {"sphere": 0.5}, "position": [0, 3, 0]}]}}]},
     {"name": "Ramp", "components": [
        {"class": "MeshRenderer", "mesh": {"ramp": [4, 1, 6]}, "collide": true}]}]})"}});
  Load("yard");
  auto colliders = ComponentsOf<BoxCollider>(*GameObject::Find("Walls"));
  ASSERT_EQ(colliders.size(), 2u) << "one per colliding part";
  // The part's position becomes the collider's centre, because the collider sits on the Walls
  // object and not on an object of its own.
  EXPECT_EQ(colliders[0]->center, Vector3(0, 1, 5));
  EXPECT_EQ(colliders[0]->size, Vector3(10, 2, 1));
  // Worked axis by axis: the box [1, 2, 10] under the scale [1, 2, 1] gives 1 * 1, 2 * 2 and 10 *
  // 1.
  EXPECT_EQ(colliders[1]->size, Vector3(1, 4, 10)) << "the part's scale sizes its box";
  // A ramp is no box, so it gets a MeshCollider. Here "collide" stands on the component itself, as
  // the mesh is a single shape without parts.
  EXPECT_NE(GameObject::Find("Ramp")->GetComponent<MeshCollider>(), nullptr);
}

// Every way a new user's file goes wrong: each is refused naming the file, the JSON pointer and
// the chain of placements that led there.
struct BadTemplate {
  // Distinct for each case and made of letters only, which suits googletest's rule that
  // parameterised test names are unique and hold only letters, digits and underscores.
  const char* name;
  // Must include scenes/bad.json, as that is the scene the test loads; prefabs are added where the
  // mistake needs them.
  Files files;
  // Pieces that must all occur in the message. JSON Pointer writes a slash inside a key as ~1, so
  // the override key "Baz/Text" is expected as /overrides/Baz~1Text, a single step and not two.
  std::vector<const char*> says;
};

class BadTemplateFile : public TemplateReuse, public ::testing::WithParamInterface<BadTemplate> {};

// Loads the scene "bad" and compares text only. When a scene loads without trouble ErrorOf returns
// "no error", which lacks "bad.json", so a mistake that slips through fails the first check.
TEST_P(BadTemplateFile, IsAContentErrorNamingWhere) {
  Write(GetParam().files);
  const std::string error = ErrorOf("bad");
  EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
  // The pieces are searched for separately, so neither their order nor the words between them are
  // fixed. The whole message is printed on a mismatch.
  for (const char* part : GetParam().says) EXPECT_NE(error.find(part), std::string::npos) << error;
}

// Wraps a comma-separated list of objects, given without its brackets, in a minimal scene. The
// first object in the list is therefore at /objects/0 and the second at /objects/1, which is where
// the expected pointers come from.
std::string Scene(const std::string& objects) {
  return R"({"name": "S", "objects": [)" + objects + "]}";
}

// Left open after "size": the user appends the value and the closing brackets. In kBox + "[1, 0,
// 1]}]}" the tail closes the size, then the component, the component list and the object.
const std::string kBox = R"({"class": "BoxCollider", "size": )";

// Inputs are kept valid apart from the mistake in the case's name, since another problem could be
// reported first. In UniqueNameFromTwoPlacements the second placement is renamed A2, so that the
// siblings differ and only %U repeats. A mistake that shows up inside a placed prefab is reported
// with both ends of the chain: SceneReferenceTheSceneLacks expects the placement in bad.json, the
// step through b.json and the field in a.json.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateFile,
    ::testing::Values(
        BadTemplate{"VariantCycleThroughThreeFiles",
                    {{"prefabs/a.json", R"({"base": "b", "name": "A"})"},
                     {"prefabs/b.json", R"({"base": "c", "name": "B"})"},
                     {"prefabs/c.json", R"({"base": "a", "name": "C"})"},
                     {"scenes/bad.json", Scene(R"({"prefab": "a"})")}},
                    {"/objects/0/prefab",
                     "prefabs/a.json -> prefabs/b.json -> prefabs/c.json -> "
                     "prefabs/a.json"}},
        BadTemplate{"MissingBase",
                    {{"prefabs/a.json", R"({"base": "ghost", "name": "A"})"},
                     {"scenes/bad.json", Scene(R"({"prefab": "a"})")}},
                    {"a.json: /base: cannot build on prefab \"ghost\"", "no such file"}},
        BadTemplate{"BaseBelowTheRoot",
                    {{"scenes/bad.json", Scene(R"({"base": "a", "name": "A"})")}},
                    {"/objects/0/base: only a prefab file's root"}},
        BadTemplate{"OverridePathReachesNothing",
                    {{"prefabs/a.json", R"({"name": "A", "children": [{"name": "Bar"}]})"},
                     {"scenes/bad.json",
                      Scene(R"({"prefab": "a", "overrides": {"Baz/Text": {"text": "x"}}})")}},
                    {"/objects/0/overrides/Baz~1Text: the prefab has no object at Baz"}},
        BadTemplate{"OverrideOfAFieldTheClassLacks",
                    {{"prefabs/a.json", R"({"name": "A", "components": [{"class": "Gauge"}]})"},
                     {"scenes/bad.json",
                      Scene(R"({"prefab": "a", "overrides": {"Gauge": {"levle": 3}}})")}},
                    {"/objects/0/overrides/Gauge/levle: Gauge has no field levle"}},
        BadTemplate{"OverrideOfAnObjectKeyItCannotTake",
                    {{"prefabs/a.json", R"({"name": "A", "children": [{"name": "Bar"}]})"},
                     {"scenes/bad.json",
                      Scene(R"({"prefab": "a", "overrides": {"Bar": {"name": "Baz"}}})")}},
                    {"/objects/0/overrides/Bar/name: unknown key"}},
        BadTemplate{
            "UniqueNameTwice",
            {{"scenes/bad.json", Scene(R"({"name": "A", "unique": true},
                        {"name": "B", "children": [{"name": "A", "unique": true}]})")}},
            {"/objects/1/children/0: %A is defined twice in one scene; first at /objects/0"}},
        BadTemplate{
            "UniqueNameFromTwoPlacements",
            {{"prefabs/a.json", R"({"name": "A", "children": [{"name": "U", "unique": true}]})"},
             {"scenes/bad.json", Scene(R"({"prefab": "a"}, {"prefab": "a", "name": "A2"})")}},
            {"/objects/1/prefab: %U is defined twice"}},
        BadTemplate{"UniqueNameNeverDefined",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "components": [
                        {"class": "Gauge", "anchor": "%Nowhere"}]})")}},
                    {"/objects/0/components/0/anchor: %Nowhere names no object"}},
        BadTemplate{"SceneReferenceTheSceneLacks",
                    {{"prefabs/a.json", R"({"name": "A", "components": [
                        {"class": "Gauge", "label": "%Readout"}]})"},
                     {"prefabs/b.json", R"({"name": "B", "children": [{"prefab": "a"}]})"},
                     {"scenes/bad.json", Scene(R"({"name": "Hud"}, {"prefab": "b"})")}},
                    {"bad.json: /objects/1/prefab: prefab b", "a.json: /components/0/label", "<- ",
                     "b.json: /children/0/prefab", "names %Readout, which is not in this scene"}},
        BadTemplate{
            "SceneRootPathTheSceneLacks",
            {{"prefabs/a.json", R"({"name": "A", "components": [
                        {"class": "Gauge", "anchor": "/World/Post"}]})"},
             {"scenes/bad.json", Scene(R"({"name": "World"}, {"prefab": "a"})")}},
            {"/objects/1/prefab: prefab a", "names /World/Post, which is not in this scene"}},
        BadTemplate{"TemplateThatNeedsASceneMadeAlone",
                    {{"prefabs/a.json", R"({"name": "A", "components": [
                        {"class": "Gauge", "anchor": "/World"}]})"},
                     {"scenes/bad.json", Scene(R"({"name": "World", "components": [
                        {"class": "Gauge", "spawn": "a"}]})")}},
                    {"/objects/0/components/0/spawn", "names objects of the scene that places it"}},
        BadTemplate{"MergeIntoAClassTheObjectHasTwice",
                    {{"prefabs/a.json", R"({"name": "A", "components": [)" + kBox + "[1, 1, 1]}, " +
                                            kBox + "[2, 2, 2]}]}"},
                     {"scenes/bad.json",
                      Scene(R"({"prefab": "a", "components": [{"class": "BoxCollider"}]})")}},
                    {"/objects/0/components/0", "more than one BoxCollider"}},
        BadTemplate{
            "MergeIntoAClassThePrefabLacks",
            {{"prefabs/a.json", R"({"name": "A"})"},
             {"scenes/bad.json", Scene(R"({"prefab": "a", "components": [{"class": "Gauge"}]})")}},
            {"/objects/0/components/0/class: the object has no Gauge to merge into", "\"add\""}},
        BadTemplate{"DuplicateSiblingNames",
                    {{"scenes/bad.json", Scene(R"({"name": "P", "children": [
                        {"name": "Coin"}, {"name": "Coin"}]})")}},
                    {"/objects/0/children/1: two objects under one parent are called Coin"}},
        BadTemplate{"DuplicateSiblingsByPlacement",
                    {{"prefabs/coin.json", R"({"name": "Coin"})"},
                     {"scenes/bad.json", Scene(R"({"prefab": "coin"}, {"prefab": "coin"})")}},
                    {"/objects/1: two objects under one parent are called Coin"}},
        BadTemplate{"DeepNesting",
                    {{"scenes/bad.json",
                      [] {
                        // Opened by hand because Scene() would add the closing brackets that this
                        // text is meant to lack.
                        std::string deep = R"({"name": "S", "objects": [)";
                        // Ten thousand levels is fifty times the limit of 200, so a reader that
                        // recursed without counting would go very deep before it noticed the
                        // missing end.
                        for (int i = 0; i < 10'000; ++i) deep += R"({"name": "N", "children": [)";
                        return deep;  // cut off: the depth is found before the end is missed
                      }()}},
                    {"nests deeper than 200"}},
        BadTemplate{"PlacementsExpandBeyondTheBound",
                    [] {
                      // Ten small files describe a huge tree. p9 is a single object, and each of
                      // p8 to p0 places the next one ten times, so p0 stands for 1 + 10 + 100 and
                      // so on up to 10^9, which is 1,111,111,111 objects. The bound of 100000 has
                      // to stop the expansion while it is under way. The nesting is only about ten
                      // deep, so the depth limit does not step in first.
                      Files files{{"prefabs/p9.json", R"({"name": "P"})"}};
                      for (int level = 8; level >= 0; --level) {
                        std::string children;
                        for (int i = 0; i < 10; ++i) {
                          // The placements are named C0 to C9, because ten copies all called P
                          // would be refused as duplicate siblings before the count mattered.
                          children += std::string(i ? ", " : "") + R"({"prefab": "p)" +
                                      std::to_string(level + 1) + R"(", "name": "C)" +
                                      std::to_string(i) + "\"}";
                        }
                        // The file for a level refers to the level below it by number: p8.json
                        // places p9, and p0.json places p1.
                        files["prefabs/p" + std::to_string(level) + ".json"] =
                            R"({"name": "P", "children": [)" + children + "]}";
                      }
                      files["scenes/bad.json"] = Scene(R"({"prefab": "p0"})");
                      return files;
                    }(),
                    {"bad.json: /objects/0/prefab: cannot place prefab \"p0\"",
                     "p0.json: /children/0/prefab", "more than 100000 objects"}},
        BadTemplate{"TooManySiblings",
                    {{"scenes/bad.json",
                      [] {
                        std::string many = R"({"name": "S", "objects": [)";
                        // The <= is deliberate: indices 0 to 100000 make 100001 objects, one more
                        // than allowed, and the pointer in the expected message names the last
                        // index.
                        for (int i = 0; i <= 100'000; ++i) {
                          // Distinct names keep the duplicate-sibling check quiet. The comma goes
                          // before each object but the first, as JSON allows none at the end of a
                          // list.
                          many += (i ? "," : "") + std::string(R"({"name":"N)") +
                                  std::to_string(i) + "\"}";
                        }
                        return many + "]}";
                      }()}},
                    {"/objects/100000: the file expands to more than 100000 objects"}},
        BadTemplate{"ZeroScale",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "scale": 0})")}},
                    {"/objects/0/scale: expected numbers above 0 up to 10000"}},
        BadTemplate{"NegativeScale",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "scale": [1, -1, 1]})")}},
                    {"/objects/0/scale: expected numbers above 0"}},
        BadTemplate{"HugeScale",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "scale": 1e38})")}},
                    {"/objects/0/scale", "not 1e+38"}},
        BadTemplate{"ZeroColliderSize",
                    {{"scenes/bad.json",
                      Scene(R"({"name": "A", "components": [)" + kBox + "[1, 0, 1]}]}")}},
                    {"/objects/0/components/0/size: expected a number above 0 up to 10000"}},
        BadTemplate{"NegativeColliderSize",
                    {{"scenes/bad.json",
                      Scene(R"({"name": "A", "components": [)" + kBox + "[1, -2, 1]}]}")}},
                    {"/size: expected a number above 0"}},
        BadTemplate{"HugeColliderSize",
                    {{"scenes/bad.json",
                      Scene(R"({"name": "A", "components": [)" + kBox + "[1e30, 1, 1]}]}")}},
                    {"/size: expected a number above 0 up to 10000"}},
        BadTemplate{"NegativeMass",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "components": [
                        {"class": "Rigidbody", "mass": -1}]})")}},
                    {"/objects/0/components/0/mass: expected a number above 0"}},
        BadTemplate{"FieldBeyondItsRange",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "components": [
                        {"class": "Gauge", "level": 101}]})")}},
                    {"/objects/0/components/0/level: expected a number from 0 to 100, not 101"}},
        BadTemplate{"UiObjectWhereAPlaceIsWanted",
                    {{"scenes/bad.json", Scene(R"({"name": "Hud", "rect": {"size": [1, 1]}},
                        {"name": "A", "components": [{"class": "Gauge", "anchor": "Hud"}]})")}},
                    {"/objects/1/components/0/anchor: Hud is a UI object"}},
        BadTemplate{"DuplicateJsonKey",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "position": [0, 0, 0],
                        "name": "B"})")}},
                    {"bad.json: /objects/0/name: the key appears twice"}},
        BadTemplate{"TrailingSlashInAPath",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "children": [{"name": "B"}],
                        "components": [{"class": "Gauge", "anchor": "A/"}]})")}},
                    {"/objects/0/components/0/anchor: a path has an empty step: A/"}},
        BadTemplate{"EscapedNulInAPath",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "children": [{"name": "B"}],
                        "components": [{"class": "Gauge", "anchor": "A/B\u0000C"}]})")}},
                    {"/anchor: no object at \"A/B\\u0000C\""}},
        BadTemplate{"NearPlaneBeyondFarPlane",
                    {{"scenes/bad.json", Scene(R"({"name": "A", "components": [
                        {"class": "Camera", "nearClipPlane": 50, "farClipPlane": 10}]})")}},
                    {"/objects/0/components/0/nearClipPlane", "nearer than the far plane"}}),
    CaseName{});

// Files a content folder may hold by mistake: each is named, none is waited on or read whole.
TEST_F(TemplateReuse, FilesThatAreNotSmallRegularFilesAreRefused) {
  const auto scenes = folder.path() / "scenes";
  // The link looks like an ordinary file by name, so the check has to consider what it leads to.
  // Both this device and the next one never reach an end, and reading them to the end would not
  // return.
  std::filesystem::create_symlink("/dev/zero", scenes / "zero.json");
  std::filesystem::create_symlink("/dev/urandom", scenes / "random.json");
  // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
  // here does, so its type must be found out without waiting on it. The assertion stops the test
  // if the pipe could not be made.
  ASSERT_EQ(::mkfifo((scenes / "pipe.json").c_str(), 0600), 0);
  std::filesystem::create_directories(scenes / "folder.json");
  // A link to itself can never be resolved, and the system reports that as too many levels of
  // links.
  std::filesystem::create_symlink(scenes / "loop.json", scenes / "loop.json");
  // resize_file needs an existing file, so an empty one is made first.
  std::ofstream(scenes / "big.json").close();
  // 20 shifted left by 20 bits is 20,971,520 bytes, above the 16 MiB limit of 16,777,216. Growing
  // the file this way avoids writing that much content.
  std::filesystem::resize_file(scenes / "big.json", 20u << 20);
  const std::pair<const char*, const char*> cases[] = {
      {"zero", "zero.json: not a regular file"},
      {"random", "random.json: not a regular file"},
      {"pipe", "pipe.json: not a regular file"},
      {"folder", "folder.json: not a regular file but a folder"},
      {"loop", "loop.json: too many levels of symbolic links"},
      {"big", "big.json: larger than 16 MiB"},
  };
  // The first of the pair is the scene's name without its extension, the second the message
  // expected for it; the loop goes on after a mismatch, so one run shows every failing kind.
  for (const auto& [name, says] : cases) {
    const std::string error = ErrorOf(name);
    EXPECT_NE(error.find(says), std::string::npos) << name << ": " << error;
  }
  // remove() deletes a folder only when it is empty, which holds because this test writes no
  // prefabs. The path must be free before a plain file can take it.
  std::filesystem::remove(folder.path() / "prefabs");
  // The stream is a temporary, so it is closed at the end of this statement and the file is
  // complete before the listing below.
  std::ofstream(folder.path() / "prefabs") << "not a folder";
  try {
    library.FileNames("prefabs");
    // Reached only when FileNames returns normally. Without this line, a call that did not throw
    // would let the test pass.
    ADD_FAILURE() << "a prefab folder that cannot be listed read as empty";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("prefabs: cannot be listed"), std::string::npos)
        << error.what();
  }
}

TEST_F(TemplateReuse, AByteOrderMarkIsReadPastAndATemplateIsCompiledOnce) {
  // The three bytes are the UTF-8 byte order mark that some editors put at the start of a file;
  // they are not part of JSON, so the reader has to step over them.
  Write({{"scenes/marked.json", "\xEF\xBB\xBF" + Scene(R"({"name": "A"})")}});
  EXPECT_EQ(ErrorOf("marked"), "no error");
  EXPECT_EQ(library.Scene("marked"), library.Scene("marked"));
}

}  // namespace
}  // namespace ringroad
