/*
 * Drives widgets from the intro Slideshow model: four QTimers call the show's clocks, and after
 * each clock tick or key, follow() copies the show's pictures, caption and clock states onto the
 * widgets and timers. The caption is painted by CaptionLayer, a transparent widget raised over the
 * whole surface, which reads the show each time it paints. The tune starts on the first paint or
 * 250 ms after start(), whichever comes first, and not at all once a key has been pressed. An
 * application-wide event filter passes every key except lone modifier keys to the show.
 */
#include "intro/anim_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vimmari {

namespace {

// The large picture fills the screen between the corner pictures' places; the corner picture is
// a square that sits on one of its corners.
constexpr QRect kKuvaPlace(1200, 850, 9600, 7300);
constexpr QSize kKuva2Size(2040, 2050);
// The caption's type: a serif, 24 points bold.
constexpr int kCaptionTwips = 24 * 20;

// A lone modifier press, such as Shift on its own, does not end the show.
bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

// The caption as the fade leaves it: the text in its present colour at its place, over
// everything else of the screen.
class CaptionLayer : public QWidget {
public:
    // Mouse events pass through to the widgets below, and no background is filled, so only the
    // text is drawn over them.
    CaptionLayer(const ui::Panel& screen, const intro::Slideshow& show, QWidget* parent)
        : QWidget(parent), screen_(screen), show_(show) {
        setObjectName("Kuvateksti");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // The font size is kCaptionTwips scaled to screen pixels, at least 1. The caption place is
    // converted from surface pixels to twips with kTwipsPerPixel and then to screen pixels with
    // the panel's scale.
    void paintEvent(QPaintEvent*) override {
        const std::string& text = show_.caption();
        if (text.empty()) {
            return;
        }
        const double scale = screen_.scale();
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setStyleHint(QFont::Serif);
        font.setBold(true);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(kCaptionTwips * scale))));
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        const intro::Rgb c = show_.captionColour();
        p.setPen(QColor(c.r, c.g, c.b));
        // The place is in pixels of the 800 × 600 drawing surface.
        const intro::Place at = show_.captionPlace();
        const double px = scale * ui::kTwipsPerPixel;
        p.drawText(QRectF(at.x * px, at.y * px, width(), height()), Qt::AlignLeft | Qt::AlignTop,
                   ui::qs(text));
    }

private:
    const ui::Panel& screen_;
    const intro::Slideshow& show_;
};

// A speed of zero or less becomes 1, because clock intervals are divided by it.
AnimScreen::AnimScreen(ui::Pictures& pictures, Sound& sound, Random& random, double speed,
                       QWidget* parent)
    : ui::Panel(ui::kSurfaceTwips, parent),
      pictures_(pictures),
      sound_(sound),
      random_(random),
      speed_(speed > 0 ? speed : 1.0),
      timer1_(this),
      timer3_(this),
      fadeTimer_(this),
      startTimer_(this) {
    setObjectName("Anim");
    setBackgroundColor(Qt::black);
    kuva_ = place(new ui::PictureBox, kKuvaPlace);
    kuva_->setObjectName("Kuva");
    kuva2_ = place(new ui::PictureBox, QRect(QPoint(0, 0), kKuva2Size));
    kuva2_->setObjectName("Kuva2");
    kuva2_->hide();
    text1_ = place(new QLabel, QRect(0, 0, 100, 100));
    text1_->setObjectName("Text1");
    text1_->hide();
    // Covers the whole surface and is raised, so the caption is drawn above both pictures.
    caption_ = place(new CaptionLayer(*this, show_, this), QRect(QPoint(0, 0), ui::kSurfaceTwips));
    caption_->raise();

    timer1_.setObjectName("Timer1");
    timer3_.setObjectName("Timer3");
    for (QTimer* t : {&timer1_, &timer3_, &fadeTimer_, &startTimer_}) {
        t->setTimerType(Qt::PreciseTimer);
    }
    // The start delay fires once; followClock starts it again only when the show counts a new
    // start.
    startTimer_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        show_.slideClock();
        follow();
    });
    connect(&fadeTimer_, &QTimer::timeout, this, [this] {
        show_.fadeClock(random_);
        follow();
    });
    connect(&timer3_, &QTimer::timeout, this, [this] {
        show_.cornerClock(random_);
        follow();
    });
    connect(&startTimer_, &QTimer::timeout, this, [this] {
        show_.startDelayOver();
        follow();
    });
    // Any key anywhere in the program ends the show, whatever has the focus.
    qApp->installEventFilter(this);
}

