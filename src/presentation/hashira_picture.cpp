// Hashira's well picture: background, pieces column by column, the score pop-up.
#include "presentation/hashira_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

namespace vemori {

namespace {

constexpr int kPieceOffsetY = -22;  // a piece's picture starts 22 pixels above its top edge
constexpr QImage::Format kFormat = QImage::Format_RGB32;

QImage Prepared(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The background scrolled by `offset` pixels, wrapping at its right edge.
void DrawScrolled(QPainter& p, const QImage& background, int offset) {
  const int w = kHashiraWellSize.width(), h = kHashiraWellSize.height();
  const int width = background.width();
  if (width - w >= offset) {
    p.drawImage(QPoint(0, 0), background, QRect(offset, 0, w, h));
    return;
  }
  const int w1 = width - offset;
  p.drawImage(QPoint(0, 0), background, QRect(offset, 0, w1, h));
  p.drawImage(QPoint(w1, 0), background, QRect(0, 0, w - w1, h));
}

}  // namespace

HashiraPicture::HashiraPicture(std::vector<QImage> pieces, std::vector<QImage> digits) {
  for (const QImage& i : pieces) pieces_.push_back(Prepared(i));
  for (const QImage& i : digits) digits_.push_back(Prepared(i));
}

void HashiraPicture::DrawWell(QImage& well, const HashiraState& s, const QImage& background,
                              const HashiraLook& look) const {
  if (well.size() != kHashiraWellSize || well.format() != kFormat)
    well = QImage(kHashiraWellSize, kFormat);
  QPainter p(&well);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const int width = background.width();
  if (look.animateBackground && width > 0) {
    if (background.height() < kHashiraWellSize.height()) well.fill(Qt::black);
    DrawScrolled(p, background, std::min(s.frame / 4, width - 1));
  } else {
    well.fill(Qt::black);
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);

  // Right column first, each column from the top down, so that every piece's side strips lie
  // over its left and lower neighbours; marked pieces blink every tick.
  const bool blinkOff = s.ticks % 2 != 0;
  std::array<const HashiraPiece*, hashira::kMaxEntries> column{};
  for (int x = hashira::kRightmostX; x >= 0; x -= hashira::kCell) {
    std::size_t n = 0;
    for (int i = 1; i <= s.count; ++i)
      if (s.pieces[i].x == x) column[n++] = &s.pieces[i];
    std::stable_sort(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const HashiraPiece* a, const HashiraPiece* b) { return a->y < b->y; });
    for (std::size_t k = 0; k < n; ++k) {
      const HashiraPiece& piece = *column[k];
      if (piece.state == HashiraPiece::kMarked && blinkOff) continue;
      if (piece.kind < 0 || piece.kind >= static_cast<int>(pieces_.size())) continue;
      p.drawImage(QPoint(x, static_cast<int>(piece.y) + kPieceOffsetY),
                  pieces_[static_cast<std::size_t>(piece.kind)]);
    }
  }

  // The points of the last check wave and sink while the lines flash and the pieces fall.
  const bool popUp = s.phase == HashiraState::kFlashing || s.phase == HashiraState::kSettling;
  if (popUp && look.animateChain && digits_.size() == 10) {
    std::string text = std::to_string(s.points);
    if (text.size() == 3) text = " " + text + " ";
    if (text.size() == 4) text = " " + text;
    for (int i = 1; i <= 5 && i <= static_cast<int>(text.size()); ++i) {
      const char c = text[static_cast<std::size_t>(i - 1)];
      if (c < '0' || c > '9') continue;
      const int x = 19 * i + 34;
      const int y =
          static_cast<int>(std::trunc(25 * std::cos(0.25 * s.frame + 0.5 * i))) + 4 * s.ticks + 62;
      p.drawImage(QPoint(x, y), digits_[static_cast<std::size_t>(c - '0')]);
    }
  }
}

void HashiraPicture::DrawNext(QImage& next, const std::array<int, 3>& kinds, bool shown) const {
  if (next.size() != kHashiraNextSize || next.format() != kFormat)
    next = QImage(kHashiraNextSize, kFormat);
  next.fill(QColor(192, 192, 192));
  if (!shown) return;
  QPainter p(&next);
  for (int i = 0; i < 3; ++i) {
    const int kind = kinds[static_cast<std::size_t>(i)];
    if (kind >= 0 && kind < static_cast<int>(pieces_.size()))
      p.drawImage(QPoint(0, 32 * i), pieces_[static_cast<std::size_t>(kind)]);
  }
}

}  // namespace vemori
