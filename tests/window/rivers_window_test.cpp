// Rivers played in the window: started from its menu entry and welcome button, a pair taken
// with the mouse while the first pick visibly slides along the path, and pause hiding the board.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "games/rivers/paths.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

// Fixture for Rivers in the window. Its helpers read the engine's board and the renderer's
// off-screen buffer directly, so the checks do not depend on the screen.
class RiversWindowTest : public WindowTest {
 protected:
  // Of the moves on the board, the one whose slide is longest: {first pick, second pick}.
  std::pair<int, int> LongestSlide() {
    // Goes through the moves by index n until NthRiverMove returns false. For each move it counts
    // the frames SlidePositions gives for the path between the two cells. Only a strictly longer
    // slide replaces the best, so a tie keeps the earlier move. With no move at all the result
    // stays {0, 0}, which the callers assert against.
    Engine& e = window_->engine();
    std::pair<int, int> best{0, 0};
    std::size_t longest = 0;
    int a = 0, b = 0;
    for (int n = 1; NthRiverMove(e.board, n, a, b); ++n) {
      const CellPos pa = e.board.tilePos[a], pb = e.board.tilePos[b];
      const std::size_t steps = SlidePositions(pb, pa, FindRiverPath(e.board.cells, pb, pa)).size();
      if (steps > longest) {
        longest = steps;
        best = {a, b};
      }
    }
    return best;
  }
  QRgb Pixel(const CellPos& p) {
    const Engine& e = window_->engine();
    // Cell positions are 1-based and CoordX/CoordY take 0-based indices, hence the minus ones.
    // Adding half a tile moves the point from the tile's corner to the middle of its face.
    const QPoint face(CoordX(e.geo, p.x - 1, p.z - 1) + e.geo.tileWidth / 2,
                      CoordY(e.geo, p.y - 1, p.z - 1) + e.geo.tileHeight / 2);
    return window_->renderer().buffer().pixel(face);
  }
};

TEST_F(RiversWindowTest, StartedFromItsMenuEntryAndWelcomeButtons) {
  TVemori& w = Open();
  Engine& e = w.engine();
  w.action("RiversEasy1")->trigger();
  EXPECT_EQ(e.mode, smRivers);
  // The easy level is board 1000 with 84 tiles; the hard one, started from the welcome button
  // below, is board 1001 with 144.
  EXPECT_EQ(e.boardNumber, 1000);
  EXPECT_EQ(e.board.tilesLeft, 84);
  EXPECT_EQ(w.action("RiversHard1")->shortcut(), QKeySequence("Shift+F3"));
  EXPECT_TRUE(w.toolButton("Hint")->isEnabled());
  EXPECT_TRUE(w.action("SaveGame")->isEnabled());
  w.action("Stop")->trigger();
  auto* hard = w.findChild<QPushButton*>("BitBtn4");
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->text(), "Hard Rivers (144 tiles)");
  hard->click();
  EXPECT_EQ(e.mode, smRivers);
  EXPECT_EQ(e.boardNumber, 1001);
  EXPECT_EQ(e.board.tilesLeft, 144);
  // The tiles-left label changes only after queued events run, so the test waits before reading
  // it.
  QTest::qWait(120);
  EXPECT_EQ(w.findChild<QLabel*>("TilesLeftLine")->text(), "144");
}

