/*
 * Turns the JSON of one scene or prefab into a flat list of object templates that refer to each
 * other by index. Node walks the tree first: it appends objects, splices in copies of placed
 * prefabs and queues component fields in pending_, while siblings_ and uniques_ learn the names.
 * Finish then compiles the queued fields, when a path may lead to an object declared later, adds
 * the program's overrides and, in a scene, settles the references its prefabs left open. Settings
 * are appended rather than replaced and the last one wins, so the order of the queue decides the
 * outcome.
 */
#include "platform/content/SceneCompiler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Prefab.h"

namespace ringroad {
namespace {

using nlohmann::json;

// Paths inside a file are short; a deeper tree is a generator's job.
constexpr int kMaxDepth = 64;
// The level, the largest scene, expands to a few thousand objects; far more is a runaway placement.
constexpr std::size_t kMaxObjects = 100'000;
// Beyond this a transform no longer draws or collides soundly in floats.
constexpr float kMaxScale = 10'000.0f;
constexpr float kMaxCoordinate = 1'000'000.0f;

// Makes a key one step of a JSON pointer. Override keys are paths themselves, so Body/Wheel has to
// appear as Body~1Wheel or it would read as two steps.
std::string Escape(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Describe(const json& value) {
  // The dump is pure ASCII and replaces broken UTF-8 instead of throwing, so cutting it by bytes
  // below cannot split a character. Long values end up as 57 characters and three dots, 60 in all.
  std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// A name or path as a message shows it: control characters escaped, so none hides what follows.
std::string Printable(std::string_view text) {
  bool plain = std::none_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (plain && text.size() <= 200) return std::string(text);
  // The cut at 200 bytes may fall inside a UTF-8 character; the replace handler keeps the dump
  // from throwing on the half that is left.
  const std::string quoted =
      json(std::string(text.substr(0, 200))).dump(-1, ' ', true, json::error_handler_t::replace);
  return text.size() > 200 ? quoted + "..." : quoted;
}

// An empty path counts as well: "", "/a", "a/" and "a//b" are refused, "a/b" is not.
bool HasEmptySegment(std::string_view path) {
  return path.empty() || path.front() == '/' || path.back() == '/' ||
         path.find("//") != std::string_view::npos;
}

// Calls `visit` on every scene reference inside a value.
template <class Visit>
void ForEachSceneRef(TemplateValue& value, const Visit& visit) {
  // The visitor may replace value.data, which destroys *ref, so the tests below read the data
  // afresh.
  if (auto* ref = std::get_if<SceneRef>(&value.data)) visit(*ref, value);
  if (auto* call = std::get_if<TemplateCall>(&value.data)) {
    for (TemplateValue& argument : call->arguments) ForEachSceneRef(argument, visit);
  }
  if (auto* list = std::get_if<std::vector<TemplateValue>>(&value.data)) {
    for (TemplateValue& item : *list) ForEachSceneRef(item, visit);
  }
}

// Starting at `from` lets a placement visit just the objects it has copied in, leaving those
// already in the file alone.
template <class Visit>
void ForEachSceneRef(std::vector<NodeTemplate>& nodes, std::size_t from, const Visit& visit) {
  for (std::size_t i = from; i < nodes.size(); ++i) {
    for (ComponentTemplate& component : nodes[i].components) {
      for (FieldSetting& setting : component.fields) ForEachSceneRef(setting.value, visit);
    }
  }
}

// Fields still to compile once the whole tree is known, so paths may point forward.
struct PendingFields {
  // Object and component are kept as indexes because both vectors still grow while fields wait,
  // which would leave pointers dangling.
  int node;
  int component;
  // Not owned: it points into the parsed document or into synthesized_, which both have to live
  // until Finish is done.
  const json* fields;  // an object of field names and values
  std::string pointer;
  int scopeNode;  // overrides of a placed template name paths from its root
};

// How a `components` entry meets the components an object already has.
enum class Joining {
  kNew,         // a plain object's own list: a new component, or the one its generator added
  kMerge,       // on a placed prefab: into the one component of that class it has
  kMergeOrAdd,  // a rect: into the object's RectTransform, or a new one
};

class Compiler {
 public:
  Compiler(const std::string& source, ContentLibrary& library, SceneTemplate& result, bool isPrefab)
      : source_(source), library_(library), result_(result), isPrefab_(isPrefab) {}

  // A scene may have several root objects; they get parent -1 and share one set of sibling names.
  void CompileScene(const json& document) {
    RequireObject(document, "");
    AllowKeys(document, "", {"name", "objects"});
    result_.name = RequireString(document, "name", "");
    const json& objects = Member(document, "objects", "");
    if (!objects.is_array()) Fail("/objects", "expected a list of objects");
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Node(objects[i], "/objects/" + std::to_string(i), -1, 0);
    }
    Finish();
  }

  // A prefab file is itself one object, so its root is node 0 and gives the template its name.
  // Finish has to run before the count of open references, as they come into being when fields are
  // compiled.
  void CompilePrefab(const json& document) {
    Node(document, "", -1, 0);
    result_.name = result_.nodes.front().name;
    Finish();
    // Handed on with the template so that a file placing this prefab can define the same names for
    // its own references.
    for (const auto& [name, node] : uniques_) result_.uniques.emplace_back(name, node.index);
    ForEachSceneRef(result_.nodes, 0, [&](SceneRef&, TemplateValue&) { ++result_.sceneRefs; });
  }

 private:
  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
    // The pointer of the document itself is empty, and ContentError would then leave the place out
    // of its message.
    throw ContentError(source_, pointer.empty() ? "/" : pointer, what);
  }

  void RequireObject(const json& value, const std::string& pointer) const {
    if (!value.is_object()) Fail(pointer, "expected an object, not " + Describe(value));
  }

  const json& Member(const json& object, const char* key, const std::string& pointer) const {
    auto it = object.find(key);
    if (it == object.end()) Fail(pointer, std::string("missing \"") + key + "\"");
    return *it;
  }

  std::string RequireString(const json& object, const char* key, const std::string& pointer) {
    const json& value = Member(object, key, pointer);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      Fail(pointer + "/" + key, "expected a name, not " + Describe(value));
    }
    return value.get<std::string>();
  }

