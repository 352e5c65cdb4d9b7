// Composing stacked tile boards into the board buffer.
#include "presentation/board_renderer.h"

#include "shell/game.h"

#include <QPainter>

#include <algorithm>
#include <array>

#include "presentation/background.h"
#include "presentation/picture.h"
#include "presentation/tile_sheets.h"
#include "board/tiles.h"

namespace vemori {

namespace {

// Only values 1 to 154 count as tiles here; 0 (an empty cell) and any value outside that range are
// never painted, never cast shadows and never count as a lower neighbour.
bool IsTileValue(int v) {
  return v >= 1 && v <= 154;
}

// These five modes are the ones Compose draws tiles for; any other mode gets only the background
// in the refresh rectangle.
bool IsTileBoardMode(ScreenMode m) {
  return m == ScreenMode::smSolitaire || m == ScreenMode::smTwoPlayers ||
         m == ScreenMode::smRivers || m == ScreenMode::smMemory || m == ScreenMode::smEditor;
}

// Shadow segments cast by a tile one layer up at (dx, dy) from the receiving tile.
struct Caster {
  // Offset of the casting cell on layer z + 1, relative to the receiving tile's top-left cell.
  int dx, dy;
  // Bit s set means segment s of the receiving face is darkened.
  std::uint32_t segments;
};
// Builds a mask from segment indices at compile time, e.g. Bits({0, 1}) = 1 | 2 = 3.
constexpr std::uint32_t Bits(std::initializer_list<int> s) {
  std::uint32_t b = 0;
  for (int i : s) b |= 1u << i;
  return b;
}
// Twelve neighbour offsets on the layer above; ShadowSegments ORs together the masks of every
// occupied one, so overlapping masks simply merge.
constexpr std::array<Caster, 12> kCasters = {{
    {+1, -2, Bits({0, 1})},
    {0, -2, Bits({0, 1, 2, 3, 4})},
    {-1, -2, Bits({1, 2, 3, 4, 5})},
    {-2, -2, Bits({4, 5})},
    {+1, -1, Bits({11, 12})},
    {0, -1, Bits({7, 11, 12, 13, 14})},
    {-1, -1, Bits({1, 2, 7, 8, 10, 12, 13, 14})},
    {-2, -1, Bits({4, 5, 6, 7, 8})},
    {-2, 0, Bits({5, 6, 7, 8, 9})},
    {-2, +1, Bits({8, 9})},
    {-1, +1, Bits({13, 15})},
    {-1, 0, Bits({2, 10, 12, 13, 15})},
}};

// Columns [lo, hi] of segment s on face row j; false when the segment has no pixel there.
bool SegmentColumns(int s, int j, int w, int h, int d, int& lo, int& hi) {
  // Rows of the face fall into four bands around the shadow depth d and half height hh. With w =
  // 40, h = 56 (d = 14, hh = 28), top is rows 0..14, middle is 15..27, lower is 28..42 and bottom
  // is 43..55. The diagonal segments shift one column per row through j or k = j - hh.
  const int hw = w / 2, hh = h / 2, k = j - hh;
  // On row j = 3 of that face, segment 1 spans columns 23..34 and segment 2 spans 20..23. A range
  // can come out empty, such as segment 3 when d + 1 > hw - 1; Shade then writes nothing for it.
  const bool top = j <= d, middle = j >= d + 1 && j <= hh - 1, lower = j >= hh && j <= hh + d,
             bottom = j >= hh + d + 1 && j <= h - 1;
  switch (s) {
    case 0:
      lo = hw + d + 1, hi = w - 1;
      return top;
    case 1:
      lo = hw + j, hi = hw + d;
      return top;
    case 2:
      lo = hw, hi = hw + j;
      return top;
    case 3:
      lo = d + 1, hi = hw - 1;
      return top;
    case 4:
      lo = j, hi = d;
      return top;
    case 5:
      lo = 0, hi = j;
      return top;
    case 6:
      lo = 0, hi = d;
      return middle;
    case 10:
      lo = 0, hi = hw + d;
      return middle;
    case 11:
      lo = hw + d + 1, hi = w - 1;
      return lower;
    case 12:
      lo = hw + k, hi = hw + d;
      return lower;
    case 13:
      lo = hw, hi = hw + k;
      return lower;
    case 14:
      lo = d + 1, hi = hw - 1;
      return lower;
    case 7:
      lo = k, hi = d;
      return lower;
    case 8:
      lo = 0, hi = k;
      return lower;
    case 9:
      lo = 0, hi = d;
      return bottom;
    case 15:
      lo = 0, hi = hw + d;
      return bottom;
    default:
      return false;
  }
}

}  // namespace

// The scene keeps a pointer to the engine's board, so it must not be used after that board is
// gone. Either the caller's marks or the engine's rivers.pathFound sets riversPathTraced, and that
// turns off pick and hover marks.
BoardScene BoardScene::Of(const Engine& e, const BoardMarks& marks) {
  BoardScene s;
  s.board = &e.board;
  s.geo = e.geo;
  s.mode = e.mode;
  s.firstPick = e.play.firstPick;
  s.secondPick = e.play.secondPick;
  s.hint1 = e.play.hint1;
  s.hint2 = e.play.hint2;
  s.hoverTile = e.play.hoverTile;
  s.highlight = e.opt.Highlight;
  s.invert = e.opt.Invert;
  s.shadows = e.opt.Shadows;
  s.marks = marks;
  s.marks.riversPathTraced = marks.riversPathTraced || e.rivers.pathFound;
  return s;
}

// The origin is cleared before anything else, so games with their own drawing get 0, 0 back.
Geometry PlaceBoard(Geometry geo, QSize area, ScreenMode mode) {
  geo.originX = 0;
  geo.originY = 0;
  // Games with a picture of their own are placed by their own drawing.
  if (const Game* g = GameOfMode(mode); g && g->Info().drawing != Drawing::TileBoard) return geo;
  // a..b is the span from column 1 to column 33, and c..d the span from row 1 to row 20, both on
  // layer 1.
  const int a = CoordX(geo, 1, 1), b = CoordX(geo, 33, 1);
  const int c = CoordY(geo, 1, 1), d = CoordY(geo, 20, 1);
  // Half the spare width, shifted by a and a fixed 6. For example a = 0, b = 640 and a width of
  // 800 give (800 - 640) / 2 + 6 = 86.
  geo.originX = (area.width() + a - b) / 2 - a + 6;
  geo.originY = (area.height() + c - d) / 2 - c + 10;
  return geo;
}

std::uint32_t ShadowSegments(const BoardCells& cells, int x, int y, int z) {
  // The top layer has nothing above it to cast a shadow.
  if (z >= kLayers) return 0;
  auto occupied = [&](int dx, int dy) {
    return BoardCells::InBox(x + dx, y + dy, z + 1) &&
           IsTileValue(cells.Get(x + dx, y + dy, z + 1));
  };
  // A tile counts as fully covered if the cell straight above is occupied, or both the left and
  // right cells, or both the upper and lower cells, or all four diagonal cells.
  if (occupied(0, 0) || (occupied(-1, 0) && occupied(1, 0)) ||
      (occupied(0, -1) && occupied(0, 1)) ||
      (occupied(-1, -1) && occupied(-1, 1) && occupied(1, -1) && occupied(1, 1)))
    return 0;  // fully covered
  std::uint32_t segments = 0;
  for (const Caster& c : kCasters)
    if (occupied(c.dx, c.dy)) segments |= c.segments;
  return segments;
}

// Mode 2 and mode 0 fall through to black. Mode 2 marks the tile with the light sheet in ShowIt
// rather than with a frame.
QRgb HighlightColor(int mode) {
  switch (mode) {
    case 1:
      return qRgb(255, 0, 0);
    case 3:
      return qRgb(0, 128, 0);
    case 4:
      return qRgb(0, 0, 255);
    default:
      return qRgb(0, 0, 0);
  }
}

QPoint FaceOrigin(const Geometry& geo, const CellPos& cell) {
  // Cell coordinates are 1-based, while CoordX and CoordY are called with 0-based column, row and
  // layer.
  return {CoordX(geo, cell.x - 1, cell.z - 1), CoordY(geo, cell.y - 1, cell.z - 1)};
}

QRect TileBox(const Geometry& geo, const CellPos& cell) {
  const QPoint f = FaceOrigin(geo, cell);
  // The box reaches kSideWidth to the left of the face and below it. This matches where ShowIt
  // starts its masked copy, at f.x() - kSideWidth.
  return {f.x() - kSideWidth, f.y(), geo.tileWidth + kSideWidth, geo.tileHeight + kSideWidth};
}

PanelPlaces PlacePanels(QSize area) {
  PanelPlaces p;
  // Fixed panel sizes are centred in the area: 295 x 392 for Hashira and 469 x 320 for Slider.
  p.hashira = {(area.width() - 295) / 2, (area.height() - 392) / 2};
  p.hashiraSide = p.hashira + QPoint(198, 0);
  // The Slider x is rounded down to an even value. A width of 800 gives (800 - 469) / 2 = 165, and
  // then 164.
  p.slider = {((area.width() - 469) / 2) / 2 * 2, (area.height() - 320) / 2};
  p.sliderNext = p.slider + QPoint(384, 36);
  p.sliderScore = p.slider + QPoint(364, 220);
  return p;
}

QRect BoardRenderer::TileRefreshRect(const Geometry& geo, const CellPos& cell, bool hover) {
  const QPoint f = FaceOrigin(geo, cell);
  const int w = geo.tileWidth, h = geo.tileHeight, hw = w / 2, hh = h / 2;
  // For a 40 x 56 tile that is not hovered, the classic box starts at the face origin plus (-26,
  // -17) and measures 86 x 102.
  const QRect classic = hover ? QRect(f.x() + hw - 36, f.y() + hh - 45, w + 42, h + 38)
                              : QRect(f.x() + hw - 46, f.y() + hh - 45, w + 46, h + 46);
  // The fixed margins above were made for 40 x 56 tiles; larger tiles would leave part of their
  // own box, or the shadows they cast to the lower right, stale. Always take those in.
  const int reach = ShadowDepth(h) + 2;
  // The union grows the box to the tile's box plus its shadow reach. For h = 56 that reach is
  // ShadowDepth 14 + 2 = 16 pixels right and down.
  return classic | TileBox(geo, cell).adjusted(0, 0, reach, reach);
}

QRect BoardRenderer::EditorCursorRect(const Geometry& geo, const CellPos& cell) {
  const QPoint f = FaceOrigin(geo, cell);
  const int w = geo.tileWidth, h = geo.tileHeight;
  // This box is wider than the tile box (w + 116) and starts 2 pixels lower than the non-hover
  // tile box.
  const QRect classic(f.x() + w / 2 - 46, f.y() + h / 2 - 43, w + 116, h + 28);
  const int reach = ShadowDepth(h) + 2;
  return classic | TileBox(geo, cell).adjusted(0, 0, reach, reach);
}

void BoardRenderer::Resize(QSize area) {
  // The buffer is replaced only when the size changes, so an unchanged size keeps the current
  // pixels.
  if (buffer_.size() != area) buffer_ = MakePicture(area);
}

QRect BoardRenderer::ComposeAll(const Engine& e, const BoardMarks& marks) {
  return Compose(BoardScene::Of(e, marks));
}

QRect BoardRenderer::ComposeAroundTile(const Engine& e, int tile, bool hover,
                                       const BoardMarks& marks) {
  // Tile numbers outside 1..kMaxTiles compose nothing and return an empty rectangle.
  if (tile < 1 || tile > kMaxTiles) return {};
  return ComposeAroundCell(e, e.board.tilePos[tile], hover, marks);
}

QRect BoardRenderer::ComposeAroundCell(const Engine& e, const CellPos& cell, bool hover,
                                       const BoardMarks& marks) {
  if (cell.IsNone()) return {};
  // The area is clipped to the buffer first; a tile wholly off the buffer composes nothing.
  const QRect r = TileRefreshRect(e.geo, cell, hover) & buffer_.rect();
  if (r.isEmpty()) return {};
  return Compose(BoardScene::Of(e, marks), r);
}

QRect BoardRenderer::ComposeAroundEditorCursor(const Engine& e, const CellPos& cell,
                                               const BoardMarks& marks) {
  if (cell.IsNone()) return {};
  const QRect r = EditorCursorRect(e.geo, cell) & buffer_.rect();
  if (r.isEmpty()) return {};
  return Compose(BoardScene::Of(e, marks), r);
}

QRect BoardRenderer::ShowBackground() {
  const QImage& bg = background_.image();
  // When the background does not cover the whole buffer, the black fill keeps the uncovered part
  // black instead of stale.
  if (!bg.rect().contains(buffer_.rect())) FillRect(buffer_, buffer_.rect(), qRgb(0, 0, 0));
  CopyRect(buffer_, QPoint(0, 0), bg, buffer_.rect());
  return buffer_.rect();
}

void BoardRenderer::DrawOverlay(const QImage& picture, QPoint at) {
  QPainter painter(&buffer_);
  // QPainter's default source-over mode blends the picture by its alpha over the current buffer.
  painter.drawImage(at, picture);
}

void BoardRenderer::RestoreBackground(const QRect& area) {
  // The area is also clipped to the background image, so only pixels the background has are copied
  // back.
  const QRect r = area & buffer_.rect() & background_.image().rect();
  if (!r.isEmpty()) CopyRect(buffer_, r.topLeft(), background_.image(), r);
}

QRect BoardRenderer::Compose(const BoardScene& scene, const QRect& refresh) {
  // A null rectangle means the whole buffer; any other rectangle is clipped to it.
  const QRect rect = refresh.isNull() ? buffer_.rect() : refresh & buffer_.rect();
  if (rect.isEmpty()) return {};
  // In Slider mode the background is not copied, and the refresh area keeps what the buffer
  // already holds.
  if (scene.mode != ScreenMode::smSlider) {
    const QImage& bg = background_.image();
    if (!bg.rect().contains(rect)) FillRect(buffer_, rect, qRgb(0, 0, 0));
    CopyRect(buffer_, rect.topLeft(), bg, rect);
  }
  // Without tile sheets or a board, only the background step above takes effect.
  if (!IsTileBoardMode(scene.mode) || scene.board == nullptr || sheets_.empty()) return rect;
  const BoardCells& cells = scene.board->cells;
  const CellPos& cursor = scene.marks.editorCursor;
  const bool editor = scene.mode == ScreenMode::smEditor;
  // Lower layers first; within a layer right columns before left ones and upper rows before
  // lower ones, so each face covers its right neighbour's left strip and the upper tile's
  // bottom strip.
  for (int z = 1; z <= kLayers; ++z)
    for (int x = kColumns; x >= 1; --x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = cells.Get(x, y, z);
        // In the editor the cursor cell is drawn even when empty; ShowIt then gets value 0 and
        // paints a blank face.
        if (IsTileValue(v) || (editor && !cursor.IsNone() && cursor == CellPos{x, y, z}))
          ShowIt(scene, x, y, z, v, rect);
      }
  return rect;
}

void BoardRenderer::ShowIt(const BoardScene& scene, int x, int y, int z, int value,
                           const QRect& clip) {
  const Geometry& g = scene.geo;
  const CellPos cell{x, y, z};
  // Tiles whose box misses the clip are skipped, which keeps a partial refresh cheap.
  if (!TileBox(g, cell).intersects(clip)) return;
  const QPoint f = FaceOrigin(g, cell);
  const int w = g.tileWidth, h = g.tileHeight, hw = w / 2;

  const bool editor = scene.mode == ScreenMode::smEditor;
  const bool memory = scene.mode == ScreenMode::smMemory;
  // Value 0 reaches here only for the editor cursor on an empty cell, so no pick, hint or hover
  // can match it.
  const bool isTile = value != 0;  // the editor cursor may stand on an empty cell
  const bool picked = isTile && (value == scene.firstPick || value == scene.secondPick);
  const bool hinted = isTile && (value == scene.hint1 || value == scene.hint2);
  const bool hovered = isTile && value == scene.hoverTile;
  // The editor always shows blank faces; Memory shows a face only once it is picked.
  const bool faceDown = editor || (memory && !picked);
  const int face = faceDown || FaceOf(value) == 0 ? kBlankFace : FaceOf(value);

  const QImage* sheet = &sheets_.normal();
  // The dark sheet marks picks and the light sheet marks hints or a mode-2 hover. This applies
  // only outside Memory and the editor, only when no Rivers path is shown, and only when invert
  // mode is off.
  const bool marked = picked || hinted || (hovered && scene.highlight == 2);
  if (!memory && !editor && !scene.marks.riversPathTraced && marked && !scene.invert)
    sheet = picked ? &sheets_.dark() : &sheets_.light();

  const QImage& normal = sheets_.normal();
  const QRect src = sheets_.FaceCellRect(face);
  const QPoint mask = sheets_.CellRect(kMaskCell).topLeft();
  const QPoint at(f.x() - kSideWidth, f.y());
  // The lower neighbour is looked up one column right and two rows down. The editor cursor
  // standing there counts as well.
  const CellPos below{x + 1, y + 2, z};
  const bool lowerNeighbour =
      IsTileValue(scene.board->cells.Get(below)) ||
      (editor && !scene.marks.editorCursor.IsNone() && scene.marks.editorCursor == below);
  if (lowerNeighbour) {
    // The bottom strip stops under the middle of the face with a diagonal end, so it does not
    // cover the top of the lower neighbour's face, which is painted later.
    MaskedCopy(buffer_, at, *sheet, QRect(src.x(), src.y(), w + kSideWidth, h), normal, mask, clip);
    // This copies the left part of the bottom strip, hw + kSideWidth wide and kSideWidth high,
    // from the chosen sheet.
    CopyRect(buffer_, QPoint(at.x(), f.y() + h), *sheet,
             QRect(src.x(), src.y() + h, hw + kSideWidth, kSideWidth), RasterOp::Copy, clip);
    // A kSideWidth square from the normal sheet, masked, gives the strip its diagonal end at the
    // middle of the face.
    MaskedCopy(buffer_, QPoint(at.x() + hw, f.y() + h), normal,
               QRect(src.x(), src.y(), kSideWidth, kSideWidth), normal, mask, clip);
  } else {
    // With no lower neighbour, the whole cell goes out in one masked copy.
    MaskedCopy(buffer_, at, *sheet, src, normal, mask, clip);
  }

  // The frame modes are every nonzero highlight except 2, that is 1, 3 and 4.
  const bool rectangleMode = scene.highlight != 0 && scene.highlight != 2;
  const QRect outline(f.x(), f.y(), w, h);  // pen centred on (X+1, Y+1)-(X+W-1, Y+H-1)
  // Blank faces get at most a hover frame, and only in Memory.
  if (faceDown) {
    if (memory && !editor && hovered && rectangleMode)
      FrameRect(buffer_, outline, kHighlightPenWidth, HighlightColor(scene.highlight), clip);
  } else if (!scene.marks.riversPathTraced) {
    // The inverted rectangle starts one row below the face top and is one pixel narrower and
    // shorter than the face.
    if (scene.invert && marked) InvertRect(buffer_, QRect(f.x(), f.y() + 1, w - 1, h - 1), clip);
    if (hovered && rectangleMode)
      FrameRect(buffer_, outline, kHighlightPenWidth, HighlightColor(scene.highlight), clip);
  }

  // Shading comes after the face and its marks, so the darkening lands on top of them.
  Shade(scene, x, y, z, f, clip);
}

void BoardRenderer::Shade(const BoardScene& scene, int x, int y, int z, QPoint face,
                          const QRect& clip) {
  if (!scene.shadows) return;
  const std::uint32_t segments = ShadowSegments(scene.board->cells, x, y, z);
  if (segments == 0) return;

  const int w = scene.geo.tileWidth, h = scene.geo.tileHeight, d = ShadowDepth(h);
  // Restricting to face, clip and buffer keeps every scanLine row and column below inside the
  // image.
  const QRect area = QRect(face, QSize(w, h)) & clip & buffer_.rect();
  if (area.isEmpty()) return;
  // The row mask is reused from call to call and resized to the face width here.
  shadowRow_.assign(w, 0);
  for (int j = area.y() - face.y(); j <= area.bottom() - face.y(); ++j) {
    std::fill(shadowRow_.begin(), shadowRow_.end(), 0);
    bool any = false;
    for (int s = 0; s < 16; ++s) {
      int lo, hi;
      // This skips segments that are not cast or that have no pixel on this row.
      if (!(segments >> s & 1u) || !SegmentColumns(s, j, w, h, d, lo, hi)) continue;
      lo = std::max(lo, 0);
      hi = std::min(hi, w - 1);
      for (int i = lo; i <= hi; ++i) shadowRow_[i] = 1;
      // Only a non-empty range makes the row worth touching.
      any = any || lo <= hi;
    }
    if (!any) continue;
    std::uint8_t* row = buffer_.scanLine(face.y() + j);
    for (int i = area.x() - face.x(); i <= area.right() - face.x(); ++i) {
      if (!shadowRow_[i]) continue;
      // Pixels are stepped 3 bytes apart, so the buffer must hold 3 bytes per pixel. Each channel
      // drops by 60, floored at 0: 100 becomes 40 and 50 becomes 0.
      std::uint8_t* p = row + 3 * (face.x() + i);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::max(0, p[c] - 60));
    }
  }
}

}  // namespace vemori
