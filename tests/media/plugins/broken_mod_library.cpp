// MOD player libraries that the program must refuse: built once without ModPlug_Destroy
// (LACKS_DESTROY) and once with a player that cannot be created (CANNOT_CREATE).
extern "C" {

__attribute__((visibility("default"))) void* ModPlug_CreateEx(const char*) {
#ifdef CANNOT_CREATE
  return nullptr;
#else
  static int player;
  return &player;
#endif
}
__attribute__((visibility("default"))) void ModPlug_SetWindow(void*, void*) {}
__attribute__((visibility("default"))) int ModPlug_Load(void*, const char*) {
  return 0;
}
__attribute__((visibility("default"))) void ModPlug_SetCurrentPosition(void*, int) {}
__attribute__((visibility("default"))) void ModPlug_Play(void*) {}
__attribute__((visibility("default"))) void ModPlug_Stop(void*) {}
__attribute__((visibility("default"))) int ModPlug_IsPlaying(void*) {
  return 0;
}
#ifndef LACKS_DESTROY
__attribute__((visibility("default"))) void ModPlug_Destroy(void*) {}
#endif
}
