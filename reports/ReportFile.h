#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quilora {

// The file image of the report lines (see reportFileText), as the window shows it and the
// files hold it.
QByteArray reportFileContent(const std::vector<std::string> &lines);

// Writes `content` into `path`, replacing the file only once the whole report is on the
// disk. The reason when it could not be written.
std::optional<QString> writeReport(const QString &path, const QByteArray &content);

// Writes `content` as the copy `copy` in the same way; whether that worked is of no
// interest. The copy is made from the report in memory: the report file of the same name
// may hold another program's report by now.
void writeReportCopyQuietly(const QString &copy, const QByteArray &content);

} // namespace quilora
