#pragma once
// Where everything goes on a contact sheet: one cell per level in rows of `columns`, left to right
// and top to bottom; in each cell the level's first frame, its last frame to the right of it, and
// the level's name under the pair.
#include <algorithm>

namespace Gallery {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;

  int CentreX() const { return left + width / 2; }
  int CentreY() const { return top + height / 2; }
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

struct SheetLayout {
  // The portrait reference screen (1080 x 2340) shrunk six times.
  static constexpr int DEFAULT_THUMB_WIDTH = 180;
  static constexpr int DEFAULT_THUMB_HEIGHT = 390;
  static constexpr int DEFAULT_COLUMNS = 8;

  int levels = 0;
  int columns = DEFAULT_COLUMNS;
  int thumbWidth = DEFAULT_THUMB_WIDTH;
  int thumbHeight = DEFAULT_THUMB_HEIGHT;
  int margin = 24;       // around the whole sheet
  int cellGap = 16;      // between cells
  int padding = 12;      // inside a cell, around the pair
  int pairGap = 8;       // between the two frames of a pair
  int labelHeight = 40;  // under the pair

  // Never more columns than levels, and at least one.
  int Columns() const { return std::max(1, std::min(columns, levels)); }
  int Rows() const { return levels <= 0 ? 0 : (levels + Columns() - 1) / Columns(); }
  int CellWidth() const { return 2 * padding + 2 * thumbWidth + pairGap; }
  int CellHeight() const { return padding + thumbHeight + labelHeight; }
  int SheetWidth() const { return 2 * margin + Columns() * CellWidth() + (Columns() - 1) * cellGap; }
  int SheetHeight() const { return 2 * margin + Rows() * CellHeight() + std::max(Rows() - 1, 0) * cellGap; }

  Box Cell(int level) const {
    const int column = level % Columns(), row = level / Columns();
    return {margin + column * (CellWidth() + cellGap), margin + row * (CellHeight() + cellGap), CellWidth(),
            CellHeight()};
  }
  Box FirstFrame(int level) const {
    const Box cell = Cell(level);
    return {cell.left + padding, cell.top + padding, thumbWidth, thumbHeight};
  }
  Box LastFrame(int level) const {
    const Box first = FirstFrame(level);
    return {first.left + thumbWidth + pairGap, first.top, thumbWidth, thumbHeight};
  }
  Box Label(int level) const {
    const Box cell = Cell(level);
    return {cell.left, cell.top + padding + thumbHeight, cell.width, labelHeight};
  }
};

}  // namespace Gallery
