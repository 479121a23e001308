/*
 * Picks the folder the game loads its content from, taking a scenes directory inside a candidate
 * as the sign of content.
 */
#include "platform/content/ContentFolder.h"

namespace ringroad {
namespace {

bool HoldsContent(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "scenes", error);
}

}  // namespace

std::variant<std::filesystem::path, std::string> FindContentFolder(
    const std::optional<std::filesystem::path>& given) {
  // A given folder settles the matter: if it holds no scenes, the message comes back at once and
  // the places below are not tried.
  if (given) {
    if (HoldsContent(*given)) return *given;
    return "--content-dir " + given->string() + " holds no scenes folder";
  }
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    return "cannot tell where the program is (" + error.message() + "); pass --content-dir DIR";
  const std::filesystem::path beside = program.parent_path() / "content";
  if (HoldsContent(beside)) return beside;
  // A program at /usr/bin/game looks in /usr/share/ringroad.
  const std::filesystem::path installed =
      program.parent_path().parent_path() / "share" / "ringroad";
  if (HoldsContent(installed)) return installed;
  return "cannot find the game's content in " + beside.string() + " or " + installed.string() +
         "; pass --content-dir DIR";
}

}  // namespace ringroad
