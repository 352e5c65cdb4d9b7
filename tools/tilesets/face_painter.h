// Paints one mahjong tile face in a given look.
#pragma once

#include <QColor>
#include <QImage>

namespace tilesets {

// A look: the face material and the inks. Symbols are drawn in a design box of
// 80 x 100 units, scaled to the cell, so one look serves every cell size.
struct Style {
  QColor faceLight, faceDark;  // face gradient, top left to bottom right
  QColor edge;                 // 1-pixel outline on the face's own border
  QColor bevelLight, bevelDark;
  QColor veins;                  // translucent streaks across the face; invalid for none
  QColor red, green, blue, ink;  // suit colours; ink for the numerals and winds
  QColor gold;                   // accents on the one of dots and the bird
  QColor paper;                  // inside of coins and frames (normally the face)
  bool flat = false;             // flat shapes, no shading
  double weight = 1.0;           // stroke boost for characters (bold looks, small cells)
  // Colours of the little paintings on flowers and seasons.
  QColor petalPink, petalPurple, petalYellow, leaf, leafDark, branch, water;
};

// Face 1..43 at width x height pixels.
QImage PaintFace(const Style& style, int face, int width, int height);

}  // namespace tilesets
