// The child lays the wet blenders on a towel, swipes it shut, rubs it and taps it open.
#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "interaction/hinted_drag.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

const Hint kPlaceHint{"BlenderPu7Ind", "IndBlenderPu7"};
const Hint kSwipeHint{"SwipeTowelnd", "SwipeTowel"};
const Hint kRubHint{"TowelZoomInd", "TowelZoom"};
const Hint kOpenHint{"Cloth1Ind", "Cloth1Anim"};

// Two hops of joy up to `top`; ends as the blender starts down to `rest`.
Sequence hopTwice(Object blender, Vec2 top, Vec2 rest) {
  blender.moveLocal(top, 0.3, Ease::Linear).loop(Loop::Restart, 2);
  co_await wait(0.65);

  blender.moveLocal(rest, 0.25, Ease::Linear);
}

// The left half of the towel folds over as far as the finger has come, and falls back if it lets
// go. It is only drawn: the swipe is judged on its release alone.
void foldTowel(float share) {
  const auto showOnly = [](const char* name, bool shown) {
    find(name).node().renderer->shown = shown;  // every tick, so kept out of the trace
  };
  showOnly("towelFoldBare", share > 0);
  showOnly("towelFoldTop", share > 0 && share < 0.5F);
  showOnly("towelFoldUnder", share >= 0.5F);
  const float across = 1 - (2 * share);
  find("towelFoldTop").setScale({across, 1});
  find("towelFoldUnder").setScale({across, 1});
}

}  // namespace

void Scene1Script::setUpBlenderTowel(Fields& fields) {
  SpongeBarPu7 = fields.object("SpongeBarPu7");
  Pu7Blender1 = fields.object("Pu7Blender1");
  Pu7Blender2 = fields.object("Pu7Blender2");
  Blender1Towel = fields.object("Blender1Towel");
  Blender2Towel = fields.object("Blender2Towel");
  cloth1 = fields.object("cloth1");
  bind("TowelBtn", &Scene1Script::TowelBtn);

  const auto layOnTowel = [this](const Object& blender, const char* place,
                                 Sequence (Scene1Script::*settle)()) {
    const auto lift = [place] {
      show(place);
      kPlaceHint.hide();
    };
    const auto lay = [this, blender, place, settle] {
      hide(place);
      blender.deactivate();
      (this->*settle)();
    };
    rule<L1PopUp6Drag>(
        blender.name(),
        {.press = lift, .target = place, .drop = lay, .release = [place] { hide(place); }});
  };
  layOnTowel(Pu7Blender1, "Blender1TowelReact", &Scene1Script::Pu7Blend1_Wait);
  layOnTowel(Pu7Blender2, "Blender2TowelReact", &Scene1Script::Pu7Blend2_Wait);

  const auto grip = [this] {
    hide(kRubHint.sprite);
    playTween(kRubHint.tween);
    playTween("TowelScale");
    Bar1.activate();
  };
  rule<L1PU7TowelDrag>("cloth1Drag", {.press = grip,
                                      .drag = [this](const Object& handle) { rubTowel(handle); },
                                      .release = [this] { restTowel(); },
                                      .alongX = true});
}

// The towel opens over the sink, and a tray brings the blenders back.
Sequence Scene1Script::bringTowel() {
  co_await growPopUp("PopUp7", 0.8, 0.9);

  SubScene6.deactivate();
  SpongeBarPu7.activate();
  co_await wait(0.2);

  SpongeBarPu7.moveLocal({0.04, -3}, 0.5, Ease::Linear);
  co_await wait(0.6);

  kPlaceHint.show();
  makeDraggable<L1PopUp6Drag>(Pu7Blender1, Pu7Blender2);
}

Sequence Scene1Script::Pu7Blend1_Wait() {
  co_await settleOnTowel(Blender1Towel, {0.71, 1.7}, {0.71, 0.69});
}

Sequence Scene1Script::Pu7Blend2_Wait() {
  co_await settleOnTowel(Blender2Towel, {1.71, 1.81}, {1.71, 0.8});
}

Sequence Scene1Script::settleOnTowel(Object blender, Vec2 top, Vec2 rest) {
  blender.activate();
  Panel_Sound();
  co_await wait(0.1);

  co_await hopTwice(blender, top, rest);
  blendersSettled.add();
}

Sequence Scene1Script::TowelMovHint_Wait() {
  co_await wait(0.1);

  kSwipeHint.show();
  SwipeCheck = true;
}

void Scene1Script::pollTowelSwipe() {
  if (!SwipeCheck) return;
  towelSwipe.poll();
  constexpr float kFoldReach = 2.8F;  // how far the finger goes to fold it right over
  const std::optional<Vec2> travel = towelSwipe.travel();
  foldTowel(travel ? std::clamp(travel->x / kFoldReach, 0.F, 1.F) : 0);
  if (!towelSwipe.right()) return;
  foldTowel(1);
  kSwipeHint.hide();
  AfterTowelSwipe_fun();
}

// The towel folds over the blenders.
Sequence Scene1Script::AfterTowelSwipe_fun() {
  SwipeCheck = false;
  co_await wait(0.1);

  hide("cloth");
  deactivate(Blender1Towel, Blender2Towel);
  cloth1.show();
  foldTowel(0);
  co_await wait(0.1);

  find("cloth1Drag").scaleTo({0.9, 0.9}, 0.15);
  co_await wait(0.15);

  offer<L1PU7TowelDrag>("cloth1Drag", kRubHint);
}

void Scene1Script::rubTowel(const Object& handle) {
  kRubHint.hide();
  x7 += 0.00249F;
  if (barFront().scale().x < 1) {
    setBarFill(x7);
    find("towelDamp").setAlpha(x7);  // it soaks up the blenders' water as it is patted
  } else {
    restTowel();
    endDrag(handle);
    TowelOpen_Wait();
  }
  keepOnTrack(handle, {.beyond = -0.07, .backTo = -0.06}, {.beyond = 0.02, .backTo = 0.015});
}

void Scene1Script::restTowel() {
  pauseTween("TowelScale");
  cloth1.scaleTo({0.85, 0.85}, 0);
  Bar1.deactivate();
}

Sequence Scene1Script::TowelOpen_Wait() {
  co_await wait(0.1);

  setBarFill(0);
  armTap(cloth1, kOpenHint);
}

// The towel opens on two dry blenders, which take their bows.
Sequence Scene1Script::TowelBtn() {
  play("SelectSound");
  disarmTap(cloth1, kOpenHint);
  co_await wait(0.05);

  const Object first = find("Cloth1Blender");
  const Object second = find("Cloth2Blender");
  cloth1.deactivate();
  show(first, second);
  co_await wait(0.2);

  show("PUDimScn");
  first.moveLocal({-0.88, -0.09}, 0.2, Ease::Linear);
  second.moveLocal({1.22, 0.08}, 0.2, Ease::Linear);
  first.scaleTo({1.2, 1.2}, 0.2);
  second.scaleTo({1.2, 1.2}, 0.2);
  co_await wait(0.25);

  co_await hopTwice(first, {-0.88, 0.65}, {-0.88, -0.09});
  co_await wait(0.3);

  co_await hopTwice(second, {1.22, 0.79}, {1.22, 0.08});
  co_await wait(0.4);

  co_await celebrate("PopUpEndParticle3");

  hide("PUDimScn");
  co_await shrinkPopUp("PopUp7", 1.04);

  DimScreen.deactivate();
  co_await wait(0.06);

  SubScene7.deactivate();
  SubScene8.activate();
  co_await wait(0.06);

  armNext([this] { On_SubScene8(); });
}

}  // namespace tv
