#pragma once

#include <QLabel>

namespace ui {

// A label whose text always shows whole: when the text is wider than the label at the size the
// panel gives it, the text is set smaller until it fits.
class FitLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setFittedText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    int designedPixels_ = 0;
    bool fitting_ = false;
};

}  // namespace ui
