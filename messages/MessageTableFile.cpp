#include "MessageTableFile.h"

#include <charconv>

namespace quilora {

namespace {

// {min} and {max} stay in the loaded table: a refusal fills them with its range's limits.
constexpr std::string_view placeholders[] = {"{Programm}", "{Waehrung}", "{Release}", "{min}",
                                             "{max}"};

std::string unescape(std::string_view quoted, int line)
{
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"')
            throw MessageTableError(line, "unescaped quote inside the text");
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i == quoted.size())
            throw MessageTableError(line, "backslash at the end of the text");
        switch (quoted[i]) {
        case '"':
            text += '"';
            break;
        case '\\':
            text += '\\';
            break;
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        default:
            throw MessageTableError(line, std::string("unknown escape \\") + quoted[i]);
        }
    }
    return text;
}

void checkPlaceholders(std::string_view text, int line)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}')
            throw MessageTableError(line, "'}' outside a placeholder");
        if (text[i] != '{')
            continue;
        bool known = false;
        for (std::string_view placeholder : placeholders) {
            if (text.substr(i).starts_with(placeholder)) {
                i += placeholder.size() - 1;
                known = true;
                break;
            }
        }
        if (!known)
            throw MessageTableError(line, "unknown placeholder");
    }
}

int parseSlot(std::string_view digits, int line)
{
    int slot = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw MessageTableError(line, "slot number expected before the TAB");
    if (slot < firstTextSlot || slot > lastTextSlot)
        throw MessageTableError(line, "slot " + std::to_string(slot) + " outside " +
                                          std::to_string(firstTextSlot) + ".." +
                                          std::to_string(lastTextSlot));
    return slot;
}

} // namespace

MessageTableError::MessageTableError(int line, const std::string &what)
    : std::runtime_error("message table line " + std::to_string(line) + ": " + what), line_(line)
{
}

std::map<int, std::string> parseMessageTable(std::string_view file)
{
    std::map<int, std::string> texts;
    int line = 0;
    while (!file.empty()) {
        ++line;
        const std::size_t lineEnd = file.find('\n');
        std::string_view content = file.substr(0, lineEnd);
        file.remove_prefix(lineEnd == std::string_view::npos ? file.size() : lineEnd + 1);
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        if (content.empty() || content.starts_with('#'))
            continue;

        const std::size_t tab = content.find('\t');
        if (tab == std::string_view::npos)
            throw MessageTableError(line, "TAB between slot and text missing");
        const int slot = parseSlot(content.substr(0, tab), line);
        const std::string_view quoted = content.substr(tab + 1);
        if (quoted.size() < 2 || !quoted.starts_with('"') || !quoted.ends_with('"'))
            throw MessageTableError(line, "text must stand in double quotes");
        std::string text = unescape(quoted.substr(1, quoted.size() - 2), line);
        checkPlaceholders(text, line);
        if (!texts.emplace(slot, std::move(text)).second)
            throw MessageTableError(line, "slot " + std::to_string(slot) + " listed twice");
    }
    return texts;
}

} // namespace quilora
