// The search shared by the view and the mirror for the next car slice round the ring: the
// nearest offset strictly ahead of (or behind) a walk's offset, a slice at the offset itself
// counting as a whole ring away.
#pragma once

#include <cstdint>

#include "sim/TrackStep.h"

namespace render {

enum class RingDirection { Ahead, Behind };

class NearestSlice {
 public:
  NearestSlice(std::uint16_t from, RingDirection direction)
      : from_(from), next_(from), direction_(direction) {}

  // Chosen by selection rather than branches: the slices come in no order, so a branch on
  // which is nearer would guess wrong about half the time.
  void Consider(std::uint16_t at) {
    const int gap = direction_ == RingDirection::Ahead ? at - from_ : from_ - at;
    const int masked = gap & sim::kRingMask;
    const int distance = masked == 0 ? sim::kRingMask + 1 : masked;
    const bool nearer = distance < best_;
    best_ = nearer ? distance : best_;
    next_ = nearer ? at : next_;
  }

  // The offset found; the walk's own offset when no slice was considered.
  std::uint16_t Next() const { return next_; }

 private:
  std::uint16_t from_;
  std::uint16_t next_;
  RingDirection direction_;
  int best_ = sim::kRingMask + 2;
};

}  // namespace render
