/*
 * Translates the keys of one scene object into node data and the parts attached to the node. The
 * plain data is read before the node exists and needs just its parent; masks, components, the
 * button and tweens are read for a node already in the tree, and may look up others. For most
 * parts the presence of a key decides whether the part exists. Nested groups reject their own
 * leftover keys, and what is badly written ends in fields.fail.
 */
#include "engine/scene_parts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace tv {
namespace {

SpriteEffect readEffect(Fields fields) {
  const std::string kind = fields.text("kind");
  if (kind != "wobble" && kind != "shimmer") fields.fail("an effect is a wobble or a shimmer");
  const SpriteEffect effect{
      kind == "wobble" ? SpriteEffect::Kind::Wobble : SpriteEffect::Kind::Shimmer,
      fields.number("strength", 0.03F), fields.number("speed", 2)};
  fields.rejectUnread();
  return effect;
}

SpriteRenderer readRenderer(Fields& fields) {
  SpriteRenderer renderer;
  if (fields.has("sprite")) renderer.sprite = &fields.sprite("sprite");
  if (fields.has("box")) renderer.area = fields.rect("box");
  if (fields.has("tint")) renderer.color = fields.color("tint");
  // Comes after the tint, so the "alpha" key, or 1 without it, replaces whatever alpha the tint
  // brought.
  renderer.color.a = fields.number("alpha", 1);
  renderer.shown = !fields.flag("hidden", false);
  renderer.flipX = fields.flag("flipX", false);
  renderer.fill = fields.number("fill", 1);
  if (fields.has("effect")) renderer.effect = readEffect(fields.nested(fields.raw("effect")));
  return renderer;
}

// Masks apply to the object that names them and to all below it.
void assignMasks(Node& node, const std::vector<Object>& masks) {
  // Masks are added to those already there, so a sprite below two masked objects gathers the masks
  // of both. A node without a renderer is passed over, but its children are still visited.
  if (node.renderer) {
    for (const Object& mask : masks) node.renderer->masks.push_back(mask.node().weak_from_this());
  }
  for (const auto& child : node.children) assignMasks(*child, masks);
}

Arguments readArguments(Fields& fields) {
  Arguments arguments;
  if (!fields.has("args")) return arguments;
  for (const nlohmann::json& value : fields.raw("args")) {
    if (value.is_boolean()) {
      arguments.emplace_back(value.get<bool>());
    } else if (value.is_number()) {
      // Whole numbers become floats as well, so a handler given 7 receives 7.0F and must ask for a
      // float.
      arguments.emplace_back(value.get<float>());
    } else if (value.is_string()) {
      arguments.emplace_back(value.get<std::string>());
    } else {
      // Anything else is taken as a group whose "object" key names an object of the scene.
      arguments.emplace_back(fields.nested(value).object("object"));
    }
  }
  return arguments;
}

// Returns a recipe in two steps: calling the TweenStart fixes the ends of the motion and gives a
// TweenPose, which then writes the field for each t. Both hold references into the node, so they
// must not run once it is gone; the tween is given its owner for that.
TweenStart readMotion(Fields& fields, Node* node) {
  // The starting value is read when the tween begins, not when the file is read. With moveBy (5,
  // 0), a node that stands at (10, 0) by then travels to (15, 0); without `relative` the value
  // itself is the goal.
  const auto towards = [](Vec2& field, Vec2 value, bool relative) -> TweenStart {
    return [&field, value, relative]() -> TweenPose {
      return [&field, from = field, to = relative ? field + value : value](float t) {
        field = mix(from, to, t);
      };
    };
  };
  // Both ends are written in the file, so the field's current value plays no part: a turn of [0,
  // 90] gives 45 at t = 0.5.
  const auto sweep = [](float& field, Vec2 ends) -> TweenStart {
    return [&field, ends]() -> TweenPose {
      return [&field, ends](float t) { field = std::lerp(ends.x, ends.y, t); };
    };
  };
  // The first key found decides, so one tween drives one property.
  if (fields.has("moveBy")) return towards(node->position, fields.vec2("moveBy"), true);
  if (fields.has("scale")) return towards(node->scale, fields.vec2("scale"), false);
  if (fields.has("turn")) return sweep(node->angle, fields.vec2("turn"));
  // Fading writes the renderer's colour, so without a renderer this falls through to the failure
  // below.
  if (fields.has("fade") && node->renderer) {
    return sweep(node->renderer->color.a, fields.vec2("fade"));
  }
  fields.fail("a tween needs moveBy, scale, turn or, on a sprite, fade");
}

void readTween(Fields fields, Node& node) {
  const auto ease = easeNamed(fields.text("ease", "inOutSine"));
  if (!ease) fields.fail("unknown ease");
  const TweenTiming timing{fields.number("time"), *ease};
  const std::string loop = fields.text("loop", "yoyo");
  if (loop != "yoyo" && loop != "restart" && loop != "once") fields.fail("unknown loop");

  Tweens& tweens = engine().tweens;
  const auto owner = node.shared_from_this();
  const TweenStart motion = readMotion(fields, &node);
  // A tween with an id stays paused until something plays it by that id; one without starts at
  // once.
  const Tween tween = fields.has("id")
                          ? tweens.addPaused(owner, timing, motion).id(fields.text("id"))
                          : tweens.start(owner, timing, motion);
  // "yoyo" is the default, so a tween repeats unless the file says "once".
  if (loop != "once") tween.loop(loop == "yoyo" ? Loop::Yoyo : Loop::Restart);
  fields.rejectUnread();
}

}  // namespace

