#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The loan shark's panel over the hub: three loans, one at a time, and the debt.
class LoanSharkScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{5400, 5700};

    explicit LoanSharkScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's card opens the panel: the debt is shown, the loans offered only without one.
    bool open() override;
    void refresh() override;

private:
    void showState();

    ui::Services s_;
    std::array<QPushButton*, 3> loans_{};
    QLabel* laina_;
};

}  // namespace vimmari
