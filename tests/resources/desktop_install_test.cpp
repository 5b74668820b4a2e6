// Desktop integration as `cmake --install` lays it out: the desktop entry and the eye in
// the hicolor icon theme, under the names the entry uses.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

#include "resource_test_support.h"

namespace resources::testing {
namespace {

class DesktopInstallTest : public ::testing::Test {
 protected:
  // Installs once for the whole suite into a fresh temporary prefix. It keeps the result and the
  // merged output so that each test can fail with the install log.
  static void SetUpTestSuite() {
    prefix = std::make_unique<QTemporaryDir>();
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(MARVANE_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(MARVANE_BUILD_DIR), QStringLiteral("--component"),
                   QStringLiteral("marvane_desktop"), QStringLiteral("--prefix"), prefix->path()});
    // Success needs the process to finish within 60 seconds, exit normally and return code 0. A
    // timeout or a crash counts as failure.
    installed = install.waitForFinished(60000) && install.exitStatus() == QProcess::NormalExit &&
                install.exitCode() == 0;
    output = QString::fromLocal8Bit(install.readAll());
  }
  static void TearDownTestSuite() { prefix.reset(); }  // removes the installed files
  // Each test stops at once when the install failed and prints the install output.
  void SetUp() override { ASSERT_TRUE(installed) << output.toStdString(); }

  static QString Installed(const QString& relative) { return prefix->filePath(relative); }

  // Static, so the installed tree lasts across all tests and is removed only in TearDownTestSuite.
  static inline std::unique_ptr<QTemporaryDir> prefix;
  static inline QString output;
  static inline bool installed = false;
};

// The keys of the entry's own group; values are kept whole, ';' lists included.
QMap<QString, QString> ReadDesktopEntry(const QString& path) {
  QFile file(path);
  QMap<QString, QString> keys;
  // A missing or unreadable file gives an empty map, so every key check below fails.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  QTextStream in(&file);
  QString group;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // Any line starting with '[' starts a group. Keys count only inside [Desktop Entry], so later
    // groups cannot overwrite them.
    if (line.startsWith(u'[')) {
      group = line;
    } else if (group == QStringLiteral("[Desktop Entry]") && line.contains(u'=')) {
      // Splits at the first '=' only, so "Exec=a=b" stores key "Exec" with value "a=b". A repeated
      // key keeps its last value.
      keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
  }
  return keys;
}

TEST_F(DesktopInstallTest, EntryStartsMarvaneWithItsIcon) {
  const QMap<QString, QString> entry = ReadDesktopEntry(Installed(QStringLiteral("share/applications/marvane.desktop")));
  EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
  EXPECT_EQ(entry.value(QStringLiteral("Name")), QStringLiteral("Marvane"));
  EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("marvane"));
  EXPECT_EQ(entry.value(QStringLiteral("Icon")), QStringLiteral("marvane"));
  // Empty parts, such as the one after a trailing ';', are dropped before the membership checks.
  const QStringList categories = entry.value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
  EXPECT_TRUE(categories.contains(QStringLiteral("MedicalSoftware")));
  EXPECT_TRUE(categories.contains(QStringLiteral("Science")));  // the main category it belongs under
}

TEST_F(DesktopInstallTest, ThemeHoldsBothSizesAsTheMapsDrawThem) {
  for (int size : {16, 32}) {
    SCOPED_TRACE(std::to_string(size) + " pixels");
    // Each installed size must equal EyeMap for that size, pixel for pixel.
    const QString path = Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/marvane.png").arg(size));
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG")) << path.toStdString();
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(image.hasAlphaChannel());
    // The conversion makes pixel() return the ARGB value that ExpectedArgb produces, whatever
    // format the PNG loaded in.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const PixelMap map = EyeMap(size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        EXPECT_EQ(image.pixel(x, y), ExpectedArgb(map.At(x, y))) << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace resources::testing
