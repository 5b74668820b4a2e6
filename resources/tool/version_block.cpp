#include "version_block.h"

#include <cstdint>
#include <string>
#include <vector>

#include "resources/version_info.h"

namespace resources {
namespace {

constexpr std::uint16_t kBinaryType = 0;
constexpr std::uint16_t kTextType = 1;

struct Node {
  std::string_view key;
  std::uint16_t type = kBinaryType;
  Bytes value;
  std::uint16_t valueLength = 0;  // bytes for binary values, UTF-16 units for text
  std::vector<Node> children;
};

void PadToWord(Bytes& out) {
  while (out.size() % 4 != 0) PutU8(out, 0);
}

// Keys and strings are ASCII; UTF-16 is their bytes widened.
void PutUtf16(Bytes& out, std::string_view text) {
  for (char character : text) PutU16(out, static_cast<unsigned char>(character));
}

Bytes Serialize(const Node& node) {
  Bytes out(6, 0);
  PutUtf16(out, node.key);
  PutU16(out, 0);
  PadToWord(out);
  out.insert(out.end(), node.value.begin(), node.value.end());
  for (const Node& child : node.children) {
    PadToWord(out);
    const Bytes bytes = Serialize(child);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  const auto length = static_cast<std::uint16_t>(out.size());
  out[0] = static_cast<unsigned char>(length & 0xFFu);
  out[1] = static_cast<unsigned char>(length >> 8);
  out[2] = static_cast<unsigned char>(node.valueLength & 0xFFu);
  out[3] = static_cast<unsigned char>(node.valueLength >> 8);
  out[4] = static_cast<unsigned char>(node.type & 0xFFu);
  out[5] = static_cast<unsigned char>(node.type >> 8);
  return out;
}

// A string and its one terminating NUL: tools that read the block see the name exactly.
Node StringNode(std::string_view key, std::string_view text) {
  Node node{key, kTextType, {}, 0, {}};
  PutUtf16(node.value, text);
  PutU16(node.value, 0);
  node.valueLength = static_cast<std::uint16_t>(text.size() + 1);
  return node;
}

Bytes FixedFileInfo() {
  constexpr std::uint32_t kVersionHigh = 0x00010000;  // 1.0
  constexpr std::uint32_t kVersionLow = 0x00000000;   // .0.0
  Bytes out;
  PutU32(out, 0xFEEF04BD);  // signature
  PutU32(out, 0x00010000);  // structure version
  PutU32(out, kVersionHigh);  // file version
  PutU32(out, kVersionLow);
  PutU32(out, kVersionHigh);  // product version
  PutU32(out, kVersionLow);
  PutU32(out, 0);  // flags mask
  PutU32(out, 0);  // flags: no debug, pre-release, patched, private or special build
  PutU32(out, 4);  // 32-bit Windows
  PutU32(out, 1);  // application
  PutU32(out, 0);  // subtype
  PutU32(out, 0);  // date, high
  PutU32(out, 0);  // date, low
  return out;
}

}  // namespace

Bytes VersionBlockBytes() {
  Node translation{"Translation", kBinaryType, {}, 4, {}};
  PutU16(translation.value, 0x0409);  // English (United States)
  PutU16(translation.value, 0x04B0);  // code page 1200, Unicode

  Node table{"040904B0", kTextType, {}, 0, {}};
  table.children.push_back(StringNode("ProductName", kProductName));
  table.children.push_back(StringNode("FileVersion", kVersionText));
  table.children.push_back(StringNode("ProductVersion", kVersionText));
  table.children.push_back(StringNode("InternalName", kExecutableName));
  table.children.push_back(StringNode("OriginalFilename", kExecutableFileName));

  Node root{"VS_VERSION_INFO", kBinaryType, FixedFileInfo(), 52, {}};
  root.children.push_back(Node{"VarFileInfo", kTextType, {}, 0, {translation}});
  root.children.push_back(Node{"StringFileInfo", kTextType, {}, 0, {table}});
  return Serialize(root);
}

}  // namespace resources
