#pragma once

#include "engine/script.h"

// The addresses that the game opens in the browser.
namespace tv {

inline std::string policyPage() { return setting("links/policy"); }
inline std::string developerPage() { return setting("links/more"); }
inline std::string storePage() {
  return setting("links/storePrefix") + setting("applicationIdentifier");
}

}  // namespace tv
