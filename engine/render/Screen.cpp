/*
 * Keeps one process-wide screen size, along with the starting size that ResetResolution returns
 * to. Requests go through SetResolution, which refuses sizes below 1 and passes the rest to the
 * resize handler if there is one; Configure and SetSize store a size directly.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kReferenceWidth, height = Screen::kReferenceHeight;
  int startWidth = Screen::kReferenceWidth, startHeight = Screen::kReferenceHeight;
  Screen::ResizeHandler resize;
};

ScreenState& SharedScreenState() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return SharedScreenState().width; }
int Screen::height() { return SharedScreenState().height; }

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    LogSink::Write(LogSeverity::Error,
                   "screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
    return;
  }
  // With a handler set, the stored size is not changed here; width() and height() keep their
  // values until SetSize is called.
  if (SharedScreenState().resize)
    SharedScreenState().resize(width, height);
  else
    SetSize(width, height);
}

void Screen::ResetResolution() { SetResolution(SharedScreenState().startWidth, SharedScreenState().startHeight); }

void Screen::Configure(int width, int height) {
  SharedScreenState().startWidth = width;
  SharedScreenState().startHeight = height;
  SetSize(width, height);
}

void Screen::SetSize(int width, int height) {
  // Raises anything below 1 to 1, so code dividing by the screen size never meets zero.
  SharedScreenState().width = width > 0 ? width : 1;
  SharedScreenState().height = height > 0 ? height : 1;
}

void Screen::SetResizeHandler(ResizeHandler handler) { SharedScreenState().resize = std::move(handler); }

}  // namespace engine
