#include "platform/core/PlacementWatch.h"

#include <cstring>

namespace ringroad {
namespace {

std::uint64_t lastStamp = 0;
std::uint64_t lastRound = 0;
std::uint64_t openRound = 0;  // 0: none, so that every look compares

// Bit for bit rather than by value, so that 0 and -0 count as a change, which is the safe side.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

PlacementWatch::Round::Round() : enclosing_(openRound) {
  openRound = ++lastRound;
}

PlacementWatch::Round::~Round() {
  openRound = enclosing_;
}

std::uint64_t PlacementWatch::StampOf(const Transform& transform) {
  Transform::PlacementSeen& seen = transform.placementSeen_;
  if (openRound != 0 && seen.round == openRound) return seen.stamp;
  const Transform* parent = transform.parent();
  // Stamps are never given twice, so a parent made anew where a freed one lay still differs.
  const std::uint64_t parentStamp = parent ? StampOf(*parent) : 0;
  if (seen.stamp == 0 || seen.parent != parent || seen.parentStamp != parentStamp ||
      !SameBits(seen.position, transform.localPosition()) ||
      !SameBits(seen.rotation, transform.localRotation()) ||
      !SameBits(seen.scale, transform.localScale())) {
    seen = {transform.localPosition(),
            transform.localRotation(),
            transform.localScale(),
            parent,
            parentStamp,
            ++lastStamp,
            0};
  }
  seen.round = openRound;
  return seen.stamp;
}

bool PlacementWatch::Unchanged(const Transform& transform) const {
  return stamp_ != 0 && StampOf(transform) == stamp_;
}

void PlacementWatch::Note(const Transform& transform, bool trusted) {
  stamp_ = trusted ? StampOf(transform) : 0;
  transform.watched_ = true;
  for (const Transform* t = transform.parent(); t; t = t->parent()) {
    t->watched_ = true;
    t->watchedBelow_ = true;
  }
}

bool PlacementWatch::WatchedBelow(const Transform& transform) {
  return transform.watchedBelow_;
}

bool PlacementWatch::Watched(const Transform& transform) {
  return transform.watched_;
}

std::uint64_t PlacementWatch::Moves() {
  return Transform::watchedMoves;
}

}  // namespace ringroad
