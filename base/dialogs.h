#pragma once

#include <string_view>

namespace vimmari {

enum class Answer { Yes, No };

// Modal messages to the player. The rules say what to tell or ask; the screens decide how it
// looks. Closing a question counts as No.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message with an OK button.
    virtual void message(std::string_view text) = 0;

    // A question with Yes and No buttons.
    virtual Answer ask(std::string_view text, std::string_view title) = 0;
};

}  // namespace vimmari
