/*
 * Filters line-edit text to printable ASCII and Latin-1 characters. Every other character is
 * dropped, and the cursor moves back by each dropped character that stood before it.
 */
#include "ui/name_box.h"

namespace ui {

bool keepsInFiles(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
}

QValidator::State Latin1Validator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (keepsInFiles(input[i])) {
            kept.append(input[i]);
            // For example, "a€b" with pos 2 becomes "ab" with pos 1.
            keptBeforeCursor += i < pos ? 1 : 0;
        }
    }
    input = kept;
    pos = keptBeforeCursor;
    // Acceptable is always returned, because the text has already been cut down to allowed
    // characters.
    return Acceptable;
}

void keepToFileCharacters(QLineEdit* box) {
    box->setValidator(new Latin1Validator(box));
}

}  // namespace ui
