#pragma once

#include <string>

namespace quilora {

// The message table of the current language, as the engine reads it: text of message
// `number` in UTF-8. The calculation run passes the real table; tests pass a fake one.
struct MessageTexts {
    virtual ~MessageTexts() = default;
    virtual std::string text(int number) const = 0;
};

} // namespace quilora
