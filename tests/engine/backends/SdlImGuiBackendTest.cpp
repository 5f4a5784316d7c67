/*
 * Feeds SDL event types to SdlImGuiBackend::Captures and checks who gets them. Mouse events stay
 * with the console only while it wants the mouse, key and text events only while it wants the
 * keyboard, and window and quit events go to the game even when it wants both.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlImGuiBackend.h"

namespace {

TEST(SdlImGuiBackend, TheConsoleKeepsOnlyWhatItWantsFromTheGame) {
  struct Case {
    Uint32 type;
    bool wantMouse;
    bool wantKeyboard;
    bool captured;
  };
  const Case cases[] = {
      {SDL_MOUSEBUTTONDOWN, true, false, true},
      {SDL_MOUSEBUTTONDOWN, false, true, false},
      {SDL_MOUSEMOTION, true, false, true},
      {SDL_MOUSEWHEEL, false, false, false},
      {SDL_KEYDOWN, false, true, true},
      {SDL_KEYDOWN, true, false, false},
      {SDL_TEXTINPUT, false, true, true},
      {SDL_WINDOWEVENT, true, true, false},
      {SDL_QUIT, true, true, false},
  };
  for (const Case& c : cases) {
    SDL_Event event{};
    event.type = c.type;
    EXPECT_EQ(engine::SdlImGuiBackend::Captures(event, c.wantMouse, c.wantKeyboard), c.captured)
        << "event " << c.type << " mouse " << c.wantMouse << " keyboard " << c.wantKeyboard;
  }
}

}  // namespace
