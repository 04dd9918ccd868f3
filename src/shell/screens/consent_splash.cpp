/*
 * Starts the bar only once 1 is stored under "accept", then opens scene 1. Scene start and the
 * Accept button share goOnIfAccepted, so earlier consent skips the wait for a tap.
 */
#include "shell/screens/consent_splash.h"

#include "shell/links.h"

namespace tv {

void SplashManager::configure(Fields& fields) {
  loading = fields.object("loading");
  policyPanel = fields.object("policyPanel");
  url = fields.text("url", policyPage());
  bind("Accept", &SplashManager::Accept);
  bind("Policy", &SplashManager::Policy);
}

void SplashManager::Accept() {
  preferences().setInt("accept", 1);
  goOnIfAccepted();
}

void SplashManager::Policy() { openUrl(url); }

void SplashManager::goOnIfAccepted() {
  if (preferences().getInt("accept") != 1) return;
  policyPanel.deactivate();
  routine();
}

// The bar creeps forward in uneven steps.
Sequence SplashManager::routine() {
  // Steps of 0.01 to 0.05 take an empty bar about 20 to 100 rounds.
  while (loading.fill() < 1) {
    co_await wait(randomSource().between(0.05, 0.5));
    loading.setFill(loading.fill() + randomSource().between(0.01, 0.05));
  }
  loadScene(1);
}

}  // namespace tv
