#include "app/shell.h"

#include <QApplication>

#include <stdexcept>

#include "app/heap.h"
#include "career/new_career.h"
#include "career/new_game_screen.h"
#include "tuning/magazine_screen.h"

namespace vimmari {

namespace {

// The background a screen takes when it is built, if it has none of its own.
const char* backgroundOf(std::string_view objectName) {
    for (const auto& bg : kScreenBackgrounds) {
        if (bg.screen == objectName) {
            return bg.file.data();
        }
    }
    return nullptr;
}

// Hides a screen. Keys must not go on reaching a box of a hidden screen (a team name typed into a
// closed status panel), so a focus inside it is let go.
void hideScreen(ui::Screen* screen) {
    const bool wasShown = !screen->isHidden();
    screen->hide();
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && screen->isAncestorOf(focus)) {
        focus->clearFocus();
    }
    if (wasShown) {
        screen->closed();
    }
}

}  // namespace

Shell::Shell(const ui::Seams& seams, ui::Panel* surface)
    : QObject(surface), services_(seams, *this), surface_(surface) {}

const ScreenRow& Shell::row(ScreenId id) const {
    for (const ScreenRow& r : screenTable()) {
        if (r.id == id) {
            return r;
        }
    }
    throw std::logic_error("screen without a row in the screen table");
}

ui::Screen* Shell::screen(ScreenId id) {
    ui::Screen*& built = built_[index(id)];
    if (built == nullptr) {
        const ScreenRow& r = row(id);
        built = r.build(services_);
        built->setObjectName(QString::fromUtf8(r.objectName));
        surface_->place(built, r.twips);
        built->hide();
        if (!built->hasBackground()) {
            if (const char* file = backgroundOf(r.objectName)) {
                built->setBackground(services_.pictures, file);
            }
        }
    }
    return built;
}

void Shell::start() {
    show(ScreenId::newGame);
}

bool Shell::show(ScreenId id) {
    ui::Screen* s = screen(id);
    if (row(id).kind == ScreenKind::window) {
        if (!s->open()) {
            return false;
        }
        s->show();
        s->raise();
        return true;
    }
    if (row(id).kind == ScreenKind::panel) {
        // A panel opens over the screen in front and the other panels close, but only once its
        // own conditions let it open: a refusal leaves every panel as it was.
        if (!s->open()) {
            return false;
        }
        closePanels(id, row(id).opensOver);
        s->show();
        s->raise();
        return true;
    }
    if (!s->open()) {
        return false;
    }
    closePanels(id);
    if (front_ != id && isBuilt(front_)) {
        hideScreen(built_[index(front_)]);
        releaseFreeMemory();
    }
    front_ = id;
    s->show();
    s->raise();
    emit titleChanged(s->windowTitle());
    return true;
}

void Shell::close(ScreenId id) {
    if (isBuilt(id)) {
        hideScreen(built_[index(id)]);
    }
}

void Shell::closePanels(ScreenId except, std::optional<ScreenId> alsoKept) {
    for (const ScreenRow& r : screenTable()) {
        if (r.kind == ScreenKind::panel && r.id != except && r.id != alsoKept && isBuilt(r.id)) {
            hideScreen(built_[index(r.id)]);
        }
    }
}

void Shell::news(const std::string& article) {
    auto* lehti = screen<MagazineScreen>(ScreenId::magazine);
    lehti->showNews(article);
    lehti->show();
    lehti->raise();
}

void Shell::changed() {
    for (ui::Screen* s : built_) {
        if (s != nullptr && s->isVisible()) {
            s->refresh();
        }
    }
}

void Shell::quit() {
    emit quitConfirmed();
}

void Shell::startIntro() {
    emit introAsked();
}

void Shell::endWithoutCredits() {
    emit endConfirmed();
}

void Shell::onModuleStopped() {
    screen<NewGameScreen>(ScreenId::newGame)->onModuleStopped();
}

}  // namespace vimmari