// The filter is installed on the application, which outlives this screen, so it has to be removed
// here.
AnimScreen::~AnimScreen() {
    qApp->removeEventFilter(this);
}

// The 250 ms shot covers a screen that is never painted. paintEvent queues the same call, and
// musicWaiting_ lets only the first of the two start the tune.
void AnimScreen::start() {
    musicWaiting_ = true;
    follow();
    // A screen that is not painted soon (out of sight) still gets its tune.
    QTimer::singleShot(250, this, &AnimScreen::startMusic);
}

void AnimScreen::startMusic() {
    if (musicWaiting_ && !show_.keyPressed()) {
        musicWaiting_ = false;
        show_.startMusic(sound_);
    }
}

// Queued rather than called directly, so the tune is loaded after this frame has been drawn.
void AnimScreen::paintEvent(QPaintEvent* event) {
    ui::Panel::paintEvent(event);
    if (musicWaiting_) {
        QMetaObject::invokeMethod(this, &AnimScreen::startMusic, Qt::QueuedConnection);
    }
}

void AnimScreen::musicEnded() {
    show_.musicEnded(sound_);
}

// Returning true consumes the key, so no widget receives it. Modifier-only presses and all other
// events go on as usual.
bool AnimScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isModifierOnly(key->key())) {
            show_.key(sound_);
            follow();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Does nothing when the same path is already shown, so repeated follow() calls do not reload the
// picture. An empty path clears the box.
void AnimScreen::showPicture(ui::PictureBox* box, const std::string& relative, std::string& shown) {
    if (relative == shown) {
        return;
    }
    box->setPicture(relative.empty() ? QPixmap() : pictures_.get(relative));
    // A slide is shown once a pass: it is read again when it comes round, not kept.
    if (!shown.empty()) {
        pictures_.forget(shown);
    }
    shown = relative;
}

// clock.starts counts every start of the model's clock, and the QTimer is restarted only when that
// count changes, so a follow() without a new start leaves the running timer's remaining time
// alone. For example, an interval of 3000 at speed 2 starts the timer at 1500 ms.
void AnimScreen::followClock(const intro::Clock& clock, QTimer& timer, int& seen) {
    if (!clock.running) {
        timer.stop();
        return;
    }
    if (clock.starts != seen) {
        seen = clock.starts;
        timer.start(static_cast<int>(std::lround(clock.interval / speed_)));
    }
}

// The pictures and caption are updated first, then any new slide is announced and the next picture
// fetched ahead, then the timers follow, and last the startGame signal is sent, at most once
// because of gameAsked_.
void AnimScreen::follow() {
    showPicture(kuva_, show_.picture(), kuvaShown_);
    if (show_.cornerShown()) {
        showPicture(kuva2_, show_.cornerPicture(), kuva2Shown_);
        const intro::Place at = show_.cornerPlace();
        setPlace(kuva2_, QRect(QPoint(at.x, at.y), kKuva2Size));
        kuva2_->show();
    } else {
        kuva2_->hide();
    }
    text1_->setText(ui::qs(show_.caption()));
    caption_->update();

    // slidesUp grows by one with each applied slide tick, so this block runs once for each new
    // slide.
    if (show_.slidesUp() != slidesShown_) {
        slidesShown_ = show_.slidesUp();
        const std::string_view next = show_.nextPicture();
        if (!next.empty()) {
            pictures_.prefetch(next);
        }
        emit slideShown(show_.ticks(), ui::qs(show_.picture()), ui::qs(show_.caption()));
    }
    followClock(show_.slideTimer(), timer1_, timer1Starts_);
    followClock(show_.cornerTimer(), timer3_, timer3Starts_);
    followClock(show_.fadeTimer(), fadeTimer_, fadeStarts_);
    followClock(show_.startTimer(), startTimer_, startStarts_);

    if (show_.startGame() && !gameAsked_) {
        gameAsked_ = true;
        emit startGame();
    }
}

}  // namespace vimmari
