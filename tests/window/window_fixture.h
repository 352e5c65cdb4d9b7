// A main window over a temporary program folder holding a few of the shipped files.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "shell/ui/vemori_window.h"
#include "shell/ui/window_parts.h"

namespace vemori::test {

class ProgramFolder {
 public:
  ProgramFolder() {
    char tmpl[] = "/tmp/vemori-window-XXXXXX";
    path_ = mkdtemp(tmpl);
    const std::filesystem::path data(VEMORI_DATA_DIR);
    for (const char* f : {"Layouts/Traditional.lay", "Layouts/Arena.lay", "Layouts/Pyramid.lay",
                          "Tilesets/Ivory.bmp", "Backgrounds/Seashore.jpg", "Musics/Endless.mid",
                          "Languages/English.txt"}) {
      std::filesystem::create_directories((path_ / f).parent_path());
      std::filesystem::copy_file(data / f, path_ / f);
    }
  }
  ~ProgramFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Message boxes and other modal windows are answered by closing them, so that a test never
// waits for a person.
inline void CloseModalWindowsFor(int ms) {
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  closer.start(20);
  QTest::qWait(ms);
}

class WindowTest : public ::testing::Test {
 protected:
  // Opens the window and waits until start-up has reached the welcome screen.
  TVemori& Open(const std::string& argument = {}) {
    window_ = std::make_unique<TVemori>(folder_.path(), argument, nullptr);
    window_->resize(1000, 700);
    window_->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->engine().mode != ScreenMode::smNone; }, 5000));
    QTest::qWait(50);
    return *window_;
  }
  void Close() {
    window_->close();
    window_.reset();
  }
  ~WindowTest() override {
    if (window_) Close();
  }

  // The middle of tile t's face, in playing-area pixels.
  QPoint TilePoint(int t) {
    Engine& e = window_->engine();
    const CellPos p = e.board.tilePos[t];
    return {CoordX(e.geo, p.x - 1, p.z - 1) + e.geo.tileWidth / 2,
            CoordY(e.geo, p.y - 1, p.z - 1) + e.geo.tileHeight / 2};
  }
  void ClickTile(int t) {
    QTest::mouseClick(window_->playArea(), Qt::LeftButton, {}, TilePoint(t));
  }
  std::pair<int, int> FreePair() {
    Engine& e = window_->engine();
    e.RecountMoves();
    for (int i = 0; i + 1 < e.board.freeCount; ++i)
      if (MatchClass(e.board.freeList[i]) == MatchClass(e.board.freeList[i + 1]))
        return {e.board.freeList[i], e.board.freeList[i + 1]};
    return {0, 0};
  }
  void ClickButton(const char* name) {
    QToolButton* b = window_->toolButton(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
  }

  ProgramFolder folder_;
  std::unique_ptr<TVemori> window_;
};

}  // namespace vemori::test