  // An object's name: a path step, so no slash, no leading % and nothing unprintable.
  std::string RequireName(const json& object, const std::string& pointer) {
    std::string name = RequireString(object, "name", pointer);
    // The cast keeps bytes above 0x7F from comparing as negative where char is signed, so names in
    // UTF-8 pass.
    const bool printable = std::none_of(name.begin(), name.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == '/';
    });
    // A leading % would make the name look like a unique reference when a path begins with it, and
    // a slash would split it into two steps.
    if (!printable || name.front() == '%' || name.size() > 200) {
      Fail(pointer + "/name", "a name has no '/', no leading '%' and no control characters, not " +
                                  Describe(object["name"]));
    }
    return name;
  }

  void AllowKeys(const json& object, const std::string& pointer,
                 std::initializer_list<std::string_view> keys) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool known = false;
      for (std::string_view key : keys) known = known || it.key() == key;
      if (!known) {
        std::string list;
        for (std::string_view key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
        Fail(pointer + "/" + Escape(it.key()), "unknown key; expected one of " + list);
      }
    }
  }

  float Number(const json& value, const std::string& pointer) const {
    if (!value.is_number()) Fail(pointer, "expected a number, not " + Describe(value));
    const double number = value.get<double>();
    // The range is tested as a double because converting a larger one to float is undefined. 1e39
    // is refused here, while 1e-50 simply becomes 0.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
      Fail(pointer, "expected a number a float holds, not " + Describe(value));
    }
    return static_cast<float>(number);
  }

  Vector3 Vector(const json& value, const std::string& pointer) const {
    if (!value.is_array() || value.size() != 3) {
      Fail(pointer, "expected [x, y, z], not " + Describe(value));
    }
    return {Number(value[0], pointer + "/0"), Number(value[1], pointer + "/1"),
            Number(value[2], pointer + "/2")};
  }

  // Structure first: objects, their components and placed templates.
  int Node(const json& node, const std::string& pointer, int parent, int depth) {
    // Roots are at depth 0, so depth 64 is the last one taken. The levels inside a placed prefab
    // are not added, as that file was measured when it was compiled.
    if (depth > kMaxDepth) Fail(pointer, "objects nest deeper than " + std::to_string(kMaxDepth));
    RequireObject(node, pointer);
    AllowKeys(node, pointer,
              {"name", "tag", "layer", "active", "persistent", "position", "rotation", "scale",
               "generate", "prefab", "base", "overrides", "components", "add", "rect", "unique",
               "children"});
    int index;
    // True for a variant as well: in both cases the object starts as a copy of a template, may
    // keep its name, merges its components and takes overrides.
    bool placed = true;
    if (auto it = node.find("prefab"); it != node.end()) {
      if (node.contains("base"))
        Fail(pointer + "/base", "an object places a prefab or is a variant, not both");
      index = PlacePrefab(*it, pointer + "/prefab", parent, "cannot place prefab ");
    } else if (auto base = node.find("base"); base != node.end()) {
      if (!isPrefab_ || parent >= 0 || !result_.nodes.empty()) {
        Fail(pointer + "/base", "only a prefab file's root may be a variant of another prefab");
      }
      index = PlacePrefab(*base, pointer + "/base", parent, "cannot build on prefab ");
    } else {
      placed = false;
      index = NewNode(parent, pointer);
    }
    if (!placed || node.contains("name")) result_.nodes[index].name = RequireName(node, pointer);
    // Follows the renaming above, since siblings are told apart by the final name.
    RegisterName(index, pointer);
    // Scope -1 means that paths in these entries start at the roots of this file, also when the
    // object is a placed prefab.
    ObjectKeys(node, pointer, index, placed ? Joining::kMerge : Joining::kNew, -1);
    if (auto it = node.find("unique"); it != node.end()) {
      if (*it != true) Fail(pointer + "/unique", "expected true");
      DefineUnique(result_.nodes[index].name, index, pointer);
    }
    if (auto it = node.find("overrides"); it != node.end()) {
      // Overrides are queued behind the placement's own components, so for the same field the
      // override wins.
      if (!placed)
        Fail(pointer + "/overrides", "only a placed prefab or a variant takes overrides");
      Overrides(*it, pointer + "/overrides", index);
    }
    // Children come last, so the overrides above can name the template's objects but not children
    // added here. It also gives a parent a lower index than its children.
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) Fail(pointer + "/children", "expected a list of objects");
      for (std::size_t i = 0; i < it->size(); ++i) {
        Node((*it)[i], pointer + "/children/" + std::to_string(i), index, depth + 1);
      }
    }
    return index;
  }

  // Returns an index rather than a reference because the next object may move the whole vector.
  int NewNode(int parent, const std::string& pointer) {
    if (result_.nodes.size() >= kMaxObjects) {
      Fail(pointer, "the file expands to more than " + std::to_string(kMaxObjects) + " objects");
    }
    result_.nodes.push_back({});
    result_.nodes.back().parent = parent;
    return static_cast<int>(result_.nodes.size()) - 1;
  }

  // What an object, a placement or an override may say about one object.
  void ObjectKeys(const json& node, const std::string& pointer, int index, Joining joining,
                  int scope) {
    // This reference holds through the method because nothing called from here adds objects; only
    // components and queued fields grow.
    NodeTemplate& made = result_.nodes[index];
    if (auto it = node.find("tag"); it != node.end())
      made.tag = RequireString(node, "tag", pointer);
    if (auto it = node.find("layer"); it != node.end()) {
      // A number written as 3.0 is a float to the library and is refused, even though its value is
      // whole.
      if (!it->is_number_integer() || *it < 0 || *it > 31) {
        Fail(pointer + "/layer", "expected a layer from 0 to 31, not " + Describe(*it));
      }
      made.layer = it->get<int>();
    }
    for (const char* flag : {"active", "persistent"}) {
      if (auto it = node.find(flag); it != node.end()) {
        if (!it->is_boolean()) Fail(pointer + "/" + flag, "expected true or false");
        (std::string_view(flag) == "active" ? made.active : made.persistent) = it->get<bool>();
      }
    }
    if (auto it = node.find("position"); it != node.end()) {
      // Both limits are themselves allowed, so -1000000 passes.
      made.position = Bounded(Vector(*it, pointer + "/position"), -kMaxCoordinate, kMaxCoordinate,
                              false, pointer + "/position");
    }
    if (auto it = node.find("rotation"); it != node.end()) {
      made.rotation = Vector(*it, pointer + "/rotation");
    }
    if (auto it = node.find("scale"); it != node.end()) {
      const Vector3 scale = it->is_number() ? Vector3(Number(*it, pointer + "/scale"))
                                            : Vector(*it, pointer + "/scale");
      // The lower limit is left out, so a scale of zero is refused along with a negative one.
      made.scale = Bounded(scale, 0, kMaxScale, true, pointer + "/scale");
    }
    // Comes before the components, because entries below may configure the classes the generator
    // puts on the object.
    if (auto it = node.find("generate"); it != node.end())
      Generate(*it, pointer + "/generate", index);
    if (auto it = node.find("rect"); it != node.end()) Rect(*it, pointer + "/rect", index, scope);
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) Fail(pointer + "/components", "expected a list of components");
      for (std::size_t i = 0; i < it->size(); ++i) {
        Component((*it)[i], pointer + "/components/" + std::to_string(i), index, joining, scope);
      }
    }
    if (auto it = node.find("add"); it != node.end()) {
      if (!it->is_array()) Fail(pointer + "/add", "expected a list of components");
      for (std::size_t i = 0; i < it->size(); ++i) {
        // The last argument skips the search for a component the generator made, so an "add" entry
        // creates one of its own even if the class is there already.
        Component((*it)[i], pointer + "/add/" + std::to_string(i), index, Joining::kNew, scope,
                  true);
      }
    }
  }

  // Tests the three axes in turn and fails at the first that does not fit. With aboveMin the lower
  // limit is excluded: for 0 and 10000, [1, 0, 1] is refused because of its second number.
  Vector3 Bounded(Vector3 vector, float min, float max, bool aboveMin,
                  const std::string& pointer) const {
    for (int i = 0; i < 3; ++i) {
      const bool fits = (aboveMin ? vector[i] > min : vector[i] >= min) && vector[i] <= max;
      if (!fits) {
        Fail(pointer, std::string("expected numbers ") + (aboveMin ? "above " : "from ") +
                          FormatValue(Value(min)) + (aboveMin ? " up to " : " to ") +
                          FormatValue(Value(max)) + ", not " + FormatValue(Value(vector[i])));
      }
    }
    return vector;
  }

  // Siblings have distinct names, so a path names one object.
  void RegisterName(int index, const std::string& pointer) {
    const NodeTemplate& node = result_.nodes[index];
    // Names are compared within one parent, so two cars may each have a child Wheel. Finding the
    // same index again is no clash.
    auto [it, fresh] = siblings_.try_emplace(SiblingKey(node.parent, node.name), index);
    if (!fresh && it->second != index) {
      Fail(pointer, "two objects under one parent are called " + Printable(node.name));
    }
  }

  static std::string SiblingKey(int parent, std::string_view name) {
    // Wheel under object 12 becomes 12/Wheel, and Track at the top level becomes -1/Track.
    std::string key = std::to_string(parent);
    key += '/';
    key += name;
    return key;
  }

  void DefineUnique(const std::string& name, int index, const std::string& pointer) {
    // Unique names span the file, including those that come with placed prefabs. Placing a prefab
    // that defines one twice in the same scene therefore fails at the second placement.
    auto [it, fresh] = uniques_.try_emplace(name, Unique{index, pointer});
    if (!fresh) {
      Fail(pointer, "%" + Printable(name) + " is defined twice in one scene; first at " +
                        (it->second.pointer.empty() ? "/" : it->second.pointer));
    }
  }

  // Appends a copy of the prefab's objects and returns the index of the copy's root. The library
  // may have to compile the prefab first, and an error from there is wrapped with the place in
  // this file, so nested prefabs give a chain of messages.
  int PlacePrefab(const json& name, const std::string& pointer, int parent, const char* verb) {
    if (!name.is_string()) Fail(pointer, "expected a prefab's name, not " + Describe(name));
    std::shared_ptr<const SceneTemplate> prefab;
    try {
      prefab = library_.Prefab(name.get<std::string>());
    } catch (const ContentError& error) {
      Fail(pointer, verb + Describe(name) + ": " + error.what());
    }
    // Tested for the prefab as a whole before copying, since its size is known and NewNode's own
    // test is not passed on this way.
    if (result_.nodes.size() + prefab->nodes.size() > kMaxObjects) {
      Fail(pointer, "placing prefab " + Describe(name) + " expands the file to more than " +
                        std::to_string(kMaxObjects) + " objects");
    }
    const int offset = static_cast<int>(result_.nodes.size());
    for (NodeTemplate node : prefab->nodes) {
      // Indexes in the template count from its own root. With 10 objects already here, a copied
      // object whose parent was 2 gets parent 12, and the template's root gets the parent of the
      // placement.
      node.parent = node.parent < 0 ? parent : node.parent + offset;
      for (ComponentTemplate& component : node.components) {
        for (FieldSetting& setting : component.fields) Shift(setting.value, offset);
      }
      result_.nodes.push_back(std::move(node));
    }
    // The root at offset is left out because the placement may still rename it; Node registers it
    // afterwards. The other names were checked when the prefab was compiled, so they cannot clash
    // under their new parents.
    for (std::size_t i = offset + 1; i < result_.nodes.size(); ++i) {
      siblings_.emplace(SiblingKey(result_.nodes[i].parent, result_.nodes[i].name),
                        static_cast<int>(i));
    }
    for (const auto& [unique, node] : prefab->uniques) DefineUnique(unique, node + offset, pointer);
    if (prefab->sceneRefs > 0) {
      // The chain of placements a reference passed through, for the error that names it.
      ForEachSceneRef(result_.nodes, offset, [&](SceneRef& ref, TemplateValue&) {
        // If b.json placed a at /children/0/prefab and this scene now places b, the origin gains "
        // <- b.json: /children/0/prefab". The prefab and placement are then set to b and its place
        // in the scene, so an error points into the file being compiled.
        if (!ref.placement.empty()) ref.origin += " <- " + prefab->source + ": " + ref.placement;
        ref.prefab = name.get<std::string>();
        ref.placement = pointer.empty() ? "/" : pointer;
      });
    }
    // The prefab's own placements follow with shifted roots, so an object deep in the tree can
    // still be traced to the file it came from.
    result_.placements.emplace_back(offset, prefab->source);
    for (const auto& [root, source] : prefab->placements) {
      result_.placements.emplace_back(root + offset, source);
    }
    for (const auto& resource : prefab->resources) Keep(resource);
    return offset;
  }

  // Moves the object indexes in a copied setting by offset, through lists and call arguments. A
  // SceneRef holds a path instead of an index and needs no change.
  static void Shift(TemplateValue& value, int offset) {
    // A negative node stands for no object and has to stay negative.
    if (auto* ref = std::get_if<NodeRef>(&value.data); ref && ref->node >= 0) ref->node += offset;
    if (auto* call = std::get_if<TemplateCall>(&value.data)) {
      // Needs no such test, because Call refuses a call without a target.
      call->target.node += offset;
      for (TemplateValue& argument : call->arguments) Shift(argument, offset);
    }
    if (auto* list = std::get_if<std::vector<TemplateValue>>(&value.data)) {
      for (TemplateValue& item : *list) Shift(item, offset);
    }
  }

  void Generate(const json& request, const std::string& pointer, int index) {
    if (!request.is_object() || request.size() != 1) {
      Fail(pointer, "expected one generator and its settings, such as {\"vehicle\": \"Sparrow\"}");
    }
    const std::string name = request.begin().key();
    const NodeGenerator* generator = library_.FindGenerator(name);
    if (!generator) Fail(pointer + "/" + Escape(name), "no generator is called " + name);
    if (std::string error = generator->check(request.begin().value()); !error.empty()) {
      Fail(pointer + "/" + Escape(name), error);
    }
    NodeTemplate& node = result_.nodes[index];
    // Set before the test below, so a placement that repeats its prefab's generator runs it with
    // the new settings.
    node.generate = generator->prepare(request.begin().value());
    if (!node.generator.empty()) {
      // A placement may run its prefab's generator with other settings; the components it adds
      // are the prefab's already.
      if (node.generator != name) {
        Fail(pointer + "/" + Escape(name), "the prefab is generated by " + node.generator +
                                               ", which a placement may set but not replace");
      }
      return;
    }
    node.generator = name;
    // These components exist before any entry mentions them, so that the object's own list can
    // configure them and paths can refer to them.
    for (const std::string& className : generator->adds) {
      node.components.push_back(
          {ClassRegistry::Instance().Find(className), true, true, {}, pointer});
    }
  }

  // Anchors, offset and size against the parent's rect, as one RectTransform.
  void Rect(const json& rect, const std::string& pointer, int index, int scope) {
    RequireObject(rect, pointer);
    AllowKeys(rect, pointer,
              {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "stretch"});
    json fields = json::object();
    // Stretch goes first as a set of defaults that the more exact keys may replace: with "size":
    // [10, 0] beside it, the anchors stay at 0 and 1 while sizeDelta becomes [10, 0].
    if (rect.contains("stretch")) {
      if (rect["stretch"] != true) Fail(pointer + "/stretch", "expected true");
      fields["anchorMin"] = {0, 0};
      fields["anchorMax"] = {1, 1};
      fields["sizeDelta"] = {0, 0};
    }
    // Sets both corners to one point; an anchorMin or anchorMax given as well replaces its half in
    // the loop below.
    if (rect.contains("anchor")) fields["anchorMin"] = fields["anchorMax"] = rect["anchor"];
    for (auto [from, to] : {std::pair{"anchorMin", "anchorMin"},
                            {"anchorMax", "anchorMax"},
                            {"pivot", "pivot"},
                            {"position", "anchoredPosition"},
                            {"size", "sizeDelta"}}) {
      if (rect.contains(from)) fields[to] = rect[from];
    }
    fields["class"] = "RectTransform";
    // pending_ will point at this JSON, so it is held on the heap, where growth of the vector does
    // not move it.
    synthesized_.push_back(std::make_unique<json>(std::move(fields)));
    Component(*synthesized_.back(), pointer, index, Joining::kMergeOrAdd, scope);
  }

  void Component(const json& entry, const std::string& pointer, int index, Joining joining,
                 int scope, bool added = false) {
    RequireObject(entry, pointer);
    const std::string className = RequireString(entry, "class", pointer);
    const ClassInfo* info = ClassRegistry::Instance().Find(className);
    if (!info || !info->isComponent)
      Fail(pointer + "/class", "unknown component class " + Printable(className));
    if (const ComponentExpander* expander = library_.FindExpander(className)) {
      // The rewritten entry goes through Component again and meets the expander a second time. An
      // expander therefore has to return nothing for an entry it has already rewritten, or the
      // recursion would not end.
      if (std::optional<ComponentExpansion> expansion = (*expander)(entry)) {
        if (!expansion->error.empty()) Fail(pointer, expansion->error);
        synthesized_.push_back(std::make_unique<json>(std::move(expansion->entry)));
        Component(*synthesized_.back(), pointer, index, joining, scope, added);
        for (auto& [implied, below] : expansion->implied) {
          synthesized_.push_back(std::make_unique<json>(std::move(implied)));
          // Implied components are new ones even if the object has that class already. Their
          // pointer is put below the entry that caused them, which is where the file can be
          // changed.
          Component(*synthesized_.back(), pointer + below, index, Joining::kNew, scope, true);
        }
        return;
      }
    }
    NodeTemplate& node = result_.nodes[index];
    int component = -1;
    if (joining == Joining::kNew) {
      // An entry in a plain object's list sets up a component its generator made, if there is one
      // of exactly this class. Otherwise the entry stands for a new component.
      for (std::size_t i = 0; i < node.components.size() && !added; ++i) {
        if (node.components[i].info == info && node.components[i].madeByGenerator)
          component = static_cast<int>(i);
      }
    } else {
      component = OnlyComponentOf(index, className, pointer);
      if (component < 0 && joining == Joining::kMerge) {
        Fail(pointer + "/class",
             "the object has no " + className + " to merge into; a new component goes in \"add\"");
      }
    }
    if (component < 0) {
      // A class without a creator can still be found by name and used for references, but no
      // object can be given one.
      if (!info->create) Fail(pointer + "/class", className + " cannot be added: it is abstract");
      node.components.push_back({info, false, true, {}, pointer});
      component = static_cast<int>(node.components.size()) - 1;
    }
    // From here on, errors about this component point at the entry that configures it rather than
    // at the generator's request.
    if (node.components[component].madeByGenerator) node.components[component].pointer = pointer;
    if (auto it = entry.find("enabled"); it != entry.end()) {
      if (!it->is_boolean()) Fail(pointer + "/enabled", "expected true or false");
      node.components[component].enabled = it->get<bool>();
    }
    // The fields wait because their paths may name objects that Node has not reached yet. Whether
    // the component is enabled needs no path, so that is settled above.
    pending_.push_back({index, component, &entry, pointer, scope});
  }

  // Every placement, variant and override names paths inside the prefab first.
  void Overrides(const json& overrides, const std::string& pointer, int root) {
    RequireObject(overrides, pointer);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      const std::string where = pointer + "/" + Escape(it.key());
      const std::string& key = it.key();
      RequireObject(it.value(), where);
      // A key is tried as an object first and as a component second. Body/Light means the object
      // Light under Body if there is one, else the Light component on Body.
      if (key == "." || (!HasEmptySegment(key) && Descend(root, key) >= 0)) {
        const int node = key == "." ? root : Descend(root, key);
        AllowKeys(it.value(), where,
                  {"tag", "layer", "active", "position", "rotation", "scale", "rect", "components",
                   "add"});
        ObjectKeys(it.value(), where, node, Joining::kMerge, root);
        continue;
      }
      const std::size_t slash = key.rfind('/');
      const std::string className = slash == std::string::npos ? key : key.substr(slash + 1);
      int node = root;
      if (slash != std::string::npos) {
        const std::string path = key.substr(0, slash);
        // A key with its slash in front leaves an empty path here, which counts as no object
        // instead of as the root.
        node = HasEmptySegment(path) ? -1 : Descend(root, path);
        if (node < 0) Fail(where, "the prefab has no object at " + Printable(path));
      }
      const int component = OnlyComponentOf(node, className, where);
      if (component < 0) {
        Fail(where, "the object has no " + Printable(className) + " component to override");
      }
      // The root serves as scope, so paths in these values are looked up inside the placed prefab
      // before the rest of the file.
      pending_.push_back({node, component, &it.value(), where, root});
    }
  }

  // The object's one component of the class; -1 when it has none, an error when it has several.
  int OnlyComponentOf(int node, std::string_view className, const std::string& pointer) const {
    const auto& components = result_.nodes[node].components;
    int found = -1;
    for (std::size_t i = 0; i < components.size(); ++i) {
      // Goes by the exact name, so a component of a derived class does not count as one of its
      // base.
      if (components[i].info->name != className) continue;
      if (found >= 0) {
        Fail(pointer, "the object has more than one " + std::string(className) +
                          ", so a merge or override cannot tell which");
      }
      found = static_cast<int>(i);
    }
    return found;
  }

  int ChildNamed(int parent, std::string_view name) const {
    auto it = siblings_.find(SiblingKey(parent, name));
    return it == siblings_.end() ? -1 : it->second;
  }

  // Follows child names from a node; -1 when a name is missing or empty.
  int Descend(int from, std::string_view path) const {
    if (!path.empty() && HasEmptySegment(path)) return -1;
    int node = from;
    // For a/b the first turn finds a and cuts its two characters off, the second finds b and
    // leaves nothing. An empty path returns the starting object itself, and a missing name ends
    // the walk with -1.
    while (!path.empty() && node >= 0) {
      const std::size_t slash = std::min(path.find('/'), path.size());
      node = ChildNamed(node, path.substr(0, slash));
      path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return node;
  }

  // A path from a root of the file, or from a placed template's root inside its overrides.
  int Resolve(const std::string& path, int scope) const {
    // Inside a scope, "." is the scope's root and a path is tried from there first. If that leads
    // nowhere, it is read from the roots of the file as if no scope were given.
    if (scope >= 0) {
      if (path == ".") return scope;
      if (int inside = Descend(scope, path); inside >= 0) return inside;
    }
    // Track/Gate/Lamp is cut at 5: Track is looked up among the roots and Gate/Lamp is followed
    // from there.
    const std::size_t slash = std::min(path.find('/'), path.size());
    const int root = ChildNamed(-1, std::string_view(path).substr(0, slash));
    if (root < 0 || slash == path.size()) return root;
    return Descend(root, std::string_view(path).substr(slash + 1));
  }

  bool HasComponent(int node, const std::string& refClass) const {
    // A reference to the object itself needs no component. For "Component" one of whatever class
    // will do, and for other names a derived class is accepted.
    if (refClass == "GameObject") return true;
    const ClassInfo* wanted = ClassRegistry::Instance().Find(refClass);
    for (const ComponentTemplate& component : result_.nodes[node].components) {
      if (refClass == "Component" || (wanted && component.info->IsA(*wanted))) return true;
    }
    return false;
  }

  void Finish() {
    // Overrides come after the template's own settings, so they win.
    for (const PendingFields& pending : pending_) Fields(pending);
    // Placed prefabs received these when they were compiled, but settings of this file may have
    // been appended since, so they are added again at the end.
    for (const FieldOverride& override : library_.overrides()) Override(override);
    // A prefab keeps its open references, as the objects they name belong to the scene that places
    // it.
    if (!isPrefab_)
      ForEachSceneRef(result_.nodes, 0, [&](SceneRef& ref, TemplateValue& value) {
        value.data = ResolveSceneRef(ref);
      });
  }

  void Override(const FieldOverride& override) {
    for (NodeTemplate& node : result_.nodes) {
      for (ComponentTemplate& component : node.components) {
        // Matches the class itself and not those derived from it. A wrong override goes unnoticed
        // until a file with a component of that class is compiled.
        if (component.info->name != override.className) continue;
        const FieldInfo* field = component.info->FindField(override.field);
        Value value;
        if (!field || !field->set || !ConvertValue(override.value, field->type(), value)) {
          Fail(component.pointer, "the program cannot set " + override.className + "." +
                                      override.field + " to " + FormatValue(override.value));
        }
        if (std::string error = field->range.Check(value); !error.empty()) {
          Fail(component.pointer, override.className + "." + override.field + ": " + error);
        }
        // Appended behind what the file set, and so it wins.
        component.fields.push_back({field, {value}, component.pointer});
      }
    }
  }

  // A reference a placed prefab left to this scene.
  NodeRef ResolveSceneRef(const SceneRef& ref) const {
    const std::string from =
        "prefab " + ref.prefab + " (" + ref.origin + ") names " + Printable(ref.path) + ", ";
    // The stored path still has its first character. %Gate goes to FindUnique as it is, while
    // /Track/Gate loses its slash and is read from the scene's roots.
    const int node =
        ref.path.front() == '%' ? FindUnique(ref.path) : Resolve(ref.path.substr(1), -1);
    if (node < 0) Fail(ref.placement, from + "which is not in this scene");
    if (!HasComponent(node, ref.refClass)) {
      Fail(ref.placement, from + "which has no " + ref.refClass + " component");
    }
    if (ref.spatial && IsUi(node)) Fail(ref.placement, from + "a UI object, not one in the world");
    return {node};
  }

  // %Name or %Name/child/path; -1 when the name is not defined here.
  int FindUnique(std::string_view path) const {
    // For %Gate/Lamp the slash is at 5, so the name is the four characters after the % and Lamp is
    // followed from the object found.
    const std::size_t slash = std::min(path.find('/'), path.size());
    auto it = uniques_.find(std::string(path.substr(1, slash - 1)));
    if (it == uniques_.end()) return -1;
    return slash == path.size() ? it->second.index
                                : Descend(it->second.index, path.substr(slash + 1));
  }

  bool IsUi(int node) const { return IsUiNode(result_.nodes[node]); }

  void Fields(const PendingFields& pending) {
    // Holds during the loop because compiling values adds no components or objects.
    ComponentTemplate& component = result_.nodes[pending.node].components[pending.component];
    for (auto it = pending.fields->begin(); it != pending.fields->end(); ++it) {
      if (pending.scopeNode < 0 && (it.key() == "class" || it.key() == "enabled")) continue;
      const std::string where = pending.pointer + "/" + Escape(it.key());
      const FieldInfo* field = component.info->FindField(it.key());
      if (!field || field->isStatic) {
        Fail(where, component.info->name + " has no field " + it.key());
      }
      if (!field->set) Fail(where, component.info->name + "." + field->name + " is read-only");
      // Reference reads this to learn whether the field wants an object in the world, without
      // passing it through lists, records and calls.
      range_ = &field->range;
      TemplateValue value = Compile(it.value(), field->detail, false, where, pending.scopeNode);
      CheckRange(value, field->range, where);
      component.fields.push_back({field, std::move(value), where});
    }
    range_ = nullptr;
  }

  void CheckRange(const TemplateValue& value, const FieldRange& range,
                  const std::string& pointer) const {
    if (!range.bounded()) return;
    if (const Value* plain = std::get_if<Value>(&value.data)) {
      if (std::string error = range.Check(*plain); !error.empty()) Fail(pointer, error);
    }
    // A list is held to the range entry by entry, so an error on the third one points at /2 below
    // the field.
    if (const auto* list = std::get_if<std::vector<TemplateValue>>(&value.data)) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        CheckRange((*list)[i], range, pointer + "/" + std::to_string(i));
      }
    }
  }

  TemplateValue Compile(const json& value, const TypeDetail& detail, bool element,
                        const std::string& pointer, int scope) {
    // One detail describes a list and its items alike: the first call reads it by type, and the
    // calls for the items come back with `element` set and go by elementType.
    const ValueType type = element ? detail.elementType : detail.type;
    // Does not return, since Fail throws; the result type is there so that a case can write it as
    // a return.
    auto expect = [&](const std::string& what) -> TemplateValue {
      Fail(pointer, "expected " + what + ", not " + Describe(value));
    };
    switch (type) {
      case ValueType::kBool:
        if (!value.is_boolean()) return expect("true or false");
        return {Value(value.get<bool>())};
      case ValueType::kInt: {
        if (!value.is_number_integer() || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
          return expect("a whole number from -2147483648 to 2147483647");
        }
        return {Value(value.get<int>())};
      }
      case ValueType::kFloat:
        return {Value(Number(value, pointer))};
      case ValueType::kString:
        if (!value.is_string()) return expect("a text");
        return {Value(value.get<std::string>())};
      case ValueType::kEnum: {
        std::string names;
        // The names gathered on the way serve the error message, and matching is exact, including
        // upper and lower case.
        for (const std::string& name : detail.enumNames) {
          if (value.is_string() && value.get_ref<const std::string&>() == name)
            return {Value(name)};
          names += (names.empty() ? "" : ", ") + name;
        }
        return expect("one of " + names);
      }
      case ValueType::kVector2:
      case ValueType::kVector3:
      case ValueType::kColor: {
        const std::size_t size = type == ValueType::kVector2 ? 2 : 3;
        // A colour may leave out its fourth number; the vectors take their exact length.
        const bool fits = value.is_array() && (value.size() == size ||
                                               (type == ValueType::kColor && value.size() == 4));
        if (!fits) {
          return expect(type == ValueType::kVector2   ? "[x, y]"
                        : type == ValueType::kVector3 ? "[x, y, z]"
                                                      : "a colour [r, g, b] or [r, g, b, a]");
        }
        Value::List numbers;
        for (std::size_t i = 0; i < value.size(); ++i) {
          numbers.emplace_back(Number(value[i], pointer + "/" + std::to_string(i)));
        }
        Value vector;
        ConvertValue(Value(std::move(numbers)), type, vector);
        return {vector};
      }
      case ValueType::kObject:
        return Reference(value, detail.refClass, pointer, scope);
      case ValueType::kList: {
        if (!value.is_array()) return expect("a list");
        std::vector<TemplateValue> items;
        for (std::size_t i = 0; i < value.size(); ++i) {
          items.push_back(
              Compile(value[i], detail, true, pointer + "/" + std::to_string(i), scope));
        }
        return {std::move(items)};
      }
      case ValueType::kRecord:
        return Record(value, *detail.record, pointer, scope);
      case ValueType::kCall:
        return {Call(value, pointer, scope)};
      case ValueType::kResource:
        return Resource(value, detail.resourceKind, pointer);
      case ValueType::kNone:
        break;
    }
    Fail(pointer, "this field cannot be set from a file");
  }

  // A record lists every field in declared order; those the file leaves out keep their defaults.
  TemplateValue Record(const json& value, const RecordInfo& record, const std::string& pointer,
                       int scope) {
    if (!value.is_object()) {
      Fail(pointer, "expected " + record.name + " {\"field\": value, ...}, not " + Describe(value));
    }
    std::vector<TemplateValue> fields;
    // Starts from the defaults and replaces entries by position. With defaults [1, 2, 3] and a
    // file that gives 5 for the second field, the result is [1, 5, 3].
    for (const Value& field : *record.defaults.As<Value::List>()) fields.push_back({field});
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string where = pointer + "/" + Escape(it.key());
      const int index = record.FieldIndex(it.key());
      if (index < 0) Fail(where, record.name + " has no field " + it.key());
      fields[static_cast<std::size_t>(index)] = Compile(
          it.value(), record.fields[static_cast<std::size_t>(index)].detail, false, where, scope);
    }
    return {std::move(fields)};
  }

  // A path inside the file, %Name for the scene's object of that unique name, or /path from
  // the scene's root; a prefab leaves the last two to the scene that places it.
  TemplateValue Reference(const json& value, const std::string& refClass,
                          const std::string& pointer, int scope) const {
    // Null is a setting of its own: appended after a prefab's reference, it clears that reference.
    if (value.is_null()) return {NodeRef{}};
    if (!value.is_string()) {
      Fail(pointer, "expected a path to " + Article(refClass) + ", not " + Describe(value));
    }
    const std::string& path = value.get_ref<const std::string&>();
    const bool sceneWide = !path.empty() && (path.front() == '%' || path.front() == '/');
    const std::string_view steps = sceneWide ? std::string_view(path).substr(1) : path;
    // Refuses the empty path too, so front() below has a character to read.
    if (HasEmptySegment(steps)) Fail(pointer, "a path has an empty step: " + Printable(path));
    const bool spatial = range_ && range_->spatial;
    int node = -1;
    if (path.front() == '%') {
      node = FindUnique(path);
    } else {
      // A leading slash drops the scope, so that inside an override the path starts at the file's
      // roots and not at the placed prefab.
      node = Resolve(std::string(steps), path.front() == '/' ? -1 : scope);
    }
    // A prefab looks among its own objects first and leaves open just what it cannot find. The
    // scene tests the component and the UI rule once it has the object.
    if (node < 0 && sceneWide && isPrefab_) {
      return {SceneRef{path, refClass, spatial, source_ + ": " + pointer, {}, {}}};
    }
    if (node < 0 && path.front() == '%') {
      Fail(pointer,
           Printable(path) + " names no object: no object here is \"unique\" with that name");
    }
    if (node < 0) Fail(pointer, "no object at " + Printable(path));
    if (!HasComponent(node, refClass)) {
      Fail(pointer, Printable(path) + " has no " + refClass + " component");
    }
    if (spatial && IsUi(node))
      Fail(pointer, Printable(path) + " is a UI object, not one in the world");
    return {NodeRef{node}};
  }

  static std::string Article(const std::string& refClass) {
    return refClass == "GameObject" ? "an object" : "a " + refClass;
  }

  // {"target": PATH, "operation": NAME, "args": [...]}: the first component at PATH that has
  // the operation, called with arguments of the types it takes.
  TemplateCall Call(const json& value, const std::string& pointer, int scope) {
    RequireObject(value, pointer);
    AllowKeys(value, pointer, {"target", "operation", "args"});
    const std::string operation = RequireString(value, "operation", pointer);
    const TemplateValue reference =
        Reference(Member(value, "target", pointer), "GameObject", pointer + "/target", scope);
    const NodeRef* found = std::get_if<NodeRef>(&reference.data);
    // A reference left open for the scene is refused, because the call stores the index of its
    // component now and that takes a known object.
    if (!found) Fail(pointer + "/target", "a call's target is an object of the same file");
    const NodeRef target = *found;
    if (target.node < 0) Fail(pointer + "/target", "a call needs a target");
    const auto& components = result_.nodes[target.node].components;
    // The first component with the operation is the one called. If the number of arguments does
    // not fit it, the call fails and later components are not tried.
    for (std::size_t i = 0; i < components.size(); ++i) {
      const MethodInfo* method = components[i].info->FindMethod(operation);
      if (!method) continue;
      TemplateCall call{{target.node, static_cast<int>(i)}, operation, {}};
      // Stands in for missing args, so an operation without parameters can leave them out. It is a
      // named variable because args refers to it.
      const json none = json::array();
      const json& args = value.contains("args") ? value["args"] : none;
      if (!args.is_array() || args.size() != method->params.size()) {
        Fail(pointer + "/args", components[i].info->name + "." + operation + " takes " +
                                    std::to_string(method->params.size()) + " arguments");
      }
      for (std::size_t a = 0; a < args.size(); ++a) {
        call.arguments.push_back(Compile(args[a], method->params[a], false,
                                         pointer + "/args/" + std::to_string(a), scope));
      }
      return call;
    }
    Fail(pointer + "/operation", "no component at the target has an operation " + operation);
  }

  TemplateValue Resource(const json& value, const std::string& kind, const std::string& pointer) {
    if (value.is_null()) return {Value(ringroad::Resource{kind, nullptr})};
    // Prefabs come from the library by name and have no decoder; loading one here may compile its
    // file.
    if (kind == Prefab::kResourceKind) {
      if (!value.is_string()) Fail(pointer, "expected a prefab's name, not " + Describe(value));
      std::shared_ptr<const SceneTemplate> prefab;
      try {
        prefab = library_.Prefab(value.get<std::string>());
      } catch (const ContentError& error) {
        Fail(pointer, std::string("cannot use prefab ") + Describe(value) + ": " + error.what());
      }
      if (prefab->sceneRefs > 0) {
        Fail(pointer, "prefab " + Describe(value) +
                          " names objects of the scene that places it, so it cannot be made alone");
      }
      // The lambda holds the template, which keeps it alive for as long as objects may still be
      // made from it. Build gives a list of objects and the first is the root.
      ringroad::Prefab made{prefab->name, [prefab] { return prefab->Build().front(); }};
      return {ValueTraits<ringroad::Prefab>::To(made)};
    }
    const ResourceDecoder* decoder = library_.FindDecoder(kind);
    if (!decoder) Fail(pointer, "no description of a " + kind + " can be read");
    if (std::string error = decoder->check(value); !error.empty()) Fail(pointer, error);
    auto resource = library_.SharedResource(*decoder, kind, value);
    Keep(resource);
    return {resource};
  }

  // Each asset once, so an asynchronous load makes it once.
  void Keep(const std::shared_ptr<const LazyResource>& resource) {
    auto& resources = result_.resources;
    // Comparing pointers is enough, as SharedResource gives identical descriptions the same
    // object.
    if (std::find(resources.begin(), resources.end(), resource) == resources.end()) {
      resources.push_back(resource);
    }
  }

  // Remembers where the name was first defined, which the error for a second definition quotes.
  struct Unique {
    int index;
    std::string pointer;
  };

  const std::string& source_;
  ContentLibrary& library_;
  SceneTemplate& result_;
  const bool isPrefab_;
  // In the order of the file, which is the order in which the settings take effect.
  std::vector<PendingFields> pending_;
  // Owns the entries made here, from rects and expanders, until the pending fields that point at
  // them are compiled.
  std::vector<std::unique_ptr<json>> synthesized_;
  std::unordered_map<std::string, int> siblings_;  // by parent and name
  // Names without their %, both those of this file and those brought by placed prefabs.
  std::map<std::string, Unique> uniques_;
  const FieldRange* range_ = nullptr;  // of the field being compiled
};

}  // namespace

std::shared_ptr<SceneTemplate> CompileSceneFile(const json& document, const std::string& source,
                                                bool isPrefab, ContentLibrary& library) {
  auto result = std::make_shared<SceneTemplate>();
  result->source = source;
  // The compiler holds references to the source name, the library and the result, and fills the
  // result in place. If it throws, the half-built template is dropped with this function and the
  // caller gets none of it.
  Compiler compiler(source, library, *result, isPrefab);
  if (isPrefab) {
    compiler.CompilePrefab(document);
  } else {
    compiler.CompileScene(document);
  }
  return result;
}

}  // namespace ringroad
