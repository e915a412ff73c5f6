#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "cars/custom_body.h"
#endif
#include "ui/fit_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The car editor `Edit`, over the car shop: a painted body from the body folder, six groups
// rated with stars, the weight and the drive, the price, and the car put on sale in the shop.
class CarEditorScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{9000, 6900};

    explicit CarEditorScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The shop's "Editoidut" opens the editor: the body folder is listed afresh, and the editor
    // shows what it held when it was closed.
    bool open() override;

private:
    void refreshList();
    void showState();
    void pick(const QString& fileName);
    void addToShop();
    void close();

    ui::Services s_;
    QListWidget* file1_;
    ui::PictureBox* omaauto_;
    ui::FitLabel* valittu3_;
    std::array<QLineEdit*, kRatedGroupCount> stars_{};
    QLineEdit* veto_;
    QLineEdit* paino_;
    QLabel* hinta_;
};

}  // namespace vimmari
