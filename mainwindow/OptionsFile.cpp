#include "OptionsFile.h"

#include "AtomicFile.h"
#include "DefaultValueTables.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

namespace quilora {

namespace {

void keepWithin(std::int32_t &position, std::size_t count)
{
    if (position < 0 || static_cast<std::size_t>(position) >= count)
        position = -1;
}

void finiteOrZero(double &value)
{
    if (!std::isfinite(value))
        value = 0;
}

void makeSafe(TDatensatzStart &record)
{
    keepWithin(record.item1index, std::size(betriebszeiten));
    keepWithin(record.item2index, std::size(energietraeger));
    keepWithin(record.item3index, std::size(heizanlagen));
    keepWithin(record.item4index, std::size(waehrungen));
    for (double *value :
         {&record.waermepreiskWh, &record.Betriebsstunden, &record.anlage, &record.nutzflaeche})
        finiteOrZero(*value);
}

} // namespace

ReadOptions readOptionsFile(const std::filesystem::path &file)
{
    ReadOptions read;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        read.status = error ? OptionsFileStatus::Unreadable : OptionsFileStatus::Missing;
        read.cause = fileFault(error);
        return read;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        read.status = OptionsFileStatus::Unreadable;
        read.cause = fileFault(lastSystemError());
        return read;
    }
    // One byte more than a record tells a longer file from a complete one.
    char bytes[sizeof(TDatensatzStart) + 1];
    in.read(bytes, sizeof bytes);
    if (in.bad()) {
        read.status = OptionsFileStatus::Unreadable;
        read.cause = FileFault::Other;
        return read;
    }
    if (in.gcount() != static_cast<std::streamsize>(sizeof(TDatensatzStart))) {
        read.status = OptionsFileStatus::WrongSize;
        return read;
    }
    std::memcpy(&read.record, bytes, sizeof read.record);
    makeSafe(read.record);
    read.status = OptionsFileStatus::Read;
    return read;
}

FileFault writeOptionsFile(const std::filesystem::path &file, const TDatensatzStart &record)
{
    AtomicFile out(file);
    const auto bytes = std::as_bytes(std::span(&record, 1));
    if (!out.write(bytes) || !out.commit())
        return out.error() ? fileFault(out.error()) : FileFault::Other;
    return FileFault::None;
}

} // namespace quilora
