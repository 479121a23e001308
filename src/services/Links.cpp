#include "services/Links.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"
#include "platform/device/UrlPolicy.h"

namespace ringroad {
namespace {

using nlohmann::json;

// Far longer than any store or web address; a longer one is a mistake in the file.
constexpr std::size_t kMaxAddressBytes = 2000;

struct Reader {
  std::string file;

  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
    throw ContentError(file, pointer, what);
  }

  const json& At(const json& object, const char* key) const {
    const auto it = object.find(key);
    if (it == object.end()) Fail("", std::string("missing \"") + key + "\"");
    return *it;
  }

  std::string Text(const json& value, const std::string& pointer) const {
    if (!value.is_string()) Fail(pointer, "expected a string");
    std::string text = value.get<std::string>();
    if (text.size() > kMaxAddressBytes) {
      Fail(pointer, "expected at most " + std::to_string(kMaxAddressBytes) + " characters");
    }
    return text;
  }

  // A link the game may open: the same rule the platform applies when it opens one, so a link
  // refused there is refused here, where the file can be named.
  std::string Address(const json& value, const std::string& pointer) const {
    std::string address = Text(value, pointer);
    if (IsOpenableLink(address)) return address;
    Fail(pointer, "expected an http, https or market://details?id= address without blanks");
  }

  std::string WebPage(const json& value, const std::string& pointer) const {
    std::string address = Text(value, pointer);
    if (IsWebLink(address)) return address;
    Fail(pointer, "expected an http or https address without blanks");
  }
};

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
  const Reader read{path.string()};
  if (!document.is_object()) read.Fail("/", "expected an object");
  constexpr std::string_view kKeys[] = {"storePage", "developerPage", "privacyPolicy",
                                        "promotedApps", "marketWebPage"};
  for (const auto& [key, value] : document.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      read.Fail("/" + key, "unknown key");
    }
  }
  Links links;
  links.storePage = read.Address(read.At(document, "storePage"), "/storePage");
  links.developerPage = read.Address(read.At(document, "developerPage"), "/developerPage");
  links.privacyPolicy = read.Address(read.At(document, "privacyPolicy"), "/privacyPolicy");
  const json& promoted = read.At(document, "promotedApps");
  if (!promoted.is_array() || promoted.size() != links.promotedApps.size()) {
    read.Fail("/promotedApps", "expected a list of 4 addresses");
  }
  for (std::size_t i = 0; i < links.promotedApps.size(); ++i) {
    links.promotedApps[i] = read.Address(promoted[i], "/promotedApps/" + std::to_string(i));
  }
  links.marketWebPage = read.WebPage(read.At(document, "marketWebPage"), "/marketWebPage");
  return links;
}

}  // namespace ringroad
