// Build step: turns the eye's two pixel maps into the icon file, the Windows resource
// binaries, the desktop's PNG icons and the C++ source that embeds the icon file.
//
//   marvane_make_resources MAP32 MAP16 OUTPUT_DIR

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "icon_file.h"
#include "pixel_map.h"
#include "png_file.h"
#include "version_block.h"

namespace {

using resources::Bytes;

// Truncates any older file. A failed open leaves the stream failed, so the single check after the
// write catches a failed open as well as a failed write.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  // Views the bytes as chars so that both overloads share one writer.
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string EmbeddedSource(const Bytes& iconFile) {
  std::ostringstream out;
  // The generated source includes its own header, so the compiler checks the definitions against
  // the declarations.
  out << "// Made by marvane_make_resources from the eye's pixel maps; edit the maps, not this.\n"
         "#include \"resources/eye_icon_file_data.h\"\n\n"
         "namespace resources::generated {\n\n"
         "const unsigned char kEyeIconFile[] = {";
  for (std::size_t i = 0; i < iconFile.size(); ++i) {
    // Writes 16 decimal values per line, each followed by a comma, which a brace initializer
    // allows even after the last value.
    out << (i % 16 == 0 ? "\n   " : "") << ' ' << static_cast<unsigned>(iconFile[i]) << ',';
  }
  // The size comes from sizeof, so it follows the array whenever the icon changes.
  out << "\n};\nconst std::size_t kEyeIconFileSize = sizeof kEyeIconFile;\n\n"
         "}  // namespace resources::generated\n";
  return out.str();
}

// The icon entries, resource ids and output names are all fixed to 32 and 16 pixels, so a map of
// any other size is refused here.
resources::PixelMap ReadMap(const std::string& path, int expectedSize) {
  resources::PixelMap map = resources::ReadPixelMapFile(path);
  if (map.size != expectedSize) {
    throw std::runtime_error(path + ": the map is " + std::to_string(map.size) + " pixels square, not " +
                             std::to_string(expectedSize));
  }
  return map;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: marvane_make_resources MAP32 MAP16 OUTPUT_DIR\n";
    // Exit code 2 is for wrong usage; 1 is for any failure caught below.
    return 2;
  }
  try {
    const std::filesystem::path outputDir = argv[3];
    // Created before the maps are read, so the directory exists even when reading a map fails.
    std::filesystem::create_directories(outputDir);
    const resources::PixelMap map32 = ReadMap(argv[1], 32);
    const resources::PixelMap map16 = ReadMap(argv[2], 16);

    // The order matters: images[0] is written as the 32-pixel file and images[1] as the 16-pixel
    // file below, and both ids go into the group.
    const std::vector<resources::IconImage> images{
        {32, resources::IconImageBytes(map32), 30001},
        {16, resources::IconImageBytes(map16), 30002},
    };
    const Bytes iconFile = resources::IconFileBytes(images);

    WriteFile(outputDir / "marvane.ico", iconFile);
    WriteFile(outputDir / "eye_icon_32.bin", images[0].bytes);
    WriteFile(outputDir / "eye_icon_16.bin", images[1].bytes);
    WriteFile(outputDir / "eye_icon_group.bin", resources::IconGroupBytes(images));
    WriteFile(outputDir / "version_block.bin", resources::VersionBlockBytes());
    WriteFile(outputDir / "marvane_32.png", resources::PngFileBytes(map32));
    WriteFile(outputDir / "marvane_16.png", resources::PngFileBytes(map16));
    // Written from the same bytes as marvane.ico, so the embedded icon and the file match.
    WriteFile(outputDir / "eye_icon_file_data.cpp", EmbeddedSource(iconFile));
  } catch (const std::exception& error) {
    std::cerr << "marvane_make_resources: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
