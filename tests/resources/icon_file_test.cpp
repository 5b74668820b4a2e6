// The icon file as the build made it: directory, image headers, palette, pixels and mask,
// checked against the pixel maps, and the drawing's colours and layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "resource_test_support.h"
#include "resources/eye_icon.h"

namespace resources::testing {
namespace {

struct ImageLayout {
  int size;
  std::uint32_t bytes;
  std::uint32_t offset;  // in the icon file
  std::uint32_t bitmapBytes;  // colour bitmap and mask
};

constexpr ImageLayout kImages[] = {
    {32, 744, 6 + 2 * 16, 640},
    {16, 296, 6 + 2 * 16 + 744, 192},
};

// An icon image read back: palette index and mask bit of every pixel, top row first.
struct DecodedImage {
  int size = 0;
  std::vector<int> colour;
  std::vector<bool> transparent;
};

// Reads the 4-bit colour bitmap and the mask, both stored bottom row first.
DecodedImage DecodeImage(const Bytes& image, int size) {
  const std::size_t colourStart = 40 + 64;
  const std::size_t colourRow = static_cast<std::size_t>((size * 4 + 31) / 32 * 4);
  const std::size_t maskStart = colourStart + colourRow * static_cast<std::size_t>(size);
  const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
  DecodedImage decoded;
  decoded.size = size;
  for (int y = 0; y < size; ++y) {
    const std::size_t row = static_cast<std::size_t>(size - 1 - y);
    for (int x = 0; x < size; ++x) {
      const auto column = static_cast<std::size_t>(x);
      const unsigned pair = image.at(colourStart + row * colourRow + column / 2);
      decoded.colour.push_back(static_cast<int>(x % 2 == 0 ? pair >> 4 : pair & 0x0Fu));
      decoded.transparent.push_back(((image.at(maskStart + row * maskRow + column / 8) >> (7 - column % 8)) & 1) != 0);
    }
  }
  return decoded;
}

class IconFileTest : public ::testing::Test {
 protected:
  Bytes file = ReadFileBytes(GeneratedFile("marvane.ico"));
  Bytes Image(const ImageLayout& layout) const { return Slice(file, layout.offset, layout.bytes); }
};

TEST_F(IconFileTest, DirectoryListsThe32And16PixelImages) {
  EXPECT_EQ(file.size(), 6u + 2 * 16 + 744 + 296);
  EXPECT_EQ(ReadU16(file, 0), 0);
  EXPECT_EQ(ReadU16(file, 2), 1);  // icon
  EXPECT_EQ(ReadU16(file, 4), 2);
  for (std::size_t i = 0; i < std::size(kImages); ++i) {
    const ImageLayout& layout = kImages[i];
    SCOPED_TRACE(std::to_string(layout.size) + " pixels");
    const std::size_t entry = 6 + 16 * i;
    EXPECT_EQ(file.at(entry), layout.size);
    EXPECT_EQ(file.at(entry + 1), layout.size);
    EXPECT_EQ(file.at(entry + 2), 16);  // colour count
    EXPECT_EQ(file.at(entry + 3), 0);
    EXPECT_EQ(ReadU16(file, entry + 4), 1);  // planes
    EXPECT_EQ(ReadU16(file, entry + 6), 4);  // bits per pixel
    EXPECT_EQ(ReadU32(file, entry + 8), layout.bytes);
    EXPECT_EQ(ReadU32(file, entry + 12), layout.offset);
  }
}

TEST_F(IconFileTest, ImageHeadersAndPalette) {
  for (const ImageLayout& layout : kImages) {
    SCOPED_TRACE(std::to_string(layout.size) + " pixels");
    const Bytes image = Image(layout);
    const std::uint32_t size = static_cast<std::uint32_t>(layout.size);
    EXPECT_EQ(ReadU32(image, 0), 40u);
    EXPECT_EQ(ReadU32(image, 4), size);
    EXPECT_EQ(ReadU32(image, 8), 2 * size);  // colour bitmap and mask together
    EXPECT_EQ(ReadU16(image, 12), 1);
    EXPECT_EQ(ReadU16(image, 14), 4);
    EXPECT_EQ(ReadU32(image, 16), 0u);  // no compression
    EXPECT_EQ(ReadU32(image, 20), layout.bitmapBytes);
    for (std::size_t field = 24; field < 40; field += 4) EXPECT_EQ(ReadU32(image, field), 0u) << "at " << field;
    for (std::size_t i = 0; i < 16; ++i) {
      const std::size_t at = 40 + 4 * i;
      EXPECT_EQ(qRgb(image.at(at + 2), image.at(at + 1), image.at(at)), 0xFF000000u | kExpectedPalette[i])
          << "palette entry " << i;
      EXPECT_EQ(image.at(at + 3), 0) << "palette entry " << i;
    }
  }
}

TEST_F(IconFileTest, PixelsAndMaskFollowTheMaps) {
  for (const ImageLayout& layout : kImages) {
    SCOPED_TRACE(std::to_string(layout.size) + " pixels");
    const PixelMap map = EyeMap(layout.size);
    const DecodedImage decoded = DecodeImage(Image(layout), layout.size);
    for (int y = 0; y < layout.size; ++y) {
      for (int x = 0; x < layout.size; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * layout.size + x);
        const bool transparent = map.At(x, y) == kTransparent;
        EXPECT_EQ(decoded.transparent[i], transparent) << "mask at " << x << "," << y;
        EXPECT_EQ(decoded.colour[i], transparent ? 0 : map.At(x, y)) << "colour at " << x << "," << y;
      }
    }
  }
}

TEST_F(IconFileTest, ProgramCarriesTheFileTheBuildMade) {
  const std::span<const unsigned char> embedded = EyeIconFileBytes();
  EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin(), file.end()));
}

