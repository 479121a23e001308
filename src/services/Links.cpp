#include "services/Links.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/content/JsonFile.h"
#include "platform/content/SettingsFileReader.h"
#include "platform/device/UrlPolicy.h"

namespace ringroad {
namespace {

using nlohmann::json;

// Far longer than any store or web address; a longer one is a mistake in the file.
constexpr std::size_t kMaxAddressBytes = 2000;

// A link the game may open: the same rule the platform applies when it opens one, so a link
// refused there is refused here, where the file can be named.
std::string Address(const SettingsFileReader& read, const json& value, const std::string& pointer) {
  std::string address = read.Text(value, pointer, kMaxAddressBytes);
  if (!IsOpenableLink(address)) {
    read.Fail(pointer, "expected an http, https or market://details?id= address without blanks");
  }
  return address;
}

std::string WebPage(const SettingsFileReader& read, const json& value, const std::string& pointer) {
  std::string address = read.Text(value, pointer, kMaxAddressBytes);
  if (!IsWebLink(address)) read.Fail(pointer, "expected an http or https address without blanks");
  return address;
}

Links& Stored() {
  static Links links;
  return links;
}

}  // namespace

const Links& Links::Current() {
  return Stored();
}

void Links::Set(Links links) {
  Stored() = std::move(links);
}

Links LoadLinks(const std::filesystem::path& path) {
  const json document = ReadJsonFile(path);
  const SettingsFileReader read(path.string());
  read.OnlyKeys(document, "",
                {"storePage", "developerPage", "privacyPolicy", "promotedApps", "marketWebPage"});
  Links links;
  links.storePage = Address(read, read.At(document, "", "storePage"), "/storePage");
  links.developerPage = Address(read, read.At(document, "", "developerPage"), "/developerPage");
  links.privacyPolicy = Address(read, read.At(document, "", "privacyPolicy"), "/privacyPolicy");
  const json& promoted = read.At(document, "", "promotedApps");
  if (!promoted.is_array() || promoted.size() != links.promotedApps.size()) {
    read.Fail("/promotedApps", "expected a list of 4 addresses");
  }
  for (std::size_t i = 0; i < links.promotedApps.size(); ++i) {
    links.promotedApps[i] = Address(read, promoted[i], "/promotedApps/" + std::to_string(i));
  }
  links.marketWebPage = WebPage(read, read.At(document, "", "marketWebPage"), "/marketWebPage");
  return links;
}

}  // namespace ringroad
