#include "Codepage1252Text.h"

#include "engine/Codepage1252.h"

#include <string>
#include <string_view>

namespace quilora {

QString fromCodepage1252(const QByteArray &bytes)
{
    const std::u16string text = fromCodepage1252(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray toCodepage1252(const QString &text)
{
    const std::string bytes = toCodepage1252(std::u16string_view(
        reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace quilora
