#pragma once
// A rectangle as the rectangle channel carries it: x minimum, y minimum, width, height.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};
