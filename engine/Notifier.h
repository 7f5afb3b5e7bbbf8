#pragma once

#include <string>

namespace quilora {

// Shows a modal notice to the user. The engine never touches a window itself; the main
// program passes a message-box notifier, tests a recording one.
struct Notifier {
    virtual ~Notifier() = default;
    virtual void showMessage(const std::string &text) = 0;
};

} // namespace quilora
