#include "FileDialogFilter.h"

#include <vector>

namespace quilora {

namespace {

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view trimmed(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

std::string_view withoutPatternList(std::string_view description)
{
    description = trimmed(description);
    if (description.ends_with(')')) {
        const std::size_t open = description.rfind('(');
        if (open != std::string_view::npos)
            description = trimmed(description.substr(0, open));
    }
    return description;
}

} // namespace

std::string fileDialogFilter(std::string_view filter)
{
    const std::vector<std::string_view> parts = split(filter, '|');
    std::string result;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (std::string_view pattern : split(parts[i + 1], ';')) {
            pattern = trimmed(pattern);
            if (pattern.empty())
                continue;
            if (!patterns.empty())
                patterns += ' ';
            patterns += pattern == "*.*" ? "*" : pattern; // "*.*" would miss names without a dot
        }
        if (patterns.empty())
            patterns += '*';
        if (!result.empty())
            result += ";;";
        result += withoutPatternList(parts[i]);
        result += " (" + patterns + ")";
    }
    return result;
}

} // namespace quilora
