// The About box: backdrops, the program title swaying in its little window, the credits and
// the launch statistics.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <string>

class QLabel;

namespace vemori {

class LanguageFile;

struct AboutContext {
  std::function<QString(const char* english)> tr;
  const LanguageFile* language = nullptr;
  QImage emptyBackground;  // the playing area without tiles
  QImage backdrop;         // "violet"
  QImage panelBackdrop;    // "nuages"
  QFont font;              // the main window's font
  int launchCount = 1;
  QRect playingArea;  // on the screen; the box is centred over it
};

// The statistics message for a number of starts.
QString LaunchStatistics(int launchCount, const std::function<QString(const char*)>& tr);

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(QWidget* parent, AboutContext context);
  ~AboutBox() override;

  // One tick of the title animation (the 8 ms timer).
  void AnimationTick();
  bool animating() const { return timer_.isActive(); }
  int ticks() const { return ticks_; }
  const QImage& titlePicture() const { return title_; }
  QLabel* animationBox() const { return animation_; }
  void ViewStatistics();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void Closing();

  AboutContext context_;
  QImage title_;
  QLabel* animation_ = nullptr;
  QTimer timer_;
  int t_ = 0;
  int ticks_ = 0;
  bool closing_ = false;
};

}  // namespace vemori
