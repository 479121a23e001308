#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ringroad {

using Vector3 = glm::vec3;
using Quaternion = glm::quat;

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. Children keep the order
// in which they were added.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& local) {
    localPosition_ = local;
    Moved();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& local) {
    localRotation_ = local;
    Moved();
  }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& local) {
    localScale_ = local;
    Moved();
  }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  // Euler angles in degrees, applied as engines do: about Z, then X, then Y.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  void Rotate(const Vector3& axis, float degrees);
  // Swings the object about a world axis through a world point, turning it by as much.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  glm::mat4 localToWorldMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world placement unless told otherwise, as engines do.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name.
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class PlacementWatch;

  // What PlacementWatch last saw of this transform, kept here so that the watches of objects that
  // share parents compare each parent once a round.
  struct PlacementSeen {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    const Transform* parent = nullptr;
    std::uint64_t parentStamp = 0;
    std::uint64_t stamp = 0;  // 0: never seen
    std::uint64_t round = 0;  // the round it was last compared in
  };

  // Counted for PlacementWatch when a watch looks through this transform.
  void Moved() {
    if (watched_) ++watchedMoves;
  }
  void Detach();

  // Moves of watched transforms and re-parentings of any, so far.
  static inline std::uint64_t watchedMoves = 0;

  GameObject& owner_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable PlacementSeen placementSeen_;
  mutable bool watched_ = false;       // some watch has looked at or through it
  mutable bool watchedBelow_ = false;  // some watch has looked through it from below
};

Quaternion EulerDegrees(const Vector3& degrees);

}  // namespace ringroad
