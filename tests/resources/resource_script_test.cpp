// The compiled Windows resources (.res) read back record by record: exactly the icon group,
// the two icon images and the version block, with their ids, languages, sizes and fields.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "resource_test_support.h"

namespace resources::testing {
namespace {

// Type ordinals stored in each record header: 3 is an icon image, 14 an icon group that lists
// images by id, and 16 the version block.
constexpr std::uint16_t kIconType = 3;
constexpr std::uint16_t kVersionType = 16;
constexpr std::uint16_t kGroupIconType = 14;

// Rounds up to the next multiple of 4, a "word" here being 32 bits: 37 gives 40/4*4 = 40, and 40
// stays 40 since 43/4 is 10.
std::size_t AlignToWord(std::size_t at) { return (at + 3) / 4 * 4; }

struct Resource {
  std::uint16_t type = 0;
  std::uint16_t id = 0;
  std::uint16_t language = 0;
  Bytes data;
};

// A type or name given as a number: 0xFFFF and the number. Names as strings are not
// expected here.
std::uint16_t ReadOrdinal(const Bytes& bytes, std::size_t at) {
  // An ordinal takes 4 bytes, 0xFFFF and then the number, which is why type and name sit at the
  // fixed offsets 8 and 12 of the header.
  if (ReadU16(bytes, at) != 0xFFFF) throw std::runtime_error("resource named by a string at " + std::to_string(at));
  return ReadU16(bytes, at + 2);
}

// Each record: data size, header size, type, name, data version, memory flags, language,
// version, characteristics, then the data, each record starting on a 32-bit boundary.
// The file opens with an empty record that marks it as a 32-bit resource file.
std::vector<Resource> ReadResourceFile(const Bytes& bytes) {
  std::vector<Resource> resources;
  std::size_t at = 0;
  bool first = true;
  while (at < bytes.size()) {
    const std::uint32_t dataSize = ReadU32(bytes, at);
    const std::uint32_t headerSize = ReadU32(bytes, at + 4);
    // With two ordinals the header is exactly 32 bytes: 4 data size, 4 header size, 4 type, 4
    // name, 4 data version, 2 flags, 2 language, 4 version and 4 characteristics.
    if (headerSize != 32) throw std::runtime_error("header of " + std::to_string(headerSize) + " bytes");
    Resource resource;
    resource.type = ReadOrdinal(bytes, at + 8);
    resource.id = ReadOrdinal(bytes, at + 12);
    resource.language = ReadU16(bytes, at + 22);
    resource.data = Slice(bytes, at + headerSize, dataSize);
    if (first) {
      if (dataSize != 0 || resource.type != 0 || resource.id != 0) throw std::runtime_error("no empty first record");
      first = false;
    } else {
      resources.push_back(std::move(resource));
    }
    // Skips the padding after the data: a record at 0 with 32 header bytes and 37 data bytes is
    // followed by the next one at 72.
    at = AlignToWord(at + headerSize + dataSize);
  }
  return resources;
}

class ResourceScriptTest : public ::testing::Test {
 protected:
  // Each test builds a new fixture, so the file is parsed again for every test; a parse error
  // throws during construction and fails that test.
  std::vector<Resource> resources = ReadResourceFile(ReadFileBytes(GeneratedFile("marvane.res")));

  const Resource& Find(std::uint16_t type, std::uint16_t id) const {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const Resource& r) { return r.type == type && r.id == id; });
    if (found == resources.end()) throw std::runtime_error("no resource " + std::to_string(type) + "/" + std::to_string(id));
    return *found;
  }
};

TEST_F(ResourceScriptTest, HoldsExactlyTheFourResources) {
  // type, id, language, bytes
  using Entry = std::tuple<int, int, int, std::size_t>;
  std::vector<Entry> found;
  for (const Resource& r : resources) found.emplace_back(r.type, r.id, r.language, r.data.size());
  // Tuples sort by type first, so the result no longer depends on file order and lines up with
  // expected: icons (3), then the group (14), then the version (16). A duplicate or extra record
  // shows up as an extra entry.
  std::sort(found.begin(), found.end());
  const std::vector<Entry> expected{
      {kIconType, 30001, 0, 744},
      {kIconType, 30002, 0, 296},
      {kGroupIconType, 1, 0, 36},
      {kVersionType, 1, 0x0409, 484},  // the size that follows from "marvane" and "marvane.exe"
  };
  EXPECT_EQ(found, expected);
}

// The icon file has a 6-byte header and two 16-byte directory entries, 38 bytes in all. The first
// image therefore starts at 38, and the second follows it at 38 + 744 = 782.
TEST_F(ResourceScriptTest, IconImagesAreThoseOfTheIconFile) {
  const Bytes iconFile = ReadFileBytes(GeneratedFile("marvane.ico"));
  EXPECT_EQ(Find(kIconType, 30001).data, Slice(iconFile, 38, 744));
  EXPECT_EQ(Find(kIconType, 30002).data, Slice(iconFile, 38 + 744, 296));
}

