/*
 * Builds a node's local transform from its position, angle, scale and tilt, chains it through the
 * parents for world space, and turns a wanted transform back into those fields.
 */
#include "engine/node.h"

namespace tv {
namespace {

Affine squashOf(Vec2 tilt) {
  return {{unitVector(tilt.y).x, 0}, {0, unitVector(tilt.x).x}, {0, 0}};
}

}  // namespace

Rect SpriteRenderer::box() const {
  const Rect rect = area ? *area : sprite->box;
  return flipX ? Rect::spanning(-rect.max.x, -rect.min.x, rect.min.y, rect.max.y) : rect;
}

Affine Node::local() const {
  Affine result = Affine::of({0, 0}, angle, scale);
  if (tilt != Vec2{0, 0}) result = squashOf(tilt) * result;
  result.origin = position;
  return result;
}

Affine Node::world() const { return parent ? parent->world() * local() : local(); }

void Node::setLocal(const Affine& wanted) {
  position = wanted.origin;
  const Affine turned = squashOf(tilt).inverse() * wanted;
  if (turned.collapsed()) return;
  // A flip in x at angle 0 is the same transform as a flip in y at 180 degrees. The present sign
  // of scale.x chooses, so a node scaled (-1, 1) reads back as that.
  const float mirror = scale.x < 0 ? -1 : 1;
  angle = angleOf(turned.xAxis * mirror);
  scale = {lengthOf(turned.xAxis) * mirror,
           lengthOf(turned.yAxis) * (turned.determinant() < 0 ? -mirror : mirror)};
}

void Node::requireCollider() {
  if (!collider) collider = Collider{renderer ? renderer->box() : Rect::around({0, 0}, {1, 1})};
}

}  // namespace tv
