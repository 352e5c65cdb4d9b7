// The painters of the built-in pictures of the window, one per subject.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace artwork {

// Toolbar glyphs, 32 x 32 with alpha, by file name without extension:
// new, back, hint, shuffle, pause, play, music, layout, help, about, hall, exit.
std::vector<QString> GlyphNames();
QImage PaintGlyph(const QString& name, int size = 32);

// The pointing hand, 32 x 32; pressed: the finger bent and a little darker.
QImage PaintHand(bool pressed);
QPoint HandHotSpot();

// Backdrops.
QImage PaintToolbarBack();  // 64 x 33, repeats sideways
QImage PaintHallPanel();    // 92 x 472, repeats downwards
QImage PaintClouds();       // 400 x 400 sky
QImage PaintViolet();       // 430 x 460 violet silk

// Welcome screen: game pictures (1..6, 150 x 110) and start logos (38 x 40).
QImage PaintGameScreen(int game);
QImage PaintLogo(int game);

QImage PaintSplash();  // 400 x 200
QImage PaintPause();   // 156 x 61, lettering on transparency

// The pieces of Clicks, Slider and Hashira, 38 x 38, kind 1..7.
QImage PaintPieceImage(int kind);

// The miniature tile of the layout chooser's previews, 13 x 15, black where clear.
QImage PaintMiniTile();

// Decorative pictures of the Hall of Fame panel, 92 x 166: set 'a' or 'b',
// number 0..18.
QImage PaintMascot(char set, int number);

}  // namespace artwork
