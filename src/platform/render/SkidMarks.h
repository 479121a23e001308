#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace ringroad {

// Dark tyre marks on the ground: strips of flat quads in the world, one strip a trail (a wheel),
// fading out over their lifetime. A fixed ring holds the quads, so the newest replace the oldest
// and a long slide never grows it; the quality level keeps a share of the ring, as it does of
// particles.
class SkidMarks : public Component {
  RINGROAD_CLASS(SkidMarks)

 public:
  static void Reflect(ClassBuilder<SkidMarks>& reg);
  static constexpr int kMostTrails = 8;

  int maxMarks = 400;  // quads at the finest quality
  float lifetime = 8;  // seconds a mark takes to fade out
  float width = 0.22f;
  float spacing = 0.35f;  // metres a trail runs before it lays its next quad
  glm::vec4 color{0.04f, 0.04f, 0.04f, 0.55f};

  struct Mark {
    std::array<glm::vec3, 4> corners;  // around the quad, lifted a little off the ground
    float born;                        // on the marks' own clock
  };

  // Runs trail `trail` on to `point` of a ground facing `normal`; a trail's first point, or one
  // out of reach of the last, only starts a strip there.
  void Lay(int trail, const glm::vec3& point, const glm::vec3& normal);
  // Ends a trail: its next point starts a new strip.
  void Lift(int trail);

  int capacity() const;
  int markCount() const { return count_; }
  // The live marks, the oldest first.
  const Mark& MarkAt(int index) const;
  // 1 as a mark is laid, down to 0 when its lifetime is over.
  float Opacity(const Mark& mark) const;

  static const std::vector<SkidMarks*>& allSystems();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Trail {
    bool down = false;
    bool edged = false;  // whether `left` and `right` are laid yet
    glm::vec3 point{0.0f};
    glm::vec3 left{0.0f}, right{0.0f};  // the edge the next quad starts from
  };

  void Add(const Mark& mark);

  std::array<Trail, kMostTrails> trails_;
  std::vector<Mark> ring_;
  int first_ = 0;
  int count_ = 0;
  float clock_ = 0;
};

}  // namespace ringroad
