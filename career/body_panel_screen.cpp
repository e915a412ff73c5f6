/*
 * Builds the garage's body-editing panel and runs its three actions. The panel lays out its
 * widgets on a fixed grid of twips. The list shows the body folder's bitmaps. A click reads the
 * chosen file into `preview_` and shows it, and the name box takes the file name. Export writes
 * the car's current look under the name in the box and then reloads the list. Paint hands
 * `preview_` to the career rules and emits `carPainted` if they accept it, so a pick has to come
 * before paint for the player's choice to be applied.
 */
#include "career/body_panel_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "cars/custom_body.h"
#include "persistence/body_files.h"
#include "ui/body_pictures.h"

namespace vimmari {

namespace {

constexpr std::string_view kExportTooltip =
    "Tämä tekee vimmarikansioon omistamastasi autosta .bmp tiedoston, jota voit vapaasti "
    "muokata.";
constexpr std::string_view kPaintTooltip = "Tämä avaa .bmp tiedoston autosi tilalle";
constexpr std::string_view kPanelInfo =
    "Tällä editointi-ikkunalla voit ensin tallentaa autosi .bpm muotoon, josta voit sitten "
    "MS-paintilla maalata/rakentaa autosi ulkonäköä. Auton ulkonäkö ei tallennu mihinkään jos et "
    "tee uutta autoa editoudusta autostasi autokaupassa, silloin voit myydä ja tallentaa autosi.";

}  // namespace

BodyPanel::BodyPanel(const ui::Services& services, QWidget* parent)
    : ui::Panel(kTwips, parent), s_(services) {
    setObjectName("editoi");
    setBackgroundColor(QColor(46, 40, 34));
    // The `otsikko` and `kehys` selectors match object names set further down, so renaming either
    // widget drops its style.
    setStyleSheet(
        "QLabel { color: white; }"
        "QLabel#otsikko { color: #ffe000; font-weight: bold; }"
        "QFrame#kehys { background: rgba(0, 0, 0, 90); border: 2px solid #ffe000;"
        " border-radius: 6px; }"
        "QListWidget { background: #f4f4ff; }");

    place(new QLabel("Korin editointi"), QRect(200, 100, 3000, 400), 12)->setObjectName("otsikko");
    place(new QLabel("Korit (.bmp)"), QRect(200, 550, 3000, 350), 10);
    file1_ = place(new QListWidget, QRect(200, 900, 3000, 3200), 10);
    file1_->setObjectName("File1");
    // The item text is the file name exactly as `refreshList` added it, and `pick` uses it to read
    // the file.
    connect(file1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(item->text()); });

    // The box's text is the name `exportCar` writes under. A successful pick replaces it with the
    // picked file's name, and a successful export replaces it with the name actually written.
    valittu2_ = place(new QLineEdit(ui::qs(kBodyNameBoxText)), QRect(3400, 900, 3000, 450), 11);
    valittu2_->setObjectName("valittu2");

    // Each button goes in the right-hand column at the given top and is 500 twips tall, so the
    // tops 1550, 2150, 2750 and 3350 leave 100 twips between buttons.
    const auto button = [this](const char* name, const char* text, int top) {
        auto* b = place(new QPushButton(text), QRect(3400, top, 3000, 500), 10);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    auto* tee = button("Command32", "Tee .bpm tiedosto", 1550);
    tee->setToolTip(ui::qs(kExportTooltip));
    connect(tee, &QPushButton::clicked, this, &BodyPanel::exportCar);
    auto* avaa = button("Command33", "Avaa .bmp tiedosto", 2150);
    avaa->setToolTip(ui::qs(kPaintTooltip));
    connect(avaa, &QPushButton::clicked, this, &BodyPanel::paintCar);
    connect(button("Command34", "Infoa??", 2750), &QPushButton::clicked, this,
            [this] { s_.dialogs.message(kPanelInfo); });
    connect(button("Command35", "Sulje editointi", 3350), &QPushButton::clicked, this,
            [this] { hide(); });

    // The frame comes before the picture box so the box sits on top of it, 100 twips inside on
    // every side: 6600 → 6700, 150 → 250, and the size 1750 × 3950 shrinks to 1550 × 3750.
    place(new QFrame, QRect(6600, 150, 1750, 3950))->setObjectName("kehys");
    autokuva_ = place(new ui::PictureBox, QRect(6700, 250, 1550, 3750));
    autokuva_->setObjectName("autokuva");
    autokuva_->setKeepAspect(true);
}

void BodyPanel::refreshList() {
    // The blocker keeps the list's signals quiet while it is cleared and refilled, and it lifts
    // when the function returns.
    const QSignalBlocker quiet(file1_);
    file1_->clear();
    for (const auto& name : bodyFiles(s_.folder)) {
        file1_->addItem(ui::qs(name));
    }
}

void BodyPanel::pick(const QString& fileName) {
    const std::string name = fileName.toStdString();
    // An empty `Body` means the read failed, and `pickBodyFile` reports that through the dialogs.
    // In that case the preview, the name box and the shown picture all stay as they were.
    Body picture = pickBodyFile(s_.folder, name, ui::readBodyFile, s_.dialogs);
    if (!picture) {
        return;
    }
    preview_ = std::move(picture);
    valittu2_->setText(fileName);
    // The model argument is null, so the picture comes from the picked body alone.
    autokuva_->setPicture(ui::carPicture(s_.pictures, nullptr, preview_));
}

void BodyPanel::exportCar() {
    const GameState& st = s_.state;
    // The car's own custom body is used if it has one. Otherwise the owned model's catalogue
    // picture is turned into a `Body`, and a null pixmap yields an empty body.
    const auto shown = [this, &st]() -> Body {
        if (st.car.body) {
            return st.car.body;
        }
        const QPixmap picture = ui::carPicture(s_.pictures, st.car.ownedCar, nullptr);
        return picture.isNull() ? nullptr : ui::makeBody(picture.toImage());
    };
    const WriteBody write = [](const std::filesystem::path& path, const BodyPicture& body) {
        return ui::writeBodyFile(path, body);
    };
    const auto written =
        exportBody(st, s_.folder, valittu2_->text().toStdString(), shown, write, s_.dialogs);
    // `written` holds a name only when the export succeeded. Only then does the box show that name
    // and the list reload so the new file appears.
    if (written) {
        valittu2_->setText(ui::qs(*written));
        refreshList();
    }
}

void BodyPanel::paintCar() {
    if (paintOwnedCar(s_.state, preview_, s_.dialogs)) {
        emit carPainted();
    }
}

}  // namespace vimmari
