/*
 * Turns the tree of nodes into a Frame of textured triangles, back to front. Composer collects the
 * active nodes with their world transforms, sorts them, and lists those that hide what is behind
 * them. Then it draws them in turn, cutting each sprite by its masks and by the covers still to
 * come. Sprites of which nothing shows go to `standby` instead. A Composer only ever appends, so
 * it serves for one frame, which composeFrame empties beforehand.
 */
#include "engine/drawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/clipping.h"
#include "engine/node.h"
#include "engine/ticks.h"

namespace tv {
namespace {

struct Placed {
  const Node* node;
  Affine world;
};

// A pressed button dips, and springs back over a few ticks.
float dipOf(const Button& button, long now) {
  constexpr float kSpringTicks = 6;
  // Up to `pressedUntil` this is 0 or less and the button stays at its pressed scale. With a scale
  // of 0.9 it is back to 0.95 three ticks later, and to 1 after six.
  const float released = static_cast<float>(now - button.pressedUntil) / kSpringTicks;
  return std::lerp(button.pressedScale, 1.F, std::clamp(released, 0.F, 1.F));
}

// How far an effect shifts the point `p` of a picture.
Vec2 rippleAt(const SpriteEffect& effect, Vec2 p, float seconds) {
  const float phase = 360 * effect.speed * seconds;
  const auto wave = [phase](float degrees) { return unitVector(phase + degrees).y; };
  // Shifts sideways only, by an amount that depends on the height: at 900 degrees a unit the wave
  // repeats every 0.4 units.
  if (effect.kind == SpriteEffect::Kind::Shimmer) return {effect.strength * wave(-900 * p.y), 0};
  return effect.strength * Vec2{0.4F * wave(200 * p.y), wave(260 * p.x)};
}

void applyMasks(const SpriteRenderer& renderer, std::vector<Polygon>& polygons) {
  // Each mask cuts what the one before it left, so two that keep their inside show only their
  // overlap. A mask that is gone or inactive cuts nothing.
  for (const auto& assigned : renderer.masks) {
    const auto mask = assigned.lock();
    if (!mask || !mask->active) continue;
    polygons = clip(polygons, mask->mask->box, mask->world(), mask->mask->keepsInside);
  }
}

// Whether nothing shows through the solid part of its picture.
bool covers(const Placed& placed) {
  const auto& renderer = placed.node->renderer;
  // An effect rules a picture out even while it is disabled; that only costs some drawing, whereas
  // a wrong cover would leave a hole.
  return renderer && renderer->sprite && renderer->sprite->solid && renderer->shown &&
         renderer->color.a >= 1 && renderer->fill >= 1 && !renderer->flipX && !renderer->effect &&
         renderer->masks.empty();
}

class Composer {
 public:
  Composer(const Camera& camera, long now, Frame& frame)
      : view_(camera.view()), now_(now), frame_(frame) {}

  void compose(const Node& root) {
    collect(root, {});
    // The sort must be stable: among equal orders the tree's order stays, with parents behind
    // their children and earlier siblings behind later ones.
    std::stable_sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
      return a.node->order < b.node->order;
    });
    // Filled from the top down, so the lowest cover is at the back and is dropped when its own
    // turn comes. With A, cover B, C and cover D from back to front, A is cut by B and D, B and C
    // by D alone, and D by none.
    std::copy_if(placed_.rbegin(), placed_.rend(), std::back_inserter(covers_), covers);
    for (const auto& [node, world] : placed_) {
      if (!covers_.empty() && covers_.back().node == node) covers_.pop_back();
      if (node->renderer && node->renderer->sprite) drawSprite(*node->renderer, world);
      if (node->particles) drawParticles(*node);
    }
  }

 private:
  void collect(const Node& parent, const Affine& parentWorld) {
    for (const auto& node : parent.children) {
      if (!node->active) {
        if (node->preload) keepAtHand(*node);
        continue;
      }
      Affine world = parentWorld * node->local();
      // The children are collected with this same transform, so a button's label dips along with
      // it.
      if (node->button) world = world * Affine::of({0, 0}, 0, Vec2(dipOf(*node->button, now_)));
      if (node->rocked != 0 && node->collider) {
        const Vec2 middle = world(node->collider->box.centre());
        // Read from right to left: moves the collider's centre to the origin, turns there, and
        // moves it back, so the node rocks about that centre and not its pivot.
        world = Affine::of(middle, node->rocked, {1, 1}) * Affine::of(-middle, 0, {1, 1}) * world;
      }
      if (node->renderer || node->particles) placed_.push_back({node.get(), world});
      collect(*node, world);
    }
  }

