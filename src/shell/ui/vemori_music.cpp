// The main window's music: the MOD player library loaded at start, the Music menu, the toolbar's
// "Music" button, the four music options of the Configuration menu, the music at the end of
// start-up, the end of a piece on the clock tick, and the MOD player given back at close.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "media/mod_library.h"
#include "media/music_player.h"
#include "shell/music_rules.h"
#include "shell/ui/vemori_window.h"

namespace vemori {

// The music device of the rules: the mixer's music stream. A piece goes round inside the
// synthesizer unless "Random Music" wants another one at its end.
class WindowMusicDevice : public MusicDevice {
 public:
  WindowMusicDevice(MusicPlayer& player, const Options& options) : player_(player), opt_(options) {}

  bool Play(const std::filesystem::path& file) override {
    if (player_.Play(file, !opt_.RandomMusic)) return true;
    Report();
    return false;
  }
  void Restart() override {
    player_.SetRepeat(!opt_.RandomMusic);
    if (!player_.Restart()) Report();
  }
  void Stop() override { player_.Stop(); }
  void Pause() override { player_.Pause(); }
  void Resume() override { player_.Resume(); }
  bool Playing() const override {
    return player_.Playing() && !player_.Paused() && !player_.Finished();
  }
  bool Paused() const override { return player_.Paused(); }
  bool Finished() const override { return player_.Finished(); }

 private:
  // A piece that cannot be played stays silent with one line on the error stream; the same
  // trouble (no audio device, the same damaged file) is told once.
  void Report() {
    if (player_.error() == reported_) return;
    reported_ = player_.error();
    std::fprintf(stderr, "Vemori: %s\n", reported_.c_str());
  }

  MusicPlayer& player_;
  const Options& opt_;
  std::string reported_;
};

void TVemori::InitMod() {
  musicPlayer_ = std::make_unique<MusicPlayer>();
  musicDevice_ = std::make_unique<WindowMusicDevice>(*musicPlayer_, engine_.opt);
  music_ = std::make_unique<MusicRules>(engine_.opt, engine_.rng, *musicDevice_);
  if (!engine_.opt.EnableMOD) return;
  // The player gets a window of its own, never shown.
  modWindow_ = new QWidget(this);
  modWindow_->setObjectName("ModPanel");
  modWindow_->hide();
  modLibrary_ = ModLibrary::Load(folder_, modWindow_);
  music_->SetModPlayer(modLibrary_.get());
}

void TVemori::BuildMusicOptions(QMenu* config) {
  AddToggle(config, "StartMusic", "Run music automatically at startup", &Options::StartMusic);
  QAction* mod = AddCommand(config, "EnableMOD", "Enable MOD digital music player", {},
                            [this] { EnableModClick(); });
  mod->setCheckable(true);
  toggles_.push_back({mod, &Options::EnableMOD});
  AddToggle(config, "PlaySounds", "Play sound effects", &Options::PlaySounds);
  QAction* play = AddCommand(config, "PlayMusic", "Play music", {}, [this] {
    music_->TogglePlayMusic();
    MusicChanged();
  });
  play->setCheckable(true);
  toggles_.push_back({play, &Options::PlayMusic});
}

void TVemori::BuildMusicButton() {
  // The toolbar's "Music" stands right after "Pause".
  auto* b = new QToolButton(tools_);
  b->setObjectName("SetMusic");
  b->setText(Tr("Music"));
  b->setToolTip(Tr("Pause music"));
  b->setIcon(QIcon(":/icons/music.png"));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setProperty("navy", false);
  b->setEnabled(false);
  connect(b, &QToolButton::clicked, this, [this] {
    Run([this] { music_->PauseOrResume(); });
    MusicChanged();
  });
  QAction* before = nullptr;
  const QList<QAction*> items = tools_->actions();
  for (qsizetype i = 0; i + 1 < items.size(); ++i)
    if (tools_->widgetForAction(items[i]) == toolButton("Pause")) before = items[i + 1];
  tools_->insertWidget(before, b);
  buttons_["Music"] = b;
}

void TVemori::BuildMusicMenu() {
  QAction* random = AddCommand(musicMenu_, "RandomMusic", "Random Music", {}, [this] {
    music_->ToggleRandomMusic();
    MusicChanged();
  });
  random->setCheckable(true);
  toggles_.push_back({random, &Options::RandomMusic});
  musicMenu_->addSeparator();
  auto* pieces = new QActionGroup(this);
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < files_.musics.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    QAction* a = AddCommand(musicMenu_, "Music" + std::to_string(number), "", {}, [this, number] {
      music_->ChoosePiece(number);
      MusicChanged();
    });
    a->setText(QString::fromStdString(files_.musics[i].caption));
    a->setCheckable(true);
    pieces->addAction(a);
    musicItems_.push_back(a);
    files.push_back(files_.musics[i].file);
  }
  music_->SetPieces(std::move(files));
  MusicChanged();
}

void TVemori::CallMusic() {
  if (!music_) return;
  Run([this] { music_->StartAtLaunch(); });
  MusicChanged();
}

void TVemori::EnableModClick() {
  const bool present = std::filesystem::is_regular_file(folder_ / kModLibraryFile);
  const ModSwitch answer = music_->ToggleMod(present);
  MusicChanged();
  Message(engine_.Tr(answer == ModSwitch::Disabled  ? kModDisabledText
                     : answer == ModSwitch::Enabled ? kModEnabledText
                                                    : kModMissingText));
}

void TVemori::MusicChanged() {
  if (!music_) return;
  for (std::size_t i = 0; i < musicItems_.size(); ++i)
    musicItems_[i]->setChecked(static_cast<int>(i) + 1 == engine_.opt.MidiNumber);
  for (auto& [a, field] : toggles_) a->setChecked(engine_.opt.*field);
  if (QToolButton* b = toolButton("Music")) b->setEnabled(music_->buttonEnabled());
  WakeClock();
}

bool TVemori::MusicWatched() const {
  return music_ && music_->WatchingEnd();
}

void TVemori::CheckMusicEnd() {
  if (!MusicWatched()) return;
  const int before = engine_.opt.MidiNumber;
  Run([this] { music_->CheckEnd(); });
  if (engine_.opt.MidiNumber != before) MusicChanged();
}

void TVemori::CloseMusic() {
  // The rules let go of the players first; the MOD player is destroyed before its library goes.
  music_.reset();
  modLibrary_.reset();
  if (musicPlayer_) musicPlayer_->Stop();
}

}  // namespace vemori
