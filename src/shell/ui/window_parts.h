// The widgets inside the main window: the playing area, the Hall of Fame panel, the welcome
// panel and the splash window.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <deque>
#include <functional>

namespace vemori {

class TVemori;

// The playing area ("Game"): shows the board buffer and reports mouse events.
class PlayArea : public QWidget {
  Q_OBJECT
 public:
  PlayArea(TVemori& window, QWidget* parent);
  void SetImage(const QImage* image) { image_ = image; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TVemori& window_;
  const QImage* image_ = nullptr;
};

// The Hall of Fame panel at the right edge: paints its picture.
class HofBox : public QWidget {
  Q_OBJECT
 public:
  explicit HofBox(QWidget* parent);
  QImage& picture() { return picture_; }
  void RedrawHOF() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// One game of the welcome panel: its picture and level buttons.
struct WelcomeGame {
  QToolButton* picture = nullptr;
  QSize pictureSize;  // the picture's own size; smaller when the playing area is short
  std::vector<QPushButton*> buttons;
};

// The welcome panel: title, the game pictures with their level buttons, "Play Same Game Again"
// and the description of the game under the pointer.
class WelcomePanel : public QFrame {
  Q_OBJECT
 public:
  explicit WelcomePanel(QWidget* parent);
  // Adds a game: picture (resource path), its hint, and buttons (objectName, caption, command).
  struct Button {
    const char* name;
    QString caption;
    std::function<void()> command;
  };
  WelcomeGame& AddGame(const char* pictureName, const QString& resource, const QString& hint,
                       std::function<void()> pictureCommand, const std::vector<Button>& buttons);
  void SetTitleVisible(bool visible);
  void SetSameGameVisible(bool visible);
  QPushButton* sameGame() const { return sameGame_; }
  QLabel* description() const { return description_; }
  void SetTexts(const QString& welcome, const QString& vemori, const QString& description,
                const QString& sameGame);
  void CentreIn(QSize area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* welcomeTo_ = nullptr;
  QLabel* vemoriTitle_ = nullptr;
  QLabel* description_ = nullptr;
  QPushButton* sameGame_ = nullptr;
  QWidget* games_ = nullptr;
  std::deque<WelcomeGame> gameList_;
};

// The splash window shown while the program starts.
class Splash : public QWidget {
  Q_OBJECT
 public:
  Splash();
  void Splashing(const QString& text);
  void Step(int n);

 private:
  QLabel* picture_ = nullptr;
  QLabel* loading_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

}  // namespace vemori
