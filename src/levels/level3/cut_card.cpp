// The child rules a sheet of card, marks a lipstick's length on it and cuts along the marks.
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"

namespace tv {
namespace {

const Hint kRulerHint{"scaleInd", "scaleAnim"};
const Hint kPencilHint{"IndPencil", "PencilAnim"};
const Hint kLipstickHint{"L1PU1Ind", "L1PU1Anim"};
const Hint kSecondRulerHint{"ScaleHZInd", "ScaleHZAnim"};

constexpr Vec2 kSpongeRest{3.2, -2.68};
constexpr Vec2 kRulerRest{2.7, -3.22};
constexpr Vec2 kSecondPencilRest{2.798, -3.061};
constexpr Vec2 kScissorsRest{2.3, -2.6};
constexpr float kTopOfCut = -1.6497;

// The line grows by these amounts while the pencil glides. Nine of 0.4 and one of 0.38 add 3.98 to
// y0, and the waits add up to 1.79, just under the pencil's 1.8, so tip and line end together.
struct Growth {
  float amount;  // of the line's y scale
  double thenWait;
};
// clang-format off
constexpr std::array<Growth, 10> kLongLine = {{
    {0.4, 0.19}, {0.4, 0.2}, {0.4, 0.2}, {0.4, 0.1}, {0.4, 0.2},
    {0.4, 0.2}, {0.4, 0.1}, {0.4, 0.2}, {0.4, 0.2}, {0.38, 0.2}}};
// clang-format on
constexpr std::array<float, 13> kMarkGrowth = {0.1, 0.05, 0.1, 0.1, 0.05, 0.1, 0.05,
                                               0.1, 0.05, 0.1, 0.1, 0.05, 0.05};

// In both entries from and to share an x, so the pencil draws straight up. An entry's place in
// kMarks is the value of z1 that picks it.
struct Mark {
  Hint hint;
  const char* guide;  // the dashed line where it is to be drawn
  const char* target;
  const char* line;
  Vec2 from;
  Vec2 to;
  double lastWait;
};
const std::array<Mark, 2> kMarks = {{
    {{"Ind1pencil1", "Anim1pencil1"},
     "MarkGuide1",
     "pencil1React",
     "Line1VScale",
     {1.187, -1.679},
     {1.187, -0.97},
     0.15},
    {{"Ind2pencil1", "Anim2pencil1"},
     "MarkGuide2",
     "pencil1React2",
     "Line2VScale",
     {2.237, -1.682},
     {2.237, -0.965},
     0.1},
}};

struct Cut {
  Hint hint;
  const char* target;
  float closedX;
  float openX;
};
const std::array<Cut, 2> kCuts = {{
    {{"Scissior1Ind", "Scissior1Anim"}, "scissorCloseReact1", 1.658, 1.64},
    {{"Scissior2Ind", "Scissior2Anim"}, "scissorCloseReact2", 0.613, 0.56},
}};

struct Snip {
  float closedY;
  float openY;
  bool open;
};
// Open and closed alternate, beginning and ending with open, which is why cutAlong shows the
// closed pair again after the loop.
constexpr std::array<Snip, 5> kSnips = {{{-2.346, -3.183, true},
                                         {-2.036, -2.89, false},
                                         {-1.91, -2.748, true},
                                         {-1.842, -2.688, false},
                                         {-1.752, -2.529, true}}};

// What the child has carried to its outline becomes the one that lies on the card.
Sequence layOnCard(const char* carried, const char* lying, double thenWait) {
  play("PlaceSound6");
  co_await wait(0.05);

  hide(carried);
  show(lying);
  co_await wait(thenWait);
}

// Both pointers are used again after the waits, so what they point at must outlast the drawing;
// the callers pass entries of kMarks and the scene's own y1 and y2.
Sequence drawMark(const Mark* mark, float* length) {
  const Object pencil = find("pencil1");
  co_await wait(0.03);

  pencil.moveLocal(mark->from, 0.17, Ease::Linear);
  co_await wait(0.19);

  play("LineSound");
  pencil.moveLocal(mark->to, 1.2, Ease::Linear);
  // scaleY takes the full value and not the step, hence the running sum. The thirteen steps add
  // 1.0 to the length. Their waits are 0.09, eleven of 0.1 and lastWait, so the first mark takes
  // 1.34 against the pencil's 1.2, and the sound stops after the pencil has.
  for (std::size_t step = 0; step < kMarkGrowth.size(); ++step) {
    *length += kMarkGrowth[step];
    find(mark->line).scaleY(*length, 0.1);
    const double pause = step == 0 ? 0.09 : 0.1;
    co_await wait(step + 1 == kMarkGrowth.size() ? mark->lastWait : pause);
  }
  stop("LineSound");
}

// The closed and the open scissors climb the mark together, and take turns to show. It ends as
// they set out on the last stretch.
Sequence cutAlong(const Cut* cut) {
  const Object closed = find("scissorClose");
  const Object open = find("scissorOpen");
  co_await wait(0.03);

  closed.moveLocal({cut->closedX, -2.436}, 0.17, Ease::Linear);
  co_await wait(0.17);

  // The scissors are turned for the cut here; Scissor1_Wait turns them back to 0 before they
  // return to rest.
  closed.rotate(-52, 0.2, Ease::Linear);
  co_await wait(0.22);

  play("SissorSound");
  for (const Snip& snip : kSnips) {
    closed.moveLocal({cut->closedX, snip.closedY}, 0.17, Ease::Linear);
    open.moveLocal({cut->openX, snip.openY}, 0.17, Ease::Linear);
    open.setShown(snip.open);
    closed.setShown(!snip.open);
    co_await wait(0.22);
  }

  open.hide();
  closed.show();
  // No wait follows, so the caller has to leave the 0.15 this takes: Scissor1_Wait waits 0.17 and
  // Scissor2_Wait 0.15 before they go on.
  closed.moveLocal({cut->closedX, kTopOfCut}, 0.15, Ease::Linear);
}

}  // namespace

// pencil1 and scissorClose get their rules later, from offerPencil and offerScissors, because
// their targets change between the first and the second use.
void L3Scene1::setUpCard(Fields& fields) {
  P1 = fields.object("P1");
  rule<L3SubScene1_Drag>("scale", fromTray(kRulerHint, "ScaleP1React", [this] { Scale_Wait(); }));
  rule<L3SubScene1_Drag>("pencil", hintedDrag(kPencilHint, "ScaleP1", [this] { Pencil_Wait(); }));
  rule<L3SubScene1_Drag>("L1PU1",
                         fromTray(kLipstickHint, "L1PU1DMReact", [this] { LIPU1_Wait(); }));
  rule<L3SubScene1_Drag>(
      "scale1", fromTray(kSecondRulerHint, "ScaleHorizontalReact", [this] { ScaleHT_Wait(); }));
}

// The table is clean: the sponge leaves, and the craft table opens with the card and a ruler.
Sequence L3Scene1::Popup1_fun() {
  const Object sponge = find("CleaningSponge");
  setBarFill(1);
  co_await wait(0.12);

  SubScene1.activate();
  co_await wait(0.17);

  DustSpots::putAway(sponge);
  Bar1.deactivate();
  // The bar is emptied once Bar1 is off, so the child does not see it fall from full.
  setBarFill(0);
  co_await wait(0.05);

  // The sponge may be wherever the last stroke left it. It returns to its rest first, so that
  // sendAway starts from a known height.
  sponge.moveLocal(kSpongeRest, 0.4, Ease::Linear);
  co_await wait(0.43);

  co_await sendAway(sponge, kSpongeRest.y, {1.96, 0.3, 0.35}, {7.71, 0.5, 0.7});

  co_await openPopUp("PopUp1", 1, 1);

  DepthMaskL.activate();
  arrive(P1, {1.32, -0.55}, 0.5);
  co_await wait(0.55);

  arrive("scale", kRulerRest, 0.5);
  co_await wait(0.52);

  DepthMaskL.deactivate();
  offer<L3SubScene1_Drag>("scale", kRulerHint);
}

Sequence L3Scene1::Scale_Wait() {
  co_await layOnCard("scale", "ScaleP1", 0.13);

  arrive("pencil", {-4.83, -1.52}, 0.5);
  co_await wait(0.52);

  offer<L3SubScene1_Drag>("pencil", kPencilHint);
}

// The pencil runs along the ruler; both leave, and a lipstick comes to be measured.
Sequence L3Scene1::Pencil_Wait() {
  const Object pencil = find("pencil");
  const Object rulerAndPencil = find("ScalePencilMov");
  co_await wait(0.03);

  pencil.moveLocal({-7.371, 0.445}, 0.17, Ease::Linear);
  co_await wait(0.18);

  play("LineSound");
  pencil.moveLocal({-4.364, 0.445}, 1.8, Ease::Linear);
  for (const Growth& growth : kLongLine) {
    y0 += growth.amount;
    find("Line1HScale").scaleY(y0, 0.2);
    co_await wait(growth.thenWait);
  }

  stop("LineSound");
  co_await wait(0.1);

  hide("Line1HScale");
  show("Line1Final");
  co_await wait(0.06);

  rulerAndPencil.moveLocal({6.8, -1.430508}, 0.36, Ease::Linear);
  co_await wait(0.44);

  rulerAndPencil.moveLocal({16.07, -1.430508}, 0.52, Ease::Linear);
  co_await wait(0.57);

  arrive("L1PU1", {2.71774, -2.629034}, 0.5);
  co_await wait(0.52);

  offer<L3SubScene1_Drag>("L1PU1", kLipstickHint);
}

Sequence L3Scene1::LIPU1_Wait() {
  co_await layOnCard("L1PU1", "L1PU1DM", 0.1);

  show("scale1");
  arrive("scale1", kRulerRest, 0.5);
  co_await wait(0.52);

  offer<L3SubScene1_Drag>("scale1", kSecondRulerHint);
}

Sequence L3Scene1::ScaleHT_Wait() {
  co_await layOnCard("scale1", "ScaleHorizontal", 0.1);

  arrive("pencil1", kSecondPencilRest, 0.5);
  co_await wait(0.53);

  offerPencil();
}

// Called with z1 at 0 and then at 1, this gives pencil1 a new rule for that mark's target. kMarks
// has two entries, so z1 must not be higher here.
void L3Scene1::offerPencil() {
  const Mark& mark = kMarks[z1];
  // The mark is captured by reference, which still holds after this returns because kMarks has
  // static storage. The drop hides the hint and the guide itself, as this rule is built without a
  // hint.
  const auto draw = [this, &mark] {
    mark.hint.hide();
    hide(mark.guide);
    z1 == 0 ? L1Vertical_Wait() : L2Vertical_Wait();
  };
  rule<L3SubScene1_Drag>("pencil1", {.target = mark.target, .drop = draw});
  show(mark.guide);
  offer<L3SubScene1_Drag>("pencil1", mark.hint);
}

Sequence L3Scene1::L1Vertical_Wait() {
  co_await drawMark(&kMarks[0], &y1);

  find("pencil1").moveLocal(kSecondPencilRest, 0.4, Ease::Linear);
  co_await wait(0.43);

  // z1 has to move on before offerPencil reads it, or the first mark would be offered again.
  ++z1;
  offerPencil();
}

// The second mark; then pencil, ruler and lipstick make way for the scissors.
Sequence L3Scene1::L2Vertical_Wait() {
  const Object pencil = find("pencil1");
  const Object rulerAndLipstick = find("ScaleLMov");
  co_await drawMark(&kMarks[1], &y2);
  co_await wait(0.15);

  pencil.moveLocal(kSecondPencilRest, 0.4, Ease::Linear);
  co_await wait(0.42);

  pencil.moveLocal({1.16, kSecondPencilRest.y}, 0.3, Ease::Linear);
  co_await wait(0.35);

  pencil.moveLocal({7, kSecondPencilRest.y}, 0.5, Ease::Linear);
  setOrder(19, "L1PU1DM", "ScaleHorizontal");
  co_await wait(0.535);

  co_await sendAway(rulerAndLipstick, 0, {-0.84, 0.35, 0.38}, {7.12, 0.5, 0.53});

  arrive("scissorClose", kScissorsRest, 0.4);
  co_await wait(0.43);

  offerScissors();
}

// Works as offerPencil does, with z2 choosing the cut. The drop reads z2 afresh, and finds the
// value used here, since Scissor1_Wait raises it just before the next offer.
void L3Scene1::offerScissors() {
  const Cut& cut = kCuts[z2];
  const auto snip = [this] { z2 == 0 ? Scissor1_Wait() : Scissor2_Wait(); };
  rule<L3SubScene1_Drag>("scissorClose", hintedDrag(cut.hint, cut.target, snip));
  offer<L3SubScene1_Drag>("scissorClose", cut.hint);
}

Sequence L3Scene1::Scissor1_Wait() {
  const Object scissors = find("scissorClose");
  co_await cutAlong(&kCuts[0]);

  // cutAlong has just hidden the open pair, so this jump to below the second cut is not seen. Its
  // x, 0.56, is the openX of kCuts[1].
  find("scissorOpen").moveLocal({0.56, -3.275}, 0);
  show("FirstCut");
  co_await wait(0.17);

  stop("SissorSound");
  scissors.rotate(0, 0.07, Ease::Linear);
  co_await wait(0.085);

  scissors.moveLocal(kScissorsRest, 0.5, Ease::Linear);
  co_await wait(0.53);

  ++z2;
  offerScissors();
}

// The notch falls out of the card, and the scissors leave.
Sequence L3Scene1::Scissor2_Wait() {
  const Object scissors = find("scissorClose");
  co_await cutAlong(&kCuts[1]);
  co_await wait(0.15);

  stop("SissorSound");
  co_await wait(0.3);

  // The whole card goes and the cut one shows with no wait between. Rac has to be showing before
  // offerCutCard arms the tap on it.
  P1.deactivate();
  show("Rac");
  co_await sendAway(scissors, kTopOfCut, {-0.07, 0.3, 0.35}, {7.44, 0.5, 0.52});

  offerCutCard();
}

}  // namespace tv