TEST_F(ResourceScriptTest, IconGroupListsBothImagesByTheirIds) {
  const Bytes& group = Find(kGroupIconType, 1).data;
  ASSERT_EQ(group.size(), 36u);
  // Group header: reserved 0, type 1 for icons, then the image count of 2.
  EXPECT_EQ(ReadU16(group, 0), 0);
  EXPECT_EQ(ReadU16(group, 2), 1);
  EXPECT_EQ(ReadU16(group, 4), 2);
  struct EntryCase {
    int size;
    std::uint32_t bytes;
    std::uint16_t id;
  };
  const EntryCase entries[] = {{32, 744, 30001}, {16, 296, 30002}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    // Each entry is 14 bytes, starting at 6: width, height, colour count, reserved, planes, bits
    // per pixel, image bytes and image id. The second entry starts at 20.
    const std::size_t at = 6 + 14 * i;
    EXPECT_EQ(group.at(at), entries[i].size);
    EXPECT_EQ(group.at(at + 1), entries[i].size);
    EXPECT_EQ(group.at(at + 2), 16);
    EXPECT_EQ(group.at(at + 3), 0);
    EXPECT_EQ(ReadU16(group, at + 4), 1);
    EXPECT_EQ(ReadU16(group, at + 6), 4);
    EXPECT_EQ(ReadU32(group, at + 8), entries[i].bytes);
    EXPECT_EQ(ReadU16(group, at + 12), entries[i].id);
  }
  // The two entries end at 34, and the last two of the 36 bytes must be zero.
  EXPECT_EQ(ReadU16(group, 34), 0);
}

// One node of the version block: lengths, type (0 binary, 1 text), key, value, children.
struct VersionNode {
  // length covers the whole node in bytes: header, key, value, padding and children. valueLength
  // counts 16-bit units for text nodes and bytes otherwise, as ReadVersionNode reads it.
  std::uint16_t length = 0;
  std::uint16_t valueLength = 0;
  std::uint16_t type = 0;
  std::string key;
  Bytes value;
  std::vector<VersionNode> children;
};

// Parses the node and its children recursively, never past end. Offsets count from the block's
// start, so alignment is relative to the block. For the root: the 6 header bytes and the 15 units
// of "VS_VERSION_INFO" end at 36; its NUL ends at 38, which aligns to 40. The 52-byte value then
// ends at 92, and children fill 92 to 484.
VersionNode ReadVersionNode(const Bytes& bytes, std::size_t at, std::size_t end) {
  VersionNode node;
  node.length = ReadU16(bytes, at);
  node.valueLength = ReadU16(bytes, at + 2);
  node.type = ReadU16(bytes, at + 4);
  // A length under 6 could not hold the header, and a length of 0 would keep the child loop from
  // moving, so both throw, as does a node that reaches past its parent.
  if (node.length < 6 || at + node.length > end) throw std::runtime_error("node at " + std::to_string(at) + " overruns");
  std::size_t position = at + 6;
  for (std::uint16_t unit = ReadU16(bytes, position); unit != 0; unit = ReadU16(bytes, position)) {
    if (unit > 0x7F) throw std::runtime_error("key not ASCII");
    node.key += static_cast<char>(unit);
    position += 2;
  }
  position = AlignToWord(position + 2);
  // Text values count units, so "1.00" with its NUL has valueLength 5 and takes 10 bytes.
  const std::size_t valueBytes = node.type == 1 ? 2u * node.valueLength : node.valueLength;
  node.value = Slice(bytes, position, valueBytes);
  position = AlignToWord(position + valueBytes);
  const std::size_t nodeEnd = at + node.length;
  while (position < nodeEnd) {
    node.children.push_back(ReadVersionNode(bytes, position, nodeEnd));
    position = AlignToWord(position + node.children.back().length);
  }
  return node;
}

std::vector<std::string> Keys(const VersionNode& node) {
  std::vector<std::string> keys;
  for (const VersionNode& child : node.children) keys.push_back(child.key);
  return keys;
}

class VersionBlockTest : public ResourceScriptTest {
 protected:
  // Runs after the base constructor has loaded resources; the whole version data is parsed as one
  // root node.
  void SetUp() override {
    const Bytes& block = Find(kVersionType, 1).data;
    root = ReadVersionNode(block, 0, block.size());
  }
  VersionNode root;
};

