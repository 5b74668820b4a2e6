// The pixel-map reader and the checksums of the PNG writer, apart from the files the
// build made from them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "resources/tool/pixel_map.h"
#include "resources/tool/png_file.h"

namespace resources {
namespace {

TEST(PixelMapTest, ReadsLegendAndRowsTopFirst) {
  // Lines starting with ';' are skipped and a CRLF ending is accepted. The rows after "pixels"
  // fill the vector from the top row down, as the palette indices the parser gives each colour
  // name.
  const PixelMap map = ParsePixelMap(
      "; a comment\n"
      ". = transparent\n"
      "# = black\n"
      "W = white\n"
      "B = blue\r\n"
      "pixels\n"
      "#.W\n"
      "BW.\n"
      "..#\n"
      "\n");
  ASSERT_EQ(map.size, 3);
  EXPECT_EQ(map.pixels, (std::vector<int>{0, kTransparent, 15, 12, 15, kTransparent, kTransparent, kTransparent, 0}));
}

struct BadMap {
  std::string_view name;
  std::string_view text;
  std::string_view message;  // a part of the error's text
};

constexpr BadMap kBadMaps[] = {
    {"row shorter than the others", ". = transparent\npixels\n..\n.\n", "line 4"},
    {"more columns than rows", ". = transparent\npixels\n...\n...\n", "line 3"},
    {"character not in the legend", ". = transparent\npixels\n.x\n..\n", "'x' is not in the legend"},
    {"unknown colour name", "x = gray\npixels\nx\n", "unknown colour \"gray\""},
    {"character given twice", "x = black\nx = white\npixels\nx\n", "line 2"},
    {"malformed legend line", "x black\npixels\nx\n", "line 1"},
    {"no pixels line", "x = black\n", "no \"pixels\""},
    {"no rows", "x = black\npixels\n\n", "no rows"},
};

TEST(PixelMapTest, RejectsFaultyMapsNamingTheFault) {
  for (const BadMap& bad : kBadMaps) {
    SCOPED_TRACE(std::string(bad.name));
    // A parse that returns fails the case. A thrown runtime_error must contain the fragment.
    try {
      ParsePixelMap(bad.text);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
  }
}

// Checks both checksums against known values for the given strings. Adler32 of no bytes must be 1,
// its starting value.
TEST(PngChecksumTest, MatchKnownValues) {
  const std::string_view check = "123456789";
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(check.data()), check.size());
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  const std::string_view wikipedia = "Wikipedia";
  EXPECT_EQ(Adler32({reinterpret_cast<const unsigned char*>(wikipedia.data()), wikipedia.size()}), 0x11E60398u);
  EXPECT_EQ(Adler32({}), 1u);
}

}  // namespace
}  // namespace resources
