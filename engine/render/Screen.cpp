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

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    LogSink::Write(LogSeverity::Error,
                   "screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
    return;
  }
  if (State().resize)
    State().resize(width, height);
  else
    SetSize(width, height);
}

void Screen::ResetResolution() { SetResolution(State().startWidth, State().startHeight); }

void Screen::Configure(int width, int height) {
  State().startWidth = width;
  State().startHeight = height;
  SetSize(width, height);
}

void Screen::SetSize(int width, int height) {
  State().width = width > 0 ? width : 1;
  State().height = height > 0 ? height : 1;
}

void Screen::SetResizeHandler(ResizeHandler handler) { State().resize = std::move(handler); }

}  // namespace engine
