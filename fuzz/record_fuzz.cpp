// Feeds arbitrary bytes to the reading of one component record. The first byte chooses the
// layout the rest is read as: a current record, made safe by sanitizeRecord, or a record of
// the 4.0 or 5.0 generation, converted field by field. Bytes beyond the input are 0. A
// record of 100 to 185 kB keeps the target fast, where a whole project image is 63 MB.

#include "engine/OlderLayouts.h"
#include "engine/ProjectImage.h"
#include "engine/RecordText.h"
#include "engine/RecordTexts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace quilora;

// What every read record must hold: a layer count the arrays have, and texts that end
// inside their fields.
void checkRecord(TDatensatz &record)
{
    if (record.Schichtanzahl < 0 || record.Schichtanzahl > maxSchichten)
        std::abort();
    forEachText(record, [](Text256 &text) {
        if (readText(text).size() > static_cast<std::size_t>(maxTextLength) + 1)
            std::abort();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const auto record = std::make_unique<TDatensatz>();
    static std::vector<std::byte> bytes(sizeof(TDatensatz));
    const std::size_t layouts[] = {sizeof(TDatensatz), sizeofTDatensatz40, sizeofTDatensatz50};
    const std::size_t length = layouts[data[0] % std::size(layouts)];
    const std::size_t given = std::min(size - 1, length);
    std::memcpy(bytes.data(), data + 1, given);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(given), bytes.end(), std::byte{0});
    const std::span<const std::byte> input(bytes.data(), length);
    switch (data[0] % std::size(layouts)) {
    case 0:
        std::memcpy(record.get(), input.data(), length);
        sanitizeRecord(*record);
        break;
    case 1:
        Datensatz40(input, *record);
        break;
    default:
        Datensatz50(input, *record);
        break;
    }
    checkRecord(*record);
    return 0;
}
