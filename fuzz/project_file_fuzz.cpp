// Feeds arbitrary bytes to the project loader. The first byte chooses what the rest is:
// odd, the content of a project file (zlib stream, unpacked with the size bound); even,
// a pattern repeated over an image of one of the known sizes or one byte short of the
// smallest, so that conversions and checks see arbitrary records.

#include "engine/OlderLayouts.h"
#include "engine/ProjectImage.h"
#include "mainwindow/ProjectFile.h"
#include "mainwindow/ZlibFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quilora;

TDatavariants &project()
{
    static const auto instance = std::make_unique<TDatavariants>();
    return *instance;
}

void readCompressed(std::span<const std::uint8_t> bytes)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::byte> image;
    const ZlibStatus status = inflateStream(
        in,
        [&image](std::span<const std::byte> block) {
            image.insert(image.end(), block.begin(), block.end());
            return true;
        },
        largestProjectImage);
    if (status == ZlibStatus::Ok)
        readAnyProjectImage(image, project());
}

void readRepeated(std::uint8_t choice, std::span<const std::uint8_t> pattern)
{
    static const std::size_t sizes[] = {projectImageSize40, projectImageSize50, projectImageSize,
                                        projectImageSize40 - 1};
    static std::vector<std::byte> image;
    static const std::uint8_t zero[] = {0};
    if (pattern.empty())
        pattern = zero;
    image.resize(sizes[choice % std::size(sizes)]);
    // Lay the pattern once, then double the filled part until the image is full.
    std::size_t filled = std::min(pattern.size(), image.size());
    std::memcpy(image.data(), pattern.data(), filled);
    while (filled < image.size()) {
        const std::size_t more = std::min(filled, image.size() - filled);
        std::memcpy(image.data() + filled, image.data(), more);
        filled += more;
    }
    readAnyProjectImage(image, project());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1)
        readCompressed(rest);
    else
        readRepeated(static_cast<std::uint8_t>(data[0] >> 1), rest);
    return 0;
}
