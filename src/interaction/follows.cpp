#include "interaction/follows.h"

#include "engine/engine.h"

namespace tv {
namespace {

constexpr float kSamePlace = 1e-3F;  // world units

}  // namespace

void FollowsStandIn::configure(Fields& fields) { standIn_ = fields.object("standIn"); }

void FollowsStandIn::update() {
  const Object dragged = engine().pointer.dragged();
  const bool held = standIn_ && dragged && &dragged.node() == &standIn_.node();
  if (held && !following_) {
    following_ = true;
    rest_ = object().localPosition();
    offset_ = object().position() - standIn_.position();
    pickedUp_ = standIn_.position();
  }
  if (!following_) return;

  const bool jumpedBack = !held && lengthOf(standIn_.position() - pickedUp_) < kSamePlace;
  if (!standIn_ || jumpedBack || (!held && !object().shown())) {
    object().setLocalPosition(rest_);
    following_ = false;
    return;
  }
  object().setPosition(standIn_.position() + offset_);
}

}  // namespace tv