NodeData readNodeData(Fields& fields, const Node& parent) {
  NodeData data;
  data.name = fields.text("name", "");
  data.tag = fields.text("tag", "");
  data.activeSelf = fields.flag("active", true);
  data.preload = fields.flag("preload", false);
  data.blocksPresses = fields.flag("blocks", false);
  // Like "order" below, this falls back to the parent's value: under a parent of order 5, a child
  // that names none gets 5. It works because parents are created before their children.
  data.unpaused = fields.flag("unpaused", parent.unpaused);
  data.position = fields.vec2("at", {0, 0});
  data.scale = fields.vec2("scale", {1, 1});
  data.angle = fields.number("turn", 0);
  data.tilt = fields.vec2("tilt", {0, 0});
  data.order = fields.integer("order", parent.order);
  // A tint or alpha alone makes no renderer; there must be a sprite or a box to draw.
  if (fields.has("sprite") || fields.has("box")) data.renderer = readRenderer(fields);
  if (fields.has("collider")) data.collider = Collider{fields.rect("collider")};
  if (fields.has("hides")) data.mask = Mask{fields.rect("hides"), false};
  // Read after "hides", so if both are written the window is the one that stays.
  if (fields.has("window")) data.mask = Mask{fields.rect("window"), true};
  return data;
}

void readSoundAndParticles(Fields& fields, Node& node) {
  if (fields.has("sound")) {
    AudioSource& audio = node.audio.emplace();
    audio.clip = engine().assets.clip(fields.text("sound"));
    if (!audio.clip) fields.fail(fmt::format("unknown sound \"{}\"", fields.text("sound")));
    audio.loop = fields.flag("loop", false);
    audio.volume = fields.number("volume", 1);
  }
  if (fields.has("particles")) {
    Fields style = fields.nested(fields.raw("particles"));
    engine().scene.addParticles(node, std::make_unique<ParticleSystem>(style));
    // The particle system takes its keys in its constructor, so what is left over can be told only
    // now.
    style.rejectUnread();
  }
}

void readMasks(Fields& fields, Node& node) {
  if (!fields.has("masks")) return;
  const std::vector<Object> masks = fields.objects("masks");
  for (const Object& mask : masks) {
    // All are checked before the first is assigned, so assignMasks can rely on each being a mask.
    if (!mask.node().mask) fields.fail(fmt::format("\"{}\" is not a mask", mask.name()));
  }
  assignMasks(node, masks);
}

void readComponents(Fields& fields, Node& node) {
  if (!fields.has("components")) return;
  Fields list = fields.nested(fields.raw("components"));
  for (const std::string& type : list.keys()) {
    const auto component = engine().components.make(type);
    if (!component) fields.fail(fmt::format("unknown component \"{}\"", type));
    // Attached before it is configured, so that configure() already has its object to work with.
    engine().scene.attach(node, component);
    Fields own = list.nested(list.raw(type));
    component->configure(own);
    own.rejectUnread();
  }
}

void readButton(Fields& fields, Node& node) {
  if (fields.has("tap") || fields.has("click")) {
    // "tap" wins if both keys are written, and it settles the kind, the default for "armed" and
    // the key that names the handler.
    const bool tap = fields.has("tap");
    Button& button = node.button.emplace();
    button.kind = tap ? Button::Kind::Tap : Button::Kind::Interface;
    // Tap buttons wait for the step that arms them.
    button.enabled = fields.flag("armed", !tap);
    button.pressedScale = fields.number("pressedScale", button.pressedScale);
    button.handlerName = fields.text(tap ? "tap" : "click");
    // An empty name gives a button that can be pressed but calls nothing.
    if (!button.handlerName.empty()) {
      // Throws if no component has bound the name, which is why components are read in an earlier
      // pass.
      button.handler = engine().scene.handler(node, button.handlerName, readArguments(fields));
    }
  }
  // Taking a press and blocking one both need an area to be hit.
  if (node.button || node.blocksPresses) node.requireCollider();
}

void readTweens(Fields& fields, Node& node) {
  if (!fields.has("tweens")) return;
  for (const nlohmann::json& tween : fields.raw("tweens")) readTween(fields.nested(tween), node);
}

}  // namespace tv
