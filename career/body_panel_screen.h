#pragma once

#include <QLineEdit>
#include <QListWidget>

#include "ui/panel.h"
#include "ui/picture_widgets.h"
#include "ui/services.h"

#ifndef Q_MOC_RUN
#include "state/car_body.h"
#endif

namespace vimmari {

// The garage view's editing panel `editoi`: the owned car's picture written to a bitmap of the
// body folder for the player to paint, the bitmaps listed, and a painted one put on the car.
class BodyPanel : public ui::Panel {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8500, 4300};

    explicit BodyPanel(const ui::Services& services, QWidget* parent = nullptr);

    // Shown: the body folder is listed afresh.
    void refreshList();

signals:
    // The owned car took a new paint.
    void carPainted();

private:
    void pick(const QString& fileName);
    void exportCar();
    void paintCar();

    ui::Services s_;
    QListWidget* file1_;
    QLineEdit* valittu2_;
    ui::PictureBox* autokuva_;
    Body preview_;
};

}  // namespace vimmari
