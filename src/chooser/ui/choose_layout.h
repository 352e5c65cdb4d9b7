// The layout chooser "Choose a new layout..." with its miniature preview and the favourites,
// and the extended chooser "Choose a Layout" showing every layout's miniature at once.
#pragma once

#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chooser/layout_chooser.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vemori {

// What the chooser needs from the main window.
struct ChooserSetup {
  std::filesystem::path layoutsFolder;
  std::vector<std::string> layouts;     // the layout list
  std::vector<std::string> favourites;  // from "Favelay.ini"
  bool previewBack = false;             // "Preview with current background"
  QImage background;                    // the current background of the playing area
  QImage miniTile;                      // ready to draw (black made clear)
  QRect playingArea;                    // on screen; the dialogs are centred over it
  std::function<QString(const char*)> tr;
  std::function<void(const std::string&)> error;  // the standard error box
};

// A list that takes names dragged from one other list, and gives the keyboard focus to itself
// when the mouse moves over it.
class NameList : public QListWidget {
  Q_OBJECT
 public:
  explicit NameList(QWidget* parent);
  void AcceptFrom(NameList* source, std::function<void(const QString&)> dropped);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  NameList* source_ = nullptr;
  std::function<void(const QString&)> dropped_;
};

// The grid of every layout's miniature, three across, drawn as they scroll into view.
class PreviewGrid : public QWidget {
  Q_OBJECT
 public:
  PreviewGrid(QWidget* parent, const ChooserSetup& setup, const QImage& background);
  QSize sizeHint() const override;
  // The layout under a point of the grid (the later miniature where two overlap), or -1.
  int IndexAt(QPoint p) const;
  int drawnCount() const { return static_cast<int>(cache_.size()); }
  std::function<void(int)> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QImage& Picture(int index);
  const ChooserSetup& setup_;
  QImage background_;
  std::map<int, QImage> cache_;
};

class TExtendedChoose : public QDialog {
  Q_OBJECT
 public:
  enum Result { Cancel = QDialog::Rejected, Chosen = QDialog::Accepted, Reduce = 2 };
  TExtendedChoose(QWidget* parent, const ChooserSetup& setup, const QImage& background);
  int chosen() const { return chosen_; }
  PreviewGrid* grid() const { return grid_; }
  void Choose(int index);

 private:
  PreviewGrid* grid_ = nullptr;
  int chosen_ = -1;
};

class TChooseLayout : public QDialog {
  Q_OBJECT
 public:
  enum class Outcome { Cancel, Play, Edit, NewLayout };
  TChooseLayout(QWidget* parent, ChooserSetup setup);

  Outcome outcome() const { return outcome_; }
  // The chosen layout's name (Play and Edit).
  const std::string& chosenName() const { return chosen_; }
  const std::vector<std::string>& favourites() const { return favourites_; }
  bool previewBack() const;
  const LayoutPreview& preview() const { return preview_; }
  const QImage& previewPicture() const { return picture_; }

  // The controls, for the window and its tests.
  NameList* layoutList() const { return layoutList_; }
  NameList* faveList() const { return faveList_; }
  QCheckBox* backgroundBox() const { return checkBox_; }
  // Shows the preview of `name` and selects it in the layout list.
  void SelectLayout(const QString& name);
  void PlayLayout(const QString& name);
  // The favourites' drag and drop, as the lists perform it.
  void DropOnFavourites(const QString& name);
  void DropOnLayouts(const QString& name);
  void Expand();
  // Tests: the extended chooser is answered by this instead of being shown.
  std::function<void(TExtendedChoose&)> answerExtended;

 private:
  void Preview(const QString& name);
  void RedrawPreview();
  void FillFavourites();
  void Finish(Outcome o);

  ChooserSetup setup_;
  std::vector<std::string> favourites_;
  LayoutPreview preview_;
  QImage background_;
  QImage picture_;
  Outcome outcome_ = Outcome::Cancel;
  std::string chosen_;
  NameList* layoutList_ = nullptr;
  NameList* faveList_ = nullptr;
  QLabel* pictureBox_ = nullptr;
  QLabel* tiles_ = nullptr;
  QLabel* freeTiles_ = nullptr;
  QLabel* fullName_ = nullptr;
  QCheckBox* checkBox_ = nullptr;
};

// Centres a dialog over a rectangle of the screen (the playing area).
void CentreDialog(QDialog& dialog, const QRect& area);

}  // namespace vemori
