// The Hall of Fame side panel: its picture (as wide as the panel, twice as high) with the
// repeated background, the title, the decorative picture and the current board's ranks; the
// two-player clocks and the current tile drawn into the same picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

#include "scores/hall_of_fame.h"

namespace vemori {

inline constexpr QPoint kCurrentTileAt{24, 390};
// The two-player clocks, from (0, 380) to (92, 468).
inline constexpr QRect kPlayerClockArea{0, 380, kPanelWidth, 88};

// The built-in panel background (92 x 472), or a plain stand-in of that size.
QImage LoadPanelBackground();
// Resource name of decorative picture 0..18 of the normal or the alternative set.
QString DecorativePictureName(int number, bool alternativeSet);
// The decorative picture (92 x 166), or a null image when it is not built in.
QImage LoadDecorativePicture(int number, bool alternativeSet);

struct HofPanelContent {
  int panelHeight = 0;
  int offset = 0;                                                               // PanelOffset
  QString title1 = QStringLiteral("HALL OF"), title2 = QStringLiteral("FAME");  // translated
  int board = 0;
  HallRanks ranks{};  // the board's list, rank 1 first
  int newRank = 0;    // 1..10: the entry just added to this board, 0 none
  // Drawn at the bottom of the panel when the offset leaves room for it; a null image draws
  // nothing (option off, start-up still pending).
  QImage decorative{};
};

// The whole panel picture: 92 wide and twice the panel's height.
QImage RenderHofPanel(const HofPanelContent& content, const QImage& background);

// Paints the repeated background over one area of the panel picture.
void RestorePanelArea(QImage& panel, const QImage& background, const QRect& area);

struct PlayerClocks {
  QString label1 = QStringLiteral("PLAYER 1"), label2 = QStringLiteral("PLAYER 2");  // translated
  bool player2ToMove = false;
  bool moverLabelShown = true;  // the mover's label blinks: shown in the second half of each second
  std::int64_t player1Ms = 0, player2Ms = 0;
};
// Redraws the clock area: background, the two labels (the mover's only while shown) and the
// two times. The caller copies kPlayerClockArea to the panel afterwards.
void DrawPlayerClocks(QImage& panel, const QImage& background, const PlayerClocks& clocks);

// The picture of the current tile at its place in the panel.
void DrawCurrentTile(QImage& panel, const QImage& tile, QPoint at = kCurrentTileAt);

}  // namespace vemori
