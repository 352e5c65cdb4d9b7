// Loading the MOD player library by path and resolving its functions by name.
#include "media/mod_library.h"

#include <dlfcn.h>

#include <system_error>

namespace vemori {
namespace {

// Casts dlsym's result to the function-pointer type F. It is false when the name is absent.
template <typename F>
bool Resolve(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

std::unique_ptr<ModLibrary> ModLibrary::Load(const std::filesystem::path& programFolder,
                                             void* window) {
  const std::filesystem::path file = programFolder / kModLibraryFile;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  // Only this file: an absolute path never searches the system's library folders.
  void* handle = dlopen(std::filesystem::absolute(file, ec).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  Functions f{};
  // && stops at the first missing name. The player is created only when all eight names resolve.
  // Otherwise the handle is closed and nullptr is returned.
  const bool complete = Resolve(handle, "ModPlug_CreateEx", f.create) &&
                        Resolve(handle, "ModPlug_SetWindow", f.setWindow) &&
                        Resolve(handle, "ModPlug_Load", f.load) &&
                        Resolve(handle, "ModPlug_SetCurrentPosition", f.setPosition) &&
                        Resolve(handle, "ModPlug_Play", f.play) &&
                        Resolve(handle, "ModPlug_Stop", f.stop) &&
                        Resolve(handle, "ModPlug_IsPlaying", f.isPlaying) &&
                        Resolve(handle, "ModPlug_Destroy", f.destroy);
  void* player = complete ? f.create(kModPlayerOptions) : nullptr;
  if (!player) {
    dlclose(handle);
    return nullptr;
  }
  // Ties the player to the given window before the object is handed out.
  f.setWindow(player, window);
  return std::unique_ptr<ModLibrary>(new ModLibrary(handle, f, player));
}

// The player is destroyed before dlclose, because ModPlug_Destroy lives in the library being
// closed.
ModLibrary::~ModLibrary() {
  f_.destroy(player_);
  dlclose(handle_);
}

// True when the library's load call returns nonzero.
bool ModLibrary::Load(const std::filesystem::path& file) {
  return f_.load(player_, file.c_str()) != 0;
}

void ModLibrary::Rewind() {
  // Moves playback back to position 0.
  f_.setPosition(player_, 0);
}
void ModLibrary::Play() {
  f_.play(player_);
}
void ModLibrary::Stop() {
  f_.stop(player_);
}
bool ModLibrary::Playing() const {
  return f_.isPlaying(player_) != 0;
}

}  // namespace vemori
