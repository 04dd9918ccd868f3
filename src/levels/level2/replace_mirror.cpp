// The child opens the blush kit, taps its broken mirror out, and glues a new one in.
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

// Plays the mirror repair as a chain in which each sequence ends by arming the next tap or
// offering the next drag. setUpMirror ties the three taps and the two drags to their sequences
// beforehand. The kit leaves once the shards have fallen, the new mirror is turned over and glued
// while it is away, and then the kit returns to take the mirror. FinalMirror_Wait closes the chain
// and passes on to offerFoam.
constexpr int kDimOrder = 14;
// The bottle arrives here and returns here after gluing. Its exit in GlueMirror_Wait repeats the
// y, -1.55, as a literal, so the two have to change together.
constexpr Vec2 kGlueRest{1.32, -1.55};

const Hint kKitHint{"BlushonInd", "BlushonAnim"};
const Hint kBrokenMirrorHint{"MirrorBrokenInd", "MirrorBrokenAnim"};
const Hint kTurnOverHint{"MirrorBackInd", "MirrorBackAnim"};
const Hint kGlueHint{"GluePU7Ind", "GluePU7Anim"};
const Hint kNewMirrorHint{"FinalMirrorInd", "FinalMirrorAnim"};

// A shard turns to its angle, slides to loose, then falls straight down because it keeps loose.x.
// The first goes to {-0.52, 1.01} and from there to {-0.52, -6.67}.
struct Shard {
  const char* name;
  float angle;
  Vec2 loose;
  float fallenY;
};
constexpr std::array<Shard, 3> kShards{{{"MirrorBrokenP1", -28.32, {-0.52, 1.01}, -6.67},
                                        {"MirrorBrokenP2", 38.473, {0.19, 1.23}, -6.66},
                                        {"MirrorBrokenP3", 6.491, {0.1, 0.55}, -6.98}}};

}  // namespace

void L2Scene1S::setUpMirror(Fields& fields) {
  BlushKitPu7 = fields.object("BlushKitPu7");
  GlueDM = fields.object("GlueDM");
  bind("BlushOnPu7_fun", &L2Scene1S::BlushOnPu7_fun);
  bind("MirrorBP_fun", &L2Scene1S::MirrorBP_fun);
  bind("MirrorBack_fun", &L2Scene1S::MirrorBack_fun);

  rule<L2PU7Drag>("GluePU7", hintedDrag(kGlueHint, "GluePU7React", [this] { GlueMirror_Wait(); }));
  rule<L2PU7Drag>("MirrorPu7",
                  fromTray(kNewMirrorHint, "FinalMirrorReact", [this] { FinalMirror_Wait(); }));
}

Sequence L2Scene1S::On_SubScene7() {
  co_await switchSubScene(SceneName::L2Subscene_1);

  SubScene7.activate();
  co_await wait(0.05);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp7", 1, 1.1);

  show("BlushOnPu7");
  co_await wait(0.1);

  find("BlushOnPu7").moveLocal({-0.05, -0.0300002}, 0.48, Ease::Linear);
  co_await wait(0.5);

  armTap("BlushOnPu7", kKitHint);
}

Sequence L2Scene1S::BlushOnPu7_fun() {
  takeTap("BlushOnPu7", kKitHint, "LidOpen");
  co_await wait(0.05);

  hide("BlushOnPu7");
  BlushKitPu7.activate();
  co_await wait(0.07);

  armTap("BrokenMirror", kBrokenMirrorHint);
}

// The shards fall out, and the kit makes way for a new mirror.
Sequence L2Scene1S::MirrorBP_fun() {
  takeTap("BrokenMirror", kBrokenMirrorHint, "Put2Sound");
  co_await wait(0.06);

  hide("BrokenMirror");
  // Each stage has its own loop with the wait after it, so the three shards move together; a wait
  // inside the loop would send them off one by one.
  for (const Shard& shard : kShards) {
    show(shard.name);
    find(shard.name).rotate(shard.angle, 0.23, Ease::Linear);
  }
  co_await wait(0.24);

  for (const Shard& shard : kShards) find(shard.name).moveLocal(shard.loose, 0.19, Ease::Linear);
  co_await wait(0.2);

  for (const Shard& shard : kShards) {
    find(shard.name).moveLocal({shard.loose.x, shard.fallenY}, 0.66, Ease::Linear);
  }
  co_await wait(0.7);

  for (const Shard& shard : kShards) hide(shard.name);
  co_await wait(0.1);

  // The kit is only moved out of view, not deactivated, because GlueMirror_Wait slides the same
  // object back in.
  co_await sendAway(BlushKitPu7, 0.04, {-0.73, 0.35, 0.42}, {7.54, 0.48, 0.52});

  arrive("MirrorBlush", {-0.28, 0.99}, 0.48);
  co_await wait(0.5);

  armTap("MirrorBlush", kTurnOverHint);
}

