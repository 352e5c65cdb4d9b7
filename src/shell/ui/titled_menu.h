// Menus with the program's title strip down their left side. They can be torn off into a
// floating window and close by themselves after ten seconds without use.
#pragma once

#include <QMenu>
#include <QTimer>

namespace vemori {

class TitledMenu : public QMenu {
  Q_OBJECT
 public:
  static constexpr int kStripWidth = 16;
  explicit TitledMenu(const QString& title, QWidget* parent = nullptr);
  // Drop-down menus show the strip only with "Cool Menu"; the right-click menu always.
  void SetStripShown(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTimer idle_;
  bool strip_ = true;
};

}  // namespace vemori
