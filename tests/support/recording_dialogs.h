#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs.h"

namespace vimmari::testing {

// Remembers every message and question, and answers questions from a script (No when the script
// is empty, as closing the box would).
class RecordingDialogs final : public Dialogs {
public:
    struct Question {
        std::string text;
        std::string title;
    };

    void message(std::string_view text) override { messages.emplace_back(text); }

    Answer ask(std::string_view text, std::string_view title) override {
        questions.push_back({std::string(text), std::string(title)});
        if (answers.empty()) {
            return Answer::No;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }

    std::vector<std::string> messages;
    std::vector<Question> questions;
    std::deque<Answer> answers;
};

}  // namespace vimmari::testing
