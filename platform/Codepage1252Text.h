#pragma once

#include <QByteArray>
#include <QString>

namespace quilora {

// Single-byte texts of older files and of the text report in the Windows-1252 code page,
// through the code page's own table.
QString fromCodepage1252(const QByteArray &bytes);
QByteArray toCodepage1252(const QString &text);

} // namespace quilora
