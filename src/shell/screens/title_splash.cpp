/*
 * Runs the title screen as one sequence with fixed times, ending in the main menu. The rewarded
 * video is requested on the way, but its arrival is not waited for.
 */
#include "shell/screens/title_splash.h"

#include "ads/vantrel_ads.h"

namespace tv {

void SplashLoading_Script::configure(Fields& fields) {
  BarBack = fields.object("BarBack");
  text = fields.object("text");
  Title = fields.object("Title");
  Bar_In = fields.object("Bar_In");
  text_In = fields.object("text_In");
}

Sequence SplashLoading_Script::routine() {
  co_await wait(0.2);

  Title.moveLocalY(2.65, 0.7, Ease::OutBounce);
  co_await wait(0.4);

  VantrelAds::Instance().LoadRewardedVideo();
  co_await wait(0.38);

  BarBack.moveX(Bar_In.position().x, 0.6, Ease::OutBack);
  text.moveX(text_In.position().x, 0.6, Ease::OutBack);
  co_await wait(0.7);

  // Each fill is followed by a slightly longer wait, here 2.1 seconds for 2.
  BarBack.child(0).fillTo(0.4, 2);
  co_await wait(2.1);

  BarBack.child(0).fillTo(1, 3);
  co_await wait(0.04);
  co_await wait(3.15);

  loadScene("MainMenu");
}

}  // namespace tv
