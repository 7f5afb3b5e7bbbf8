#pragma once

#include "messages/MessageTable.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quilora {

// Slots a table file may fill: every slot but 0, which stays empty in every language.
inline constexpr int firstTextSlot = 1;
inline constexpr int lastTextSlot = MessageTable::lastSlot;

// A fault in a table file, with its line, so that no text is ever dropped silently.
class MessageTableError : public std::runtime_error {
public:
    MessageTableError(int line, const std::string &what);
    int line() const { return line_; }

private:
    int line_;
};

// Parses the table file format: one text a line, "<slot>\t\"<text>\"", with the escapes
// \" \\ \t \n inside the quotes; lines starting with '#' and empty lines are ignored.
// Texts may carry only the placeholders {Programm}, {Waehrung} and {Release}.
// Throws MessageTableError on any line that does not follow the format, on a slot outside
// 1..lastTextSlot and on a slot listed twice.
std::map<int, std::string> parseMessageTable(std::string_view file);

} // namespace quilora
