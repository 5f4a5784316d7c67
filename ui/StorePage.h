#pragma once
// This game's own page in the platform's store, where the rating and update views send players.
#include <string>

class StorePage {
 public:
  StorePage() = delete;

  // "market://details?id=<package>" for this application's package identifier.
  static std::string Link();
  // Opens the page; false when the platform refused the address.
  static bool Open();
};
