#include "ReportFile.h"

#include "TextReport.h"

#include <QSaveFile>

namespace quilora {

QByteArray reportFileContent(const std::vector<std::string> &lines)
{
    const std::string content = reportFileText(lines);
    return {content.data(), static_cast<qsizetype>(content.size())};
}

std::optional<QString> writeReport(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
}

void writeReportCopyQuietly(const QString &copy, const QByteArray &content)
{
    writeReport(copy, content);
}

} // namespace quilora
