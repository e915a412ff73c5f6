#pragma once

#include <QPointer>
#include <QWidget>

#include "base/dialogs.h"

namespace ui {

// The game's messages and questions as modal message boxes with Finnish buttons: "OK" for a
// message, "Kyllä" and "Ei" for a question. Closing a question counts as "Ei".
class QtDialogs final : public vimmari::Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(std::string_view text) override;
    vimmari::Answer ask(std::string_view text, std::string_view title) override;

private:
    QPointer<QWidget> parent_;
};

// The title of a message box that has none of its own.
inline constexpr const char* kGameTitle = "Vimmari";

}  // namespace ui
