/*
 * Turns the JSON that content files use for meshes, collision shapes, materials and clips into
 * assets, and registers the functions that do so with a ContentLibrary. Each kind has a check,
 * which returns an error text or an empty string, and a maker, which indexes and converts without
 * testing anything and so must run only on JSON its check accepted. Shapes serve both drawn and
 * collision meshes. Two further hooks work on whole components: one expands "collide" keys into
 * extra collider entries, the other compares a camera's clip planes.
 */
#include "platform/content/StandardDecoders.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/ClipLibrary.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/TextureLibrary.h"

namespace ringroad {
namespace {

using nlohmann::json;

// Generated meshes stay small enough to draw in one call.
constexpr int kMaxGridCells = 200;
// The largest size accepted, itself included.
constexpr float kMaxSize = 100000;
// A texture repeats every so many metres: from a tenth of a metre to a kilometre.
constexpr double kMinTiling = 0.1, kMaxTiling = 1000;

// Zero and negative sizes are refused, so every length that reaches a mesh builder from here is
// positive. The type test comes first because get<double> throws on anything but a number.
bool IsSize(const json& value) {
  return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() > 0 &&
         value.get<double>() <= kMaxSize;
}

bool IsSizes(const json& value, std::size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (const json& item : value) {
    if (!IsSize(item)) return false;
  }
  return true;
}

// Unlike IsSizes, this lets zero, negative and very large numbers through, as positions, rotations
// and colours may need them.
bool IsNumbers(const json& value, std::size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (const json& item : value) {
    if (!item.is_number() || !std::isfinite(item.get<double>())) return false;
  }
  return true;
}

// Components have no upper limit here, so an emission brighter than 1 passes.
bool IsColour(const json& value) {
  return IsNumbers(value, 3) || IsNumbers(value, 4);
}

// Needs an array of at least three numbers, which IsSizes or IsNumbers with a count of 3 has
// established.
glm::vec3 Vec3(const json& value) {
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// A colour of three numbers is opaque: [1, 0, 0] becomes (1, 0, 0, 1).
glm::vec4 Colour(const json& value) {
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
          value.size() == 4 ? value[3].get<float>() : 1.0f};
}

const char* kShapeForms =
    "a shape: {\"box\": [x, y, z]}, {\"cylinder\": [radius, height]}, "
    "{\"cone\": [radius, height]}, {\"sphere\": radius}, "
    "{\"torus\": [radius, tube]}, {\"plane\": [width, depth]}, {\"grid\": [width, depth, cells]}, "
    "{\"ramp\": [x, y, z]} or {\"parts\": [...]}";

// Accepts an object with exactly one key, the form, whose value holds that form's arguments. The
// result is empty when the shape is good. A list of parts calls back in for each part's mesh and
// puts "part 2: " or the like before the error, so nested faults read from the outside in. A new
// form needs a branch both here and in MakeShape.
std::string CheckShape(const json& value, int depth = 0) {
  if (!value.is_object() || value.size() != 1) return std::string("expected ") + kShapeForms;
  const std::string& form = value.begin().key();
  const json& args = value.begin().value();
  bool fits = false;
  if (form == "box" || form == "ramp") fits = IsSizes(args, 3);
  if (form == "cylinder" || form == "cone" || form == "torus" || form == "plane") {
    fits = IsSizes(args, 2);
  }
  if (form == "sphere") fits = IsSize(args);
  if (form == "grid") {
    // The cell count must be written as an integer, from 1 to 200 inclusive: 20 passes, 20.0 does
    // not. The size test before it keeps args[2] from being read past the end of a shorter list.
    fits = args.is_array() && args.size() == 3 && IsSize(args[0]) && IsSize(args[1]) &&
           args[2].is_number_integer() && args[2] >= 1 && args[2] <= kMaxGridCells;
  }
  if (form == "parts") {
    // The outermost shape has depth 0, so lists of parts may nest five deep (depths 0 to 4) and a
    // sixth is refused. This also bounds the recursion of MakeShape, which has no limit of its
    // own. An empty list is refused, so a combined mesh has at least one part.
    if (depth > 4 || !args.is_array() || args.empty()) return "expected a list of parts";
    for (std::size_t i = 0; i < args.size(); ++i) {
      const json& part = args[i];
      const std::string where = "part " + std::to_string(i) + ": ";
      if (!part.is_object() || !part.contains("mesh")) return where + "expected {\"mesh\": ...}";
      // Keys are walked rather than looked up, so that a misspelt one is reported instead of
      // silently ignored.
      for (auto it = part.begin(); it != part.end(); ++it) {
        const std::string& key = it.key();
        if (key == "mesh") {
          if (std::string error = CheckShape(it.value(), depth + 1); !error.empty()) {
            return where + error;
          }
        } else if (key == "position" || key == "rotation" || key == "scale") {
          if (!IsNumbers(it.value(), 3)) return where + key + " expects [x, y, z]";
        } else if (key == "color") {
          if (!IsColour(it.value())) return where + "color expects [r, g, b] or [r, g, b, a]";
        } else {
          return where + "unknown key " + key;
        }
      }
    }
    return {};
  }
  if (fits) return {};
  // An unknown form arrives here too, since no branch set `fits`. Its name is cut to 20 bytes so
  // that a long key can't swamp the message.
  return "bad sizes for \"" + form.substr(0, 20) + "\"; expected " + kShapeForms;
}

// Picks the same forms as CheckShape. Whatever matches no named form is taken for a list of parts,
// which holds only because the check has refused unknown forms.
std::shared_ptr<Mesh> MakeShape(const json& value) {
  const std::string& form = value.begin().key();
  const json& args = value.begin().value();
  if (form == "box") return BoxMesh(Vec3(args));
  if (form == "ramp") return RampMesh(Vec3(args));
  if (form == "cylinder") return CylinderMesh(args[0].get<float>(), args[1].get<float>());
  if (form == "cone") return ConeMesh(args[0].get<float>(), args[1].get<float>());
  if (form == "torus") return TorusMesh(args[0].get<float>(), args[1].get<float>());
  if (form == "plane") return PlaneMesh(args[0].get<float>(), args[1].get<float>());
  if (form == "sphere") return SphereMesh(args.get<float>());
  if (form == "grid") {
    return GridMesh(args[0].get<float>(), args[1].get<float>(), args[2].get<int>());
  }
  std::vector<MeshPart> parts;
  for (const json& part : args) {
    // Builds the part's own mesh first, by recursion for nested lists. Keys that are absent leave
    // the MeshPart's defaults in place.
    MeshPart made{MakeShape(part["mesh"])};
    if (part.contains("position")) made.position = Vec3(part["position"]);
    if (part.contains("rotation")) made.rotation = EulerDegrees(Vec3(part["rotation"]));
    if (part.contains("scale")) made.scale = Vec3(part["scale"]);
    if (part.contains("color")) made.color = Colour(part["color"]);
    parts.push_back(std::move(made));
  }
  return CombineMeshes(parts);
}

// Takes one number for both directions or a pair. Because the lower bound is above zero, a tiling
// can be divided by.
bool IsTiling(const json& value) {
  auto fits = [](const json& item) {
    return item.is_number() && item.get<double>() >= kMinTiling && item.get<double>() <= kMaxTiling;
  };
  if (value.is_array()) return value.size() == 2 && fits(value[0]) && fits(value[1]);
  return fits(value);
}

// A single number is used for both directions: 4 becomes (4, 4).
glm::vec2 Tiling(const json& value) {
  if (value.is_array()) return {value[0].get<float>(), value[1].get<float>()};
  return glm::vec2(value.get<float>());
}

// Collects the names while searching, so that a failed search already has the full list for its
// message. A value that is not a string matches nothing and gets the same message.
std::string CheckTexture(const json& value) {
  std::string names;
  for (const std::string& name : TextureLibrary::Names()) {
    if (value.is_string() && value.get_ref<const std::string&>() == name) return {};
    names += (names.empty() ? "" : ", ") + name;
  }
  return "texture expects a surface's name: one of " + names;
}

// An array can pass only as a colour; anything else must be an object. Every key is optional, so
// {} is accepted too, and MakeMaterial gives it plain white.
std::string CheckMaterial(const json& value) {
  if (IsColour(value)) return {};
  if (!value.is_object()) {
    return "expected a colour [r, g, b(, a)] or {\"color\": ..., \"emission\": ..., "
           "\"texture\": ..., \"tiling\": ...}";
  }
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    if (key == "texture") {
      if (std::string error = CheckTexture(it.value()); !error.empty()) return error;
    } else if (key == "tiling") {
      if (!IsTiling(it.value())) {
        return "tiling expects the metres one repeat covers, 0.1 to 1000: a number or "
               "[across, along]";
      }
    } else if (key == "color" || key == "emission") {
      if (!IsColour(it.value())) return key + " expects [r, g, b] or [r, g, b, a]";
    } else {
      return "unknown key " + key.substr(0, 40);
    }
  }
  // Tested after the loop because it concerns two keys together, whichever comes first.
  if (value.contains("tiling") && !value.contains("texture")) return "tiling needs a texture";
  return {};
}

std::shared_ptr<Material> MakeMaterial(const json& value) {
  // After CheckMaterial an array can only be the short form, a bare colour.
  if (value.is_array()) return std::make_shared<Material>(Colour(value));
  auto material = std::make_shared<Material>(value.contains("color") ? Colour(value["color"])
                                                                     : glm::vec4(1.0f));
  if (value.contains("emission")) {
    material->SetColor(Material::kEmissionColor, Colour(value["emission"]));
  }
  if (value.contains("texture")) {
    // Without a "tiling" key the material's own default repeat is used.
    material->SetTexture(
        TextureLibrary::Get(value["texture"].get<std::string>()),
        value.contains("tiling") ? Tiling(value["tiling"]) : Material::kDefaultTiling);
  }
  return material;
}

// Works as CheckTexture does, against the clip names.
std::string CheckClip(const json& value) {
  std::string names;
  for (const std::string& name : ClipLibrary::Names()) {
    if (value.is_string() && value.get_ref<const std::string&>() == name) return {};
    names += (names.empty() ? "" : ", ") + name;
  }
  return "expected a clip's name: one of " + names;
}

// A shape written once for the eye and the body alike: "collide": true on a MeshRenderer gives it
// a MeshCollider of its mesh, and on a box part a BoxCollider where that part stands.
std::optional<ComponentExpansion> ExpandCollide(const json& entry) {
  const auto mesh = entry.find("mesh");
  const bool whole = entry.contains("collide");
  // Stays null unless the mesh is an object with "parts", so a malformed mesh passes through here
  // unjudged and is left to the shape check.
  const json* parts = mesh != entry.end() && mesh->is_object() && mesh->contains("parts")
                          ? &(*mesh)["parts"]
                          : nullptr;
  const bool anyPart =
      parts && parts->is_array() && std::any_of(parts->begin(), parts->end(), [](const json& part) {
        return part.is_object() && part.contains("collide");
      });
  // Nothing asks for a collider, so no expansion is returned at all.
  if (!whole && !anyPart) return std::nullopt;
  // The fields are the error, the rewritten entry and the implied components. Edits go to this
  // copy, as `entry` itself is const.
  ComponentExpansion expansion{{}, entry, {}};
  if (whole) {
    if (entry["collide"] != true) return ComponentExpansion{"/collide: expected true", {}, {}};
    if (mesh == entry.end())
      return ComponentExpansion{"/collide: a mesh to collide with is missing", {}, {}};
    expansion.entry.erase("collide");
    // The collider's shape is the renderer's own mesh JSON, so both are described by the same
    // sizes. The second value is the pointer that the implied component is traced back to.
    expansion.implied.push_back({{{"class", "MeshCollider"}, {"shape", *mesh}}, "/collide"});
  }
  if (!anyPart) return expansion;
  json& written = expansion.entry["mesh"]["parts"];
  // Parts are edited in place and none is removed, so index i matches the part's place in the file
  // and the pointers in the errors stay right.
  for (std::size_t i = 0; i < written.size(); ++i) {
    json& part = written[i];
    if (!part.is_object() || !part.contains("collide")) continue;
    const std::string at = "/mesh/parts/" + std::to_string(i);
    // The conditional yields a copy, which the reference keeps alive, so later changes to `part`
    // don't touch it. A part without a mesh gives null and fails the box test below.
    const json& box = part.contains("mesh") ? part["mesh"] : json();
    if (part["collide"] != true) return ComponentExpansion{at + "/collide: expected true", {}, {}};
    if (!box.is_object() || !box.contains("box") || !IsSizes(box["box"], 3)) {
      return ComponentExpansion{at + "/collide: only a {\"box\": [x, y, z]} part collides", {}, {}};
    }
    // Any "rotation" key is refused, even one of all zeros, since only the presence of the key is
    // tested.
    if (part.contains("rotation")) {
      return ComponentExpansion{at + "/collide: a turned part cannot carry a box collider", {}, {}};
    }
    // The collider gets no scale of its own, so the part's scale is multiplied into its size: box
    // [2, 1, 4] with scale [1, 2, 0.5] gives [2, 2, 2].
    json size = box["box"];
    if (part.contains("scale")) {
      if (!IsNumbers(part["scale"], 3))
        return ComponentExpansion{at + "/scale: expected [x, y, z]", {}, {}};
      for (int axis = 0; axis < 3; ++axis) {
        size[axis] = size[axis].get<double>() * part["scale"][axis].get<double>();
      }
    }
    json collider{{"class", "BoxCollider"}, {"size", size}};
    // The position is copied unscaled, as the part's scale acts on its mesh and not on where it
    // stands.
    if (part.contains("position")) collider["center"] = part["position"];
    expansion.implied.push_back({std::move(collider), at});
    // CheckShape refuses unknown keys in a part, so "collide" has to be gone before the mesh is
    // decoded.
    part.erase("collide");
  }
  return expansion;
}

// Compares the two planes as they will end up, filling in the Camera's default for one the file
// leaves out. A file that sets only a far plane is therefore still checked against the default
// near plane.
void CheckClipPlanes(const ComponentSettings& settings) {
  auto plane = [&](std::string_view field, float fallback) {
    const FieldSetting* setting = settings.Find(field);
    // Only a plain Value can be compared here; a setting that holds another kind, or a Value that
    // is not a float, counts as its default.
    const Value* value = setting ? std::get_if<Value>(&setting->value.data) : nullptr;
    const float* number = value ? value->As<float>() : nullptr;
    return number ? *number : fallback;
  };
  const Camera defaults;
  // Equal planes fail as well, since they would leave no depth between them.
  if (plane("nearClipPlane", defaults.nearClipPlane) >=
      plane("farClipPlane", defaults.farClipPlane)) {
    settings.Fail("nearClipPlane", "the near plane must be nearer than the far plane");
  }
}

}  // namespace

