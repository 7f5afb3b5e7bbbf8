#include "SqlNames.h"

namespace quilora::productdb {

QString nameText(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString quotedName(std::string_view name)
{
    QString text = nameText(name);
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace quilora::productdb