TEST_F(VersionBlockTest, FixedPartHolds1000ForAnApplication) {
  EXPECT_EQ(root.key, "VS_VERSION_INFO");
  EXPECT_EQ(root.length, 484);
  EXPECT_EQ(root.type, 0);
  // The value holds 13 fields of 4 bytes each. Versions are split into two 32-bit halves, so
  // 0x00010000 reads as 1.0 and the 0 after it as .0.0.
  ASSERT_EQ(root.valueLength, 52);
  struct Field {
    std::string_view name;
    std::size_t at;
    std::uint32_t value;
  };
  constexpr Field kFields[] = {
      {"signature", 0, 0xFEEF04BD},       {"structure version", 4, 0x00010000},
      {"file version 1.0", 8, 0x00010000}, {"file version .0.0", 12, 0},
      {"product version 1.0", 16, 0x00010000}, {"product version .0.0", 20, 0},
      {"flags mask", 24, 0},              {"flags", 28, 0},
      {"32-bit Windows", 32, 4},          {"application", 36, 1},
      {"file subtype", 40, 0},            {"file date, high", 44, 0},
      {"file date, low", 48, 0},
  };
  for (const Field& field : kFields) EXPECT_EQ(ReadU32(root.value, field.at), field.value) << field.name;
}

TEST_F(VersionBlockTest, TranslationListThenOneStringTable) {
  ASSERT_EQ(Keys(root), (std::vector<std::string>{"VarFileInfo", "StringFileInfo"}));
  const VersionNode& variables = root.children[0];
  ASSERT_EQ(Keys(variables), std::vector<std::string>{"Translation"});
  const VersionNode& translation = variables.children[0];
  EXPECT_EQ(translation.type, 0);
  ASSERT_EQ(translation.value.size(), 4u);
  EXPECT_EQ(ReadU16(translation.value, 0), 0x0409);  // English (United States)
  EXPECT_EQ(ReadU16(translation.value, 2), 1200);    // Unicode

  // The table key is language 0409 and code page 04B0 in hex, which is the same 1200 as in the
  // translation.
  EXPECT_EQ(Keys(root.children[1]), std::vector<std::string>{"040904B0"});
}

// Each string value: UTF-16 units up to the first NUL; `units` counts every unit stored.
std::string TextOf(const VersionNode& node, std::size_t& units) {
  std::string text;
  units = node.value.size() / 2;
  for (std::size_t i = 0; i + 1 < node.value.size() && ReadU16(node.value, i) != 0; i += 2) {
    text += static_cast<char>(ReadU16(node.value, i));
  }
  return text;
}

TEST_F(VersionBlockTest, StringTableHoldsTheFiveStringsInOrder) {
  ASSERT_EQ(root.children.size(), 2u);
  ASSERT_EQ(root.children[1].children.size(), 1u);
  const VersionNode& table = root.children[1].children[0];
  const std::vector<std::pair<std::string, std::string>> expected{
      {"ProductName", "Project_kelvo"}, {"FileVersion", "1.00"},           {"ProductVersion", "1.00"},
      {"InternalName", "marvane"},      {"OriginalFilename", "marvane.exe"},
  };
  ASSERT_EQ(Keys(table), (std::vector<std::string>{"ProductName", "FileVersion", "ProductVersion", "InternalName",
                                                   "OriginalFilename"}));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const VersionNode& string = table.children[i];
    SCOPED_TRACE(string.key);
    EXPECT_EQ(string.type, 1);
    // The text and its one closing NUL, no more: the stored length says the same.
    std::size_t units = 0;
    EXPECT_EQ(TextOf(string, units), expected[i].second);
    // "marvane" has 7 characters, so both counts must be 8.
    EXPECT_EQ(units, expected[i].second.size() + 1);
    EXPECT_EQ(string.valueLength, expected[i].second.size() + 1);
  }
}

// The resource compiler reads the block back as a version resource, with both names exact.
TEST_F(VersionBlockTest, TheResourceCompilerDecompilesTheBlock) {
  QProcess windres;
  windres.start(QStringLiteral(MARVANE_WINDRES),
                {QStringLiteral("-i"), QString::fromStdString(GeneratedFile("marvane.res").string()),
                 QStringLiteral("-O"), QStringLiteral("rc")});
  ASSERT_TRUE(windres.waitForFinished(60000));
  const QString script = QString::fromLocal8Bit(windres.readAllStandardOutput());
  ASSERT_EQ(windres.exitCode(), 0) << QString::fromLocal8Bit(windres.readAllStandardError()).toStdString();
  const QString expected[] = {
      QStringLiteral("VALUE \"InternalName\", \"marvane\""),
      QStringLiteral("VALUE \"OriginalFilename\", \"marvane.exe\""),
      QStringLiteral("VALUE \"ProductName\", \"Project_kelvo\""),
      QStringLiteral("VALUE \"Translation\", 0x409, 1200"),
  };
  // Each line only has to appear somewhere in the script, and order is not checked; the whole
  // script is printed on failure.
  for (const QString& line : expected) EXPECT_TRUE(script.contains(line)) << line.toStdString() << "\n" << script.toStdString();
  EXPECT_TRUE(script.contains(QStringLiteral("FILEVERSION 1, 0, 0, 0"))) << script.toStdString();
}

}  // namespace
}  // namespace resources::testing
