// The editor panel, shown in place of the toolbar while a layout is edited: the counters
// "Tiles", "Free Tiles" and "Needed" with their hints, and the "Layout Name" field.
#pragma once

#include <QWidget>
#include <functional>

#include "editor/layout_editor.h"

class QLabel;
class QLineEdit;

namespace vemori {

class EditorPanel : public QWidget {
  Q_OBJECT
 public:
  // `tr` translates a caption.
  EditorPanel(QWidget* parent, const std::function<QString(const char*)>& tr);
  void SetCounters(const EditorCounters& c);
  void SetLayoutName(const QString& name);
  QString layoutName() const;
  QLineEdit* nameField() const { return name_; }
  // The counter values as shown, for tests.
  QString tilesText() const;
  QString freeTilesText() const;
  QString neededText() const;

 private:
  QLabel* tiles_ = nullptr;
  QLabel* free_ = nullptr;
  QLabel* needed_ = nullptr;
  QLineEdit* name_ = nullptr;
};

}  // namespace vemori
