#include "platform/device/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "platform/device/UrlPolicy.h"

extern char** environ;

namespace ringroad {
namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

// No shell is involved: the link is one argument of xdg-open, whatever characters it holds.
bool SpawnXdgOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return false;
  }
  // Reaped in the background so the frame never waits for the browser to start.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
  const std::string link = DesktopLinkFor(url, marketWebPage);
  if (link.empty()) return false;
  if (Opener()) return Opener()(link);
  return SpawnXdgOpen(link);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  Opener() = std::move(opener);
}

void Application::Reset() {
  quitRequested_ = false;
  targetFrameRate = -1;
}

}  // namespace ringroad
