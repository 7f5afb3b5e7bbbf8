#pragma once

#include <string_view>

// The message table files of messages/tables, compiled into the program by the build.
namespace quilora::message_tables {

extern const std::string_view de;        // German
extern const std::string_view en;        // English
extern const std::string_view en_GB;     // UK English: only the texts that differ from English
extern const std::string_view en_output; // English output: report labels that differ from en
extern const std::string_view fi;        // Finnish
extern const std::string_view ja;        // Japanese

} // namespace quilora::message_tables
