/*
 * Loads the tileset picture through a chain of fallbacks and cuts the tile sheets from it.
 * ChooseTileset first tries the wanted file. If that fails and a picture is already loaded, the
 * picture stays. Otherwise it tries each of the others in order, and last it draws plain faces.
 * CutSheets works on whatever picture that chain left, so it belongs after ChooseTileset; before
 * any picture exists it does nothing.
 */
#include "presentation/scenery.h"

#include <QFont>
#include <QPainter>

#include "board/tiles.h"
#include "presentation/decode.h"
#include "settings/file_error.h"

namespace vemori {

// Cells are 48 x 60 in the 9 x 5 grid, so the sheet is 432 x 300, which TilesetCellSize divides
// back into 48 x 60 cells. Cells that FaceCell never returns stay dark grey.
QImage PlainTileset() {
  const int w = 48, h = 60;
  QImage picture(w * kSheetColumns, h * kSheetRows, QImage::Format_RGB888);
  picture.fill(QColor(40, 40, 40));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  for (int face = 1; face <= kBlankFace; ++face) {
    const QPoint cell = FaceCell(face);
    const QRect r(cell.x() * w, cell.y() * h, w, h);
    p.setPen(QColor(120, 110, 90));
    p.setBrush(QColor(250, 244, 226));
    // Inset by 1 at the top and left and by 2 at the bottom and right, so neighbouring faces keep
    // a dark gap between them.
    p.drawRoundedRect(r.adjusted(1, 1, -2, -2), 4, 4);
    const QColor ink = face <= 9 ? QColor(170, 20, 20) : face <= 18 ? QColor(20, 120, 40)
                       : face <= 27 ? QColor(20, 50, 150) : QColor(30, 30, 30);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, QString::fromLatin1(RomanizedLabel(face)));
  }
  return picture;
}

TilesetChoice Scenery::ChooseTileset(const std::filesystem::path& wanted,
                                     const std::vector<std::filesystem::path>& others) {
  TilesetChoice choice;
  if (!wanted.empty()) {
    try {
      // Failure arrives as a FileError. The assignment runs only on success, so a failed read
      // leaves the previous picture in place.
      tilesetPicture_ = LoadTilesetPicture(wanted);
      choice.source = TilesetSource::Wanted;
      return choice;
    } catch (const FileError& e) {
      choice.error = e.what();
      // With a picture already shown, the failure keeps it and skips the others, but the error is
      // still reported.
      if (HasTileset()) {
        choice.source = TilesetSource::Kept;
        return choice;
      }
    }
  }
  // Failed fallbacks are passed over silently. fallbackIndex records which entry of `others` was
  // used.
  for (std::size_t i = 0; i < others.size(); ++i) {
    try {
      tilesetPicture_ = LoadTilesetPicture(others[i]);
      choice.source = TilesetSource::Fallback;
      choice.fallbackIndex = static_cast<int>(i);
      return choice;
    } catch (const FileError&) {
    }
  }
  tilesetPicture_ = PlainTileset();
  choice.source = TilesetSource::Plain;
  return choice;
}

void Scenery::CutSheets(QSize area, const SheetSettings& settings,
                        const std::function<void(int, int)>& progress) {
  // With no picture yet, the sheets stay as they were.
  if (tilesetPicture_.isNull()) return;
  sheets.ChangeTexture(tilesetPicture_, area, settings, progress);
}

}  // namespace vemori
