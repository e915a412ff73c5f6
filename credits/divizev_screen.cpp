#include "credits/divizev_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vimmari {

namespace {

// The line's type: a serif, 24 points bold italic.
constexpr int kLineTwips = 24 * 20;
// The line's band, centred on the screen's middle.
constexpr int kLineBand = 1200;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DivizevScreen::DivizevScreen(const QPixmap& background, QRect area, double speed, bool fullScreen,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      background_(background),
      area_(area),
      speed_(speed > 0 ? speed : 1.0),
      fullScreen_(fullScreen),
      timer1_(this) {
    setObjectName("Divizev");
    setWindowTitle("Divizev");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(std::max(1, px(kLineTwips)));
    text2_ = new QLabel(this);
    text2_->setObjectName("text2");
    text_ = new QLabel(this);
    text_->setObjectName("Text");
    for (QLabel* label : {text2_, text_}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPalette shadow = text2_->palette();
    shadow.setColor(QPalette::WindowText, Qt::black);
    text2_->setPalette(shadow);
    QPalette line = text_->palette();
    line.setColor(QPalette::WindowText, line.color(QPalette::HighlightedText));
    text_->setPalette(line);
    // The shadow lies under the line, a little left of it and below.
    text2_->lower();

    timer1_.setObjectName("Timer1");
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, &DivizevScreen::tick);
    // A key or a click anywhere in the program ends the credits.
    qApp->installEventFilter(this);
}

DivizevScreen::~DivizevScreen() {
    qApp->removeEventFilter(this);
}

int DivizevScreen::px(int twips) const {
    return static_cast<int>(
        std::lround(static_cast<double>(twips) * area_.height() / credits::kScreenHeight));
}

void DivizevScreen::start() {
    timer1_.start(static_cast<int>(std::lround(credits_.interval() / speed_)));
    follow();
}

void DivizevScreen::tick() {
    const int before = credits_.interval();
    credits_.tick();
    if (credits_.interval() != before) {
        timer1_.start(static_cast<int>(std::lround(credits_.interval() / speed_)));
    }
    follow();
}

void DivizevScreen::follow() {
    if (credits_.ended()) {
        timer1_.stop();
        if (!endTold_) {
            endTold_ = true;
            emit ended();
        }
        return;
    }
    if (credits_.maximized()) {
        if (geometry() != area_ || !isVisible()) {
            setGeometry(area_);
            if (fullScreen_) {
                showFullScreen();
            } else {
                show();
            }
        }
    } else if (credits_.height() > 0) {
        // The window opens symmetrically from the middle of the screen.
        const int top = area_.top() + px(credits_.top());
        const int height = std::max(1, px(credits_.top() + credits_.height()) - px(credits_.top()));
        setGeometry(area_.left(), top, area_.width(), height);
        if (!isVisible()) {
            show();
            // The keys come to the credits, not to whatever had them before. (Without a window
            // system, as in the tests, there is nothing to ask.)
            if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
                activateWindow();
            }
        }
    }
    const QRect band(0, (area_.height() - px(kLineBand)) / 2 - (y() - area_.top()), width(),
                     px(kLineBand));
    text_->setGeometry(band);
    text2_->setGeometry(band.translated(-px(credits::kShadowOffset), px(credits::kShadowOffset)));
    text_->setText(qs(credits_.line()));
    text2_->setText(qs(credits_.shadow()));
}

void DivizevScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (background_.isNull()) {
        return;
    }
    if (scaled_.size() != area_.size()) {
        scaled_ = background_.scaled(area_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The picture stays where the whole screen has it: the opening window uncovers it.
    p.drawPixmap(0, area_.top() - y(), scaled_);
}

bool DivizevScreen::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        credits_.stop();
        follow();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vimmari
