#pragma once

#include <QString>

#include <string_view>

namespace quilora::productdb {

// A table or column name as an SQL identifier in double quotes, so names with blanks
// ("Strahlungskoeffizient CH") work. Only names of the table layouts are ever quoted;
// values always go in as bound parameters.
QString quotedName(std::string_view name);

// The name as a QString.
QString nameText(std::string_view name);

} // namespace quilora::productdb
