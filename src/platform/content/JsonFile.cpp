/*
 * Reads a content file into a JSON tree and reports what is wrong with it by place. ReadJsonFile
 * takes the text through a size limit, ParseJsonText drives the library's event parser, and
 * CheckedDocument builds the tree from those events. Its stack open_ mirrors the containers still
 * being read, which gives both the spot for the next value and the pointer for an error.
 */
#include "platform/content/JsonFile.h"

#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/BoundedFile.h"

namespace ringroad {
namespace {

// Deep enough for any file a person writes, shallow enough that nothing walking it runs out of
// stack.
constexpr std::size_t kMaxJsonDepth = 200;

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  // Lines and columns count from 1 and columns count bytes, so offset 3 in a, newline, b, c gives
  // 2:2.
  byte = std::min(byte, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

std::string EscapeKey(std::string_view key) {
  std::string escaped;
  // A key a/b~c becomes a~1b~0c, so its slash is not read as a pointer step.
  for (char c : key) escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return escaped;
}

// Builds the document as the library's own parser would, but refuses a key given twice in one
// object (the library keeps the last silently) and nesting no walk of the tree should meet.
class CheckedDocument {
 public:
  using json = nlohmann::json;

  explicit CheckedDocument(const std::string& source) : source_(source) {}

  json Take() { return std::move(root_); }

  bool null() { return Insert(nullptr); }
  bool boolean(bool value) { return Insert(value); }
  bool number_integer(json::number_integer_t value) { return Insert(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Insert(value); }
  bool number_float(json::number_float_t value, const std::string&) { return Insert(value); }
  bool string(json::string_t& value) { return Insert(std::move(value)); }
  bool binary(json::binary_t& value) { return Insert(json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Begin(json::object()); }
  bool start_array(std::size_t) { return Begin(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& key) {
    if (open_.back().value->contains(key)) {
      // Stored before the throw so that Pointer ends in the repeated key.
      open_.back().key = key;
      throw ContentError(source_, Pointer(), "the key appears twice in one object");
    }
    open_.back().key = std::move(key);
    return true;
  }
  // The error arrives as its base class; throwing the concrete type again lets ParseJsonText tell
  // a syntax error, which has a position, from a number out of range.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    if (const auto* syntax = dynamic_cast<const json::parse_error*>(&error)) throw *syntax;
    if (const auto* range = dynamic_cast<const json::out_of_range*>(&error)) throw *range;
    throw ContentError(source_, Pointer(), "malformed JSON");
  }

 private:
  struct Container {
    // Points into the tree itself. It holds because a parent array takes its next element only
    // after this container is closed, so it does not reallocate meanwhile.
    json* value;
    std::string key;        // the member being read, in an object
    std::size_t index = 0;  // the element being read, in an array
  };

  template <class V>
  bool Insert(V&& value) {
    Place(json(std::forward<V>(value)));
    return true;
  }

  json* Place(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Container& parent = open_.back();
    if (parent.value->is_array()) {
      parent.index = parent.value->size();
      parent.value->push_back(std::move(value));
      return &parent.value->back();
    }
    json& member = (*parent.value)[parent.key];
    member = std::move(value);
    return &member;
  }

  bool Begin(json empty) {
    // With 200 containers open the next one is refused, before it is placed in the tree.
    if (open_.size() >= kMaxJsonDepth) {
      throw ContentError(source_, Pointer(), "nests deeper than " + std::to_string(kMaxJsonDepth));
    }
    json* made = Place(std::move(empty));
    open_.push_back({made, {}, 0});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string Pointer() const {
    std::string pointer;
    for (const Container& open : open_) {
      pointer += "/" + (open.value->is_array() ? std::to_string(open.index) : EscapeKey(open.key));
    }
    if (pointer.size() <= 300) return pointer;
    // Keeps 140 characters from each end, 285 with the mark between them.
    return pointer.substr(0, 140) + "/.../" + pointer.substr(pointer.size() - 140);
  }

  // Held by reference, so the caller's string has to outlive this object.
  const std::string& source_;
  json root_;
  std::vector<Container> open_;
};

nlohmann::json ParseJsonText(std::string_view text, const std::string& source) {
  try {
    CheckedDocument document(source);
    nlohmann::json::sax_parse(text, &document);
    return document.Take();
  } catch (const nlohmann::json::parse_error& error) {
    // The library's message repeats the position and may quote raw bytes; the position suffices.
    const std::string message = error.what();
    const std::size_t detail = message.find("syntax error");
    // The library counts the byte of the error from 1 and LineAndColumn wants an offset from 0; a
    // position of 0 stays at 1:1.
    throw ContentError(source, LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1),
                       detail == std::string::npos ? "malformed JSON" : message.substr(detail));
  } catch (const nlohmann::json::out_of_range&) {
    throw ContentError(source, "", "a number is too large to hold");
  }
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  const std::string source = path.string();
  BoundedFileText file = ReadBoundedFile(path, kMaxContentFileBytes);
  if (!file.error.empty()) throw ContentError(source, "", file.error);
  return ParseJsonText(file.text, source);
}

}  // namespace ringroad
