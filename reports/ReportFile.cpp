#include "ReportFile.h"

#include "TextReport.h"

#include <QFile>
#include <QSaveFile>

namespace quilora {

std::optional<QString> writeReport(const QString &path, const std::vector<std::string> &lines)
{
    const std::string content = reportFileText(lines);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
}

void copyReportQuietly(const QString &original, const QString &copy)
{
    QFile::remove(copy);
    QFile::copy(original, copy);
}

} // namespace quilora
