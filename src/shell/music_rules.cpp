// The music rules.
#include "shell/music_rules.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace vemori {
namespace {

namespace fs = std::filesystem;

// Drawing gives up after this many draws per piece when it keeps finding MOD pieces.
constexpr int kDrawsPerPiece = 8;

// Lowercases the extension so that ".MID" and ".Mod" match too; a file with no extension gives "".
std::string LowerExtension(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool IsMidi(const fs::path& file) {
  return LowerExtension(file) == ".mid";
}
bool IsMod(const fs::path& file) {
  return LowerExtension(file) == ".mod";
}

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool Exists(const fs::path& file) {
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

}  // namespace

// For example, with three pieces, number 4 gives an empty path. If "song.mid" is missing,
// "song.mid" and then "song.mod" are tried; when neither exists, the missing own path comes back
// and PlayFile ignores it.
fs::path MusicRules::PieceFile(int number) const {
  if (number < 1 || number > pieceCount()) return {};
  const fs::path& own = pieces_[static_cast<std::size_t>(number - 1)];
  if (Exists(own)) return own;
  fs::path other = own;
  for (const char* ext : {".mid", ".mod"})
    if (Exists(other.replace_extension(ext))) return other;
  return own;
}

// With StartMusic off, the piece is still loaded, then stopped (MOD) or paused (MIDI), so that
// PauseOrResume can start it later.
void MusicRules::StartAtLaunch() {
  if (!opt_.PlayMusic) return;
  OpenDevice();
  ChoosePiece(opt_.MidiNumber);
  if (opt_.StartMusic) return;
  // Loaded and waiting at its start for the "Music" button.
  if (modPlaying_) {
    mod_->Stop();
  } else {
    device_.Pause();
  }
}

void MusicRules::ChoosePiece(int number) {
  const fs::path file = PieceFile(number);
  if (file.empty()) return;
  // Picking a MOD piece with Random Music on starts a draw instead, with the chosen number as the
  // fallback.
  if (opt_.RandomMusic && IsMod(file) && Exists(file)) {
    PlayRandomPiece(number);
    return;
  }
  SelectPiece(number, file);
}

void MusicRules::SelectPiece(int number, const fs::path& file) {
  opt_.MidiNumber = number;
  PlayFile(file);
}

// The number of draws grows with the menu: five pieces allow 40 draws before the fallback is used.
bool MusicRules::PlayRandomPiece(int fallback) {
  const int count = pieceCount();
  for (int draw = 0; draw < kDrawsPerPiece * count; ++draw) {
    const int number = 1 + static_cast<int>(rng_.Next(count));
    const fs::path file = PieceFile(number);
    if (IsMod(file) && Exists(file)) continue;
    SelectPiece(number, file);
    return true;
  }
  if (fallback < 1) return false;
  SelectPiece(fallback, PieceFile(fallback));
  return true;
}

// The MOD player is stopped before anything starts, and the device is stopped before a MOD loads,
// so only one player sounds. modPlaying_ is cleared before Load, so a failed load leaves it false.
void MusicRules::PlayFile(const fs::path& file) {
  if (!Exists(file)) return;
  if (!opt_.PlayMusic) {
    opt_.PlayMusic = true;
    OpenDevice();
  }
  if (mod_ && mod_->Playing()) mod_->Stop();
  if (IsMidi(file)) {
    modPlaying_ = false;
    device_.Play(file);
    return;
  }
  device_.Stop();
  modPlaying_ = false;
  if (mod_ && mod_->Load(file)) {
    mod_->Rewind();
    mod_->Play();
    modPlaying_ = true;
  }
}

// Only MIDI pieces are watched. If the random draw finds nothing, the same piece starts over.
void MusicRules::CheckEnd() {
  if (!WatchingEnd() || !device_.Finished()) return;
  if (opt_.RandomMusic) {
    device_.Stop();
    if (PlayRandomPiece(0)) return;
  }
  device_.Restart();
}

// The MOD player has no pause, so Stop and Play stand in for it. The device resumes only when it
// is paused.
void MusicRules::PauseOrResume() {
  if (modPlaying_) {
    if (mod_->Playing())
      mod_->Stop();
    else
      mod_->Play();
    return;
  }
  if (device_.Playing())
    device_.Pause();
  else if (device_.Paused())
    device_.Resume();
}

void MusicRules::TogglePlayMusic() {
  opt_.PlayMusic = !opt_.PlayMusic;
  if (modPlaying_) {
    if (opt_.PlayMusic) {
      mod_->Rewind();
      mod_->Play();
    } else {
      mod_->Stop();
    }
    return;
  }
  if (opt_.PlayMusic) {
    OpenDevice();
    ChoosePiece(opt_.MidiNumber);
  } else {
    device_.Stop();
  }
}

void MusicRules::ToggleRandomMusic() {
  opt_.RandomMusic = !opt_.RandomMusic;
  if (opt_.RandomMusic) PlayRandomPiece(0);
}

ModSwitch MusicRules::ToggleMod(bool libraryPresent) {
  if (opt_.EnableMOD) {
    opt_.EnableMOD = false;
    return ModSwitch::Disabled;
  }
  if (!libraryPresent) return ModSwitch::LibraryMissing;
  opt_.EnableMOD = true;
  return ModSwitch::Enabled;
}

// Marking the device open is what enables the button and the end watch.
void MusicRules::OpenDevice() {
  deviceOpen_ = true;
}

}  // namespace vemori