  void keepAtHand(const Node& node) {
    if (node.renderer && node.renderer->sprite) frame_.standby.push_back(node.renderer->sprite);
    for (const auto& child : node.children) {
      if (child->activeSelf) keepAtHand(*child);
    }
  }

  void drawSprite(const SpriteRenderer& renderer, Affine world) {
    const Sprite& sprite = *renderer.sprite;
    // Has to come before the view test, which needs the bounds of the mirrored picture.
    if (renderer.flipX) world.xAxis = -world.xAxis;
    if (!renderer.shown || renderer.color.a <= 0 || renderer.fill <= 0 || world.collapsed() ||
        !view_.overlaps(world.boxAround(sprite.picture))) {
      frame_.standby.push_back(&sprite);
      return;
    }
    const bool rippling = renderer.effect && renderer.effect->enabled;
    auto polygons = meshOf(sprite, world, renderer.fill, rippling ? &*renderer.effect : nullptr);
    applyMasks(renderer, polygons);
    leaveOutCovered(world.boxAround(sprite.picture), polygons);
    emit(sprite, renderer.color, world, polygons);
  }

  // Without a graphics card, painting the room behind a pop-up would take half of the frame's time.
  void leaveOutCovered(const Rect& bounds, std::vector<Polygon>& polygons) const {
    for (const auto& [node, world] : covers_) {
      const Rect& solid = *node->renderer->sprite->solid;
      if (bounds.overlaps(world.boxAround(solid))) polygons = clip(polygons, solid, world, false);
    }
  }

  void drawParticles(const Node& node) {
    const ParticleSystem& system = *node.particles;
    frame_.standby.insert(frame_.standby.end(), system.sprites().begin(), system.sprites().end());
    for (const auto& particle : system.particles()) {
      const Affine world = system.placeOf(particle);
      auto polygons = meshOf(*particle.sprite, world, 1, nullptr);
      if (node.renderer) applyMasks(*node.renderer, polygons);
      emit(*particle.sprite, system.colorOf(particle), world, polygons);
    }
  }

  std::vector<Polygon> meshOf(const Sprite& sprite, const Affine& world, float fill,
                              const SpriteEffect* effect) const {
    // Only corners can be shifted, so a rippling picture needs a grid of 256 cells to bend; a
    // still one does with a single cell.
    const int cells = effect ? 16 : 1;
    const auto corner = [&](int column, int row) {
      // A fill of 0.5 ends both the uv and the shape halfway, which shows the left half
      // unsqueezed. The uv runs downwards but the world upwards, hence the 1 - uv.y.
      const Vec2 uv = Vec2{static_cast<float>(column) * fill, row} / static_cast<float>(cells);
      Vec2 point = sprite.picture.min + sprite.picture.size() * Vec2{uv.x, 1 - uv.y};
      if (effect) point += rippleAt(*effect, point, static_cast<float>(now_) * kTickSeconds);
      return Vertex{world(point), uv};
    };
    std::vector<Polygon> mesh;
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        mesh.push_back({corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                        corner(column, row + 1)});
      }
    }
    return mesh;
  }

  void emit(const Sprite& sprite, Color color, const Affine& world,
            const std::vector<Polygon>& polygons) {
    const std::size_t first = frame_.vertices.size();
    for (const Polygon& polygon : polygons) {
      // Fans out from the first corner, which suits convex polygons: a quad gives the corners 0,
      // 1, 2 and 0, 2, 3.
      for (std::size_t i = 2; i < polygon.size(); ++i) {
        frame_.vertices.insert(frame_.vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
      }
    }
    if (frame_.vertices.size() == first) {
      frame_.standby.push_back(&sprite);
      return;
    }
    color.a = std::clamp(color.a, 0.F, 1.F);
    const float scale = std::max(lengthOf(world.xAxis), lengthOf(world.yAxis));
    frame_.batches.push_back({&sprite, color, scale, first, frame_.vertices.size() - first});
  }

  Rect view_;
  long now_;
  Frame& frame_;
  std::vector<Placed> placed_;
  std::vector<Placed> covers_;  // those still to be drawn, topmost first
};

}  // namespace

void composeFrame(const Node& root, const Camera& camera, long now, Frame& frame) {
  frame.halfView = camera.halfView();
  // Clearing keeps the vectors' memory, so passing the same Frame again saves allocations.
  frame.vertices.clear();
  frame.batches.clear();
  frame.standby.clear();
  Composer(camera, now, frame).compose(root);
}

}  // namespace tv
