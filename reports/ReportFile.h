#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quilora {

// Writes the report lines into `path` in UTF-8 with CR LF line ends, replacing the file
// only once the whole report is on the disk. The reason when it could not be written.
std::optional<QString> writeReport(const QString &path, const std::vector<std::string> &lines);

// Replaces `copy` by a copy of `original`; whether that worked is of no interest.
void copyReportQuietly(const QString &original, const QString &copy);

} // namespace quilora