TEST_F(RiversWindowTest, PairTakenWithTheMouseSlidesAlongItsPath) {
  TVemori& w = Open();
  Engine& e = w.engine();
  // The slide is only expected to be drawn step by step with this option on.
  e.opt.TileRivers = true;
  w.action("RiversEasy1")->trigger();
  const auto [first, second] = LongestSlide();
  ASSERT_NE(first, 0);
  const CellPos start = e.board.tilePos[first];
  const CellPos from = e.board.tilePos[second];
  const std::vector<CellPos> slide =
      SlidePositions(from, start, FindRiverPath(e.board.cells, from, start));
  ASSERT_GE(slide.size(), 2u);

  // What the window shows at the tile's place on each frame of the slide.
  std::map<std::tuple<int, int>, QRgb> seen;
  // An interval of 0 makes the timer fire on every pass of the event loop while the slide runs.
  // Keying by x,y keeps one sample per place, the last one drawn there. Nothing is sampled until a
  // path has been found.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!e.rivers.pathFound) return;
    const CellPos at = e.rivers.slidePos;
    seen[{at.x, at.y}] = Pixel(at);
  });
  watcher.start(0);
  ClickTile(first);
  EXPECT_EQ(e.play.firstPick, first);
  ClickTile(second);
  watcher.stop();

  // 84 tiles less the pair just taken.
  EXPECT_EQ(e.board.tilesLeft, 82);
  EXPECT_FALSE(e.board.OnBoard(first));
  EXPECT_FALSE(e.board.OnBoard(second));
  EXPECT_GE(seen.size(), 2u) << "the slide was shown step by step";
  // The places it passed are empty now: what was drawn there was the sliding tile.
  for (const auto& [xy, pixel] : seen) {
    // The map keeps only x and y, so the place is rebuilt on layer 1.
    const CellPos at{std::get<0>(xy), std::get<1>(xy), 1};
    EXPECT_NE(Pixel(at), pixel) << at.x << "," << at.y;
  }
  // Back puts the first pick where it was before it slid.
  ClickButton("Back");
  EXPECT_EQ(e.board.tilePos[first], start);
}

TEST_F(RiversWindowTest, BothLevelsPlayedToTheEndWithTheMouse) {
  TVemori& w = Open();
  Engine& e = w.engine();
  // With this option off the pair is taken at once, which keeps hundreds of moves quick.
  e.opt.TileRivers = false;
  QStringList results;
  QTimer watcher;
  // Closes each modal window as it appears. From a game-over form it first keeps every label's
  // text for the final check.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (modal->objectName() == "GameOverForm")
      for (QLabel* l : modal->findChildren<QLabel*>()) results << l->text();
    modal->close();
  });
  watcher.start(20);
  for (const char* entry : {"RiversEasy1", "RiversHard1"}) {
    w.action(entry)->trigger();
    const int level = e.boardNumber;
    // Moves the recorded start 30 000 ticks earlier, so the finished game has a longer elapsed
    // time.
    e.clock.startTick -= 30'000;
    // The 400-round cap ends the loop even if the board never empties. Each round takes the first
    // move there is or, with none, shuffles.
    for (int round = 0; round < 400 && e.board.tilesLeft > 0; ++round) {
      e.RecountMoves();
      int a = 0, b = 0;
      if (!NthRiverMove(e.board, 1, a, b)) {
        ClickButton("Shuffle");
        continue;
      }
      ClickTile(a);
      ClickTile(b);
    }
    ASSERT_EQ(e.board.tilesLeft, 0) << entry;
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.mode == smWelcome; }, 3000)) << entry;
    // The finished level is the board the Hall of Fame takes the new entry for.
    EXPECT_EQ(e.hallNewBoard, level) << entry;
  }
  EXPECT_EQ(results.filter("Your final time is").size(), 2) << results.join('|').toStdString();
}

TEST_F(RiversWindowTest, PauseHidesTheBoard) {
  TVemori& w = Open();
  Engine& e = w.engine();
  // With this option off, pause hides the board at once rather than through an animation.
  e.opt.AnimatePause = false;
  w.action("RiversHard1")->trigger();
  QTest::qWait(60);
  std::vector<QRgb> shown;
  for (int t : {1, 40, 80, 120}) shown.push_back(Pixel(e.board.tilePos[t]));
  ClickButton("Pause");
  ASSERT_EQ(e.mode, smPaused);
  QTest::qWait(60);
  int hidden = 0;
  int i = 0;
  for (int t : {1, 40, 80, 120}) hidden += Pixel(e.board.tilePos[t]) != shown[i++];
  // Three of the four sampled tiles must change, which allows one place where the pause picture
  // matches the tile.
  EXPECT_GE(hidden, 3) << "the tiles are not drawn while paused";
  ClickTile(1);
  EXPECT_EQ(e.play.firstPick, 0) << "no picking while paused";
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smRivers);
  QTest::qWait(60);
  EXPECT_EQ(Pixel(e.board.tilePos[1]), shown[0]);
}

}  // namespace
}  // namespace vemori::test