void AddStandardDecoders(ContentLibrary& library) {
  library.AddExpander("MeshRenderer", ExpandCollide);
  library.AddRule("Camera", CheckClipPlanes);
  // The lambda hides CheckShape's `depth` parameter, so a check from outside starts at depth 0.
  library.AddDecoder(
      std::string(Mesh::kResourceKind),
      {[](const json& v) { return CheckShape(v); },
       [](const json& v) { return ValueTraits<std::shared_ptr<Mesh>>::To(MakeShape(v)); }});
  library.AddDecoder(std::string(CollisionMesh::kResourceKind),
                     {[](const json& v) { return CheckShape(v); },
                      [](const json& v) {
                        // Builds the same mesh a renderer would get and keeps only vertex
                        // positions and triangle indices, so the collision surface follows the
                        // drawn one. Normals, colours and the like are dropped with the temporary
                        // mesh.
                        const std::shared_ptr<Mesh> mesh = MakeShape(v);
                        auto shape = std::make_shared<CollisionMesh>();
                        for (const MeshVertex& vertex : mesh->vertices()) {
                          shape->vertices.push_back(vertex.position);
                        }
                        for (std::uint32_t index : mesh->indices()) {
                          shape->triangles.push_back(static_cast<int>(index));
                        }
                        return ValueTraits<std::shared_ptr<CollisionMesh>>::To(shape);
                      }});
  library.AddDecoder(std::string(Material::kResourceKind),
                     {CheckMaterial, [](const json& v) {
                        return ValueTraits<std::shared_ptr<Material>>::To(MakeMaterial(v));
                      }});
  library.AddDecoder(std::string(AudioClip::kResourceKind),
                     {CheckClip, [](const json& v) {
                        return ValueTraits<std::shared_ptr<const AudioClip>>::To(
                            ClipLibrary::Get(v.get<std::string>()));
                      }});
}

}  // namespace ringroad
