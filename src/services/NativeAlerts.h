#pragma once

#include <functional>
#include <string>

namespace Services {

struct Alert {
    /// A one-button alert leaves `secondButton` empty.
    std::string title, message, firstButton, secondButton;
};

/// The platform's modal dialogs, above everything the game draws.
class NativeAlerts {
public:
    virtual ~NativeAlerts() = default;

    /// Answers once, after the dialog has closed: 0 for the first button, 1 for the second.
    virtual void Show(const Alert& alert, std::function<void(int button)> done) = 0;
};

}  // namespace Services