// The new mirror is turned over.
Sequence L2Scene1S::MirrorBack_fun() {
  takeTap("MirrorBlush", kTurnOverHint, "PanelSound");
  co_await wait(0.06);

  // The back appears 0.07 seconds before the front is hidden, so there is no moment without a
  // mirror.
  show("MirrorBack");
  co_await wait(0.07);

  hide("MirrorBlush");
  arrive("GluePU7", kGlueRest, 0.4);
  co_await wait(0.42);

  offer<L2PU7Drag>("GluePU7", kGlueHint);
}

// The bottle zigzags down the mirror's back, while the mask draws back from the line of glue.
Sequence L2Scene1S::GlueMirror_Wait() {
  const Object glue = find("GluePU7");
  // Moves and squeezes the mask at once, so that its top sinks while its bottom stays put. For a
  // mask one unit high about its centre, the first call gives a bottom of -0.088 - 1.113 / 2 =
  // -0.644 and the last one -0.6303 - 0.0279 / 2 = -0.644. A changed size therefore needs a
  // matching centre.
  const auto uncover = [this](Vec2 centre, Vec2 size, float seconds) {
    GlueDM.moveLocal(centre, seconds, Ease::Linear);
    GlueDM.scaleTo(size, seconds);
  };
  co_await wait(0.05);

  glue.moveLocal({-0.53, 2.21}, 0.15, Ease::Linear);
  co_await wait(0.15);

  glue.rotate(130, 0.23, Ease::Linear);
  co_await wait(0.23);

  play("GlueApplySound");
  glue.moveLocal({0.81, 2.21}, 0.6, Ease::Linear);
  uncover({-0.058, -0.088}, {2.423878, 1.113049}, 0.65);
  co_await wait(0.5);

  // The mask goes on just before the glue line is shown, so the line starts out covered and
  // appears only as the mask draws back.
  GlueDM.activate();
  show("glueMirrorPU7");
  glue.moveLocal({0.32, 1.824}, 0.6, Ease::Linear);
  uncover({-0.058, -0.2177}, {2.423878, 0.8531613}, 0.65);
  co_await wait(0.5);

  glue.moveLocal({1.447, 1.5}, 0.65, Ease::Linear);
  uncover({-0.058, -0.3862}, {2.423878, 0.5161428}, 0.65);
  co_await wait(0.5);

  stop("GlueApplySound");
  glue.moveLocal({-0.433, 1.218}, 0.52, Ease::Linear);
  uncover({-0.1396, -0.6303}, {2.587005, 0.02786523}, 0.62);
  co_await wait(0.65);

  GlueDM.deactivate();
  glue.rotate(53.88F, 0.3, Ease::Linear);
  co_await wait(0.3);

  glue.moveLocal(kGlueRest, 0.35, Ease::Linear);
  co_await wait(0.39);

  co_await sendAway(glue, -1.55, {0.54, 0.35, 0.42}, {5.77, 0.5, 0.54});

  find("MirrorBack").moveLocal({-6.69, 0.938}, 0.52, Ease::Linear);
  co_await wait(0.55);

  BlushKitPu7.moveLocal({-0.03, 0.04}, 0.45, Ease::Linear);
  co_await wait(0.48);

  arrive("MirrorPu7", {1.229701, -1.686738}, 0.4);
  co_await wait(0.42);

  offer<L2PU7Drag>("MirrorPu7", kNewMirrorHint);
}

Sequence L2Scene1S::FinalMirror_Wait() {
  play("Put6Sound");
  co_await wait(0.02);

  hide("MirrorPu7");
  show("FinalMirror");
  co_await wait(0.15);

  offerFoam();
}

}  // namespace tv
