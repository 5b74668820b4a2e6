// The icon the windows get: both sizes, pixel for pixel the maps; and 8x previews under
// the build folder for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "resource_test_support.h"
#include "resources/eye_icon.h"

namespace resources::testing {
namespace {

TEST(EyeIconTest, HasThe16And32PixelSizes) {
  const QList<QSize> sizes = EyeIcon().availableSizes();
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST(EyeIconTest, EachSizeShowsItsMapPixelForPixel) {
  for (int size : {32, 16}) {
    SCOPED_TRACE(std::to_string(size) + " pixels");
    const PixelMap map = EyeMap(size);
    const QImage image = EyeIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        EXPECT_EQ(image.pixel(x, y), ExpectedArgb(map.At(x, y))) << "at " << x << "," << y;
      }
    }
  }
}

TEST(EyeIconTest, IsMadeOnceAndShared) {
  EXPECT_EQ(EyeIcon().cacheKey(), EyeIcon().cacheKey());
}

// Eight times the size, alone and over a checkerboard that shows the transparent parts.
TEST(EyeIconTest, SavesPreviewsToLookAt) {
  const QString directory = QStringLiteral(MARVANE_PREVIEW_DIR);
  ASSERT_TRUE(QDir().mkpath(directory));
  for (int size : {32, 16}) {
    const QImage image = EyeIcon().pixmap(QSize(size, size)).toImage();
    const QImage large = image.scaled(size * 8, size * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage checked(large.size(), QImage::Format_ARGB32);
    QPainter painter(&checked);
    for (int y = 0; y < checked.height(); y += 8) {
      for (int x = 0; x < checked.width(); x += 8) {
        painter.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 == 0 ? QColor(0xE6, 0xC8, 0x78) : QColor(0xB4, 0x96, 0x5A));
      }
    }
    painter.drawImage(0, 0, large);
    painter.end();
    const QString stem = directory + QStringLiteral("/eye_icon_%1_x8").arg(size);
    ASSERT_TRUE(large.save(stem + QStringLiteral(".png")));
    EXPECT_TRUE(checked.save(stem + QStringLiteral("_on_checkerboard.png")));
    // The saved preview reads back as the map, each pixel an 8 x 8 block.
    const QImage saved = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(saved.size(), QSize(size * 8, size * 8));
    const PixelMap map = EyeMap(size);
    for (int y = 0; y < size * 8; ++y) {
      for (int x = 0; x < size * 8; ++x) {
        ASSERT_EQ(saved.pixel(x, y), ExpectedArgb(map.At(x / 8, y / 8))) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace resources::testing
