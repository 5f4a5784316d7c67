/*
 * Opens an SDL window with an OpenGL 3.3 core context and carries its events into the engine. Open
 * links the window and Screen both ways: the drawable size goes into Screen, and Screen's resize
 * handler calls RequestSize. PumpEvents drains SDL's queue through Dispatch, which offers each
 * event to the listeners and turns what they leave into calls on Input, Screen, World or the quit
 * handler. Window units and drawable pixels can differ on high-density displays; Screen and Input
 * are given pixels.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/sdl/SdlImGuiBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The largest size of the reference aspect that fits the usable desktop (with a margin).
glm::ivec2 FittedSize(int width, int height) {
  // These values stay in use if SDL cannot report the bounds, since the call's result is not
  // checked.
  SDL_Rect usable{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The tighter axis decides. For 1080 x 2340 on a usable 1920 x 1040, the width allows 1824 /
  // 1080 = 1.69 and the height 936 / 2340 = 0.4, so the window becomes 432 x 936.
  const float room =
      std::min(usable.w * 0.95f / static_cast<float>(width), usable.h * 0.9f / static_cast<float>(height));
  // Capped at 1, so a size that already fits is kept and not enlarged.
  const float scale = std::min(room, 1.f);
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

// Whether the current context draws on the CPU (Mesa's llvmpipe and softpipe): there every sample
// of a multisampled window costs memory and fill time in the game's own process.
bool DrawsInSoftware() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
  // Looked up at run time through SDL, which needs a current context.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* renderer = getString ? reinterpret_cast<const char*>(getString(kRenderer)) : nullptr;
  // A renderer that gives no name counts as hardware, so multisampling is kept.
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "swrast"})
    if (std::strstr(renderer, name)) return true;
  return false;
}

// Printable SDL keys carry their ASCII value and are cast directly, with capitals folded: 'A' (65)
// becomes 'a' (97). Keys without a match give None, which Dispatch drops.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key > 0 && key < 128) return static_cast<KeyCode>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
  switch (key) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    // The Back button of Android devices acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    default:
      break;
  }
  // Relies on F1 to F12 being consecutive in both enums: F3 is SDLK_F1 + 2 and so becomes
  // KeyCode::F1 + 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  return KeyCode::None;
}

}  // namespace

Expected<std::unique_ptr<SdlWindow>> SdlWindow::Open(const std::string& title) {
  using Opened = Expected<std::unique_ptr<SdlWindow>>;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Opened::Fail(std::string("cannot start the video system: ") + SDL_GetError());
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const glm::ivec2 size = FittedSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  // Smooth edges when the driver has multisampling on a graphics card, plain edges otherwise:
  // drawn in software, four samples a pixel cost a third of the frame and the memory of the samples.
  for (int samples : {4, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window->window_) continue;
    window->context_ = SDL_GL_CreateContext(window->window_);
    // SDL_GL_CreateContext leaves the new context current, as DrawsInSoftware needs. Dropping the
    // context here sends the loop on to its second pass, without samples.
    if (window->context_ && samples && DrawsInSoftware()) {
      SDL_GL_DeleteContext(window->context_);
      window->context_ = nullptr;
    }
    if (window->context_) break;
    // The sample count is part of the window's pixel format, so the next try needs a new window as
    // well as a new context.
    SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
  }
  if (!window->window_ || !window->context_) {
    std::string error = std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return Opened::Fail(std::move(error));
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // The game loop paces frames itself.
  SDL_GL_SetSwapInterval(0);
  const glm::ivec2 drawable = window->drawableSize();
  Screen::Configure(drawable.x, drawable.y);
  // Handing the unique_ptr to the caller does not move the window itself, so this pointer holds
  // until the destructor clears the handler.
  SdlWindow* raw = window.get();
  Screen::SetResizeHandler([raw](int width, int height) { raw->RequestSize(width, height); });
  return Opened::Ok(std::move(window));
}

SdlWindow::~SdlWindow() {
  Screen::SetResizeHandler(nullptr);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::drawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void SdlWindow::RequestSize(int width, int height) {
  const glm::ivec2 size = FittedSize(width, height);
  SDL_SetWindowSize(window_, size.x, size.y);
  // The size obtained is read back in pixels, because fitting, the desktop or the display's
  // density can make it differ from the one asked for.
  const glm::ivec2 drawable = drawableSize();
  Screen::SetSize(drawable.x, drawable.y);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

glm::ivec2 SdlWindow::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

std::unique_ptr<ImGuiBackend> SdlWindow::StartImGui(std::function<bool()> wantsEvents) {
  return std::make_unique<SdlImGuiBackend>(*this, std::move(wantsEvents));
}

void SdlWindow::RemoveEventListener(EventListener& listener) { std::erase(listeners_, &listener); }

void SdlWindow::Dispatch(const SDL_Event& event) {
  // Loops over a copy, so a listener may change listeners_ from inside OnEvent; the change counts
  // from the next event. The first listener to return true ends the dispatch.
  for (EventListener* listener : std::vector<EventListener*>(listeners_))
    if (listener->OnEvent(event)) return;
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const glm::ivec2 drawable = drawableSize();
  // Pixels per window unit: a 432 x 936 window with an 864 x 1872 drawable gives 2 on both axes.
  // The lower bound of 1 avoids dividing by zero.
  const glm::vec2 scale(static_cast<float>(drawable.x) / std::max(windowWidth, 1),
                        static_cast<float>(drawable.y) / std::max(windowHeight, 1));
  // SDL counts y down from the top, while Input is fed y counted up from the bottom. With a scale
  // of 2 and a drawable 1872 high, y = 100 becomes 1872 - 200 = 1672.
  const auto toScreen = [&](int x, int y) {
    return glm::vec2(static_cast<float>(x) * scale.x, static_cast<float>(drawable.y) - static_cast<float>(y) * scale.y);
  };
  switch (event.type) {
    case SDL_QUIT:
      if (onQuit_) onQuit_();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Screen::SetSize(drawable.x, drawable.y);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (World::Exists())
            World::Current().BroadcastApplicationFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          // A minimised window is the desktop's version of the game going to the background.
          if (World::Exists())
            World::Current().BroadcastApplicationPause(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      Input::FeedMousePosition(toScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The position goes in before the button, so a press counts where it happened even without a
      // motion event before it.
      Input::FeedMousePosition(toScreen(event.button.x, event.button.y));
      // Left is 0 and right is 1; the middle button and any extra ones share 2.
      const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL:
      Input::FeedMouseScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes SDL send repeated key-down events; only the first press is fed.
      if (event.key.repeat == 0)
        if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None)
          Input::FeedKey(key, event.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event);
}

}  // namespace engine