// The drawing itself: only the eye's colours, each in good measure, and its parts where
// an eye has them.
struct DrawingCase {
  int size;
  std::map<int, int> leastCount;  // palette index -> fewest pixels of it
};

const DrawingCase kDrawings[] = {
    {32, {{kBlack, 60}, {kNavy, 60}, {kGrey, 20}, {kSilver, 20}, {kBlue, 10}, {kWhite, 80}}},
    {16, {{kBlack, 25}, {kNavy, 12}, {kGrey, 8}, {kSilver, 8}, {kBlue, 4}, {kWhite, 20}}},
};

struct Box {
  int left = 1000, top = 1000, right = -1, bottom = -1;
  void Add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
};

TEST_F(IconFileTest, DrawingShowsAnEyeInTheEyesColours) {
  for (const DrawingCase& drawing : kDrawings) {
    SCOPED_TRACE(std::to_string(drawing.size) + " pixels");
    const ImageLayout& layout = *std::find_if(std::begin(kImages), std::end(kImages),
                                              [&](const ImageLayout& l) { return l.size == drawing.size; });
    const DecodedImage decoded = DecodeImage(Image(layout), drawing.size);
    const int size = drawing.size;
    auto at = [&](int x, int y) {
      const std::size_t i = static_cast<std::size_t>(y * size + x);
      return decoded.transparent[i] ? kTransparent : decoded.colour[i];
    };

    std::map<int, int> counts;
    Box iris;
    Box black;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int colour = at(x, y);
        ++counts[colour];
        if (colour != kTransparent) {
          EXPECT_NE(std::find(kEyeColours.begin(), kEyeColours.end(), colour), kEyeColours.end())
              << "colour " << colour << " at " << x << "," << y;
        }
        if (colour == kNavy || colour == kBlue) iris.Add(x, y);
        if (colour == kBlack) black.Add(x, y);
      }
    }
    for (const auto& [colour, least] : drawing.leastCount) {
      EXPECT_GE(counts[colour], least) << "colour " << colour;
    }
    EXPECT_GE(counts[kTransparent], size * size / 3) << "background";
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(at(x, y), kTransparent) << "corner " << x << "," << y;
    }

    // The brow: black at the top, above the iris, across its middle.
    EXPECT_LT(black.top, iris.top - size / 8);
    EXPECT_EQ(at(size / 2, black.top), kBlack);
    // Sclera on both sides of the iris, in the iris's middle row.
    const int irisMiddle = (iris.top + iris.bottom) / 2;
    EXPECT_EQ(at(iris.left - 1, irisMiddle), kWhite);
    EXPECT_EQ(at(iris.right + 1, irisMiddle), kWhite);
    // The bright-blue rim on the iris's left and none on its right; the highlight, white,
    // in its upper right quarter.
    const int irisCentre = (iris.left + iris.right) / 2;
    auto navyBetween = [&](int from, int to, int y) {
      for (int x = from; x < to; ++x) {
        if (at(x, y) == kNavy) return true;
      }
      return false;
    };
    int rimLeft = 0;
    int rimRight = 0;
    bool highlight = false;
    for (int y = iris.top; y <= iris.bottom; ++y) {
      for (int x = iris.left; x <= iris.right; ++x) {
        if (at(x, y) == kBlue) ++(x < irisCentre ? rimLeft : rimRight);
        if (at(x, y) == kWhite && x > irisCentre && y < irisMiddle && navyBetween(iris.left, x, y) &&
            navyBetween(x, iris.right + 1, y)) {
          highlight = true;  // white inside the iris, not sclera beside it
        }
      }
    }
    EXPECT_GE(rimLeft, size / 4);
    EXPECT_EQ(rimRight, 0);
    EXPECT_TRUE(highlight);
  }
}

}  // namespace
}  // namespace resources::testing
