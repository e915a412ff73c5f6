#pragma once

#include <QLineEdit>
#include <QValidator>

namespace ui {

// What a name box takes: only the characters that the game's files can keep (their text is
// Latin-1, printable). Anything else typed or pasted (€, emoji, other scripts, control
// characters) is left out where it was put, the rest of the text kept.
class Latin1Validator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

// Whether the character is one the game's files can keep.
bool keepsInFiles(QChar c);

// Makes the box take only what the game's files can keep.
void keepToFileCharacters(QLineEdit* box);

}  // namespace ui
