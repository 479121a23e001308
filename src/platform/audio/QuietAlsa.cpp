#include "platform/audio/QuietAlsa.h"

#include <dlfcn.h>

namespace ringroad {
namespace {

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void QuietAlsa() {
  // SDL loads the library by this name too, so it meets the same handler; loaded once, it stays.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaError);
  }
  dlclose(alsa);
}

}  // namespace ringroad
