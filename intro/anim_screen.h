#pragma once

#include <QLabel>
#include <QTimer>

#include <string>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "base/random.h"
#include "base/sound.h"
#include "intro/slideshow.h"
#endif
#include "ui/panel.h"
#include "ui/picture_widgets.h"
#include "ui/pictures.h"

namespace vimmari {

class CaptionLayer;

// The intro's one screen: the large picture, the corner picture that pops up, and the caption
// fading in and out over black. Any key of the program ends the show: the final picture and its
// caption for a second, then `startGame`.
class AnimScreen : public ui::Panel {
    Q_OBJECT

public:
    // `speed` divides every clock of the show (1 is the show's own pace).
    AnimScreen(ui::Pictures& pictures, Sound& sound, Random& random, double speed,
               QWidget* parent = nullptr);
    ~AnimScreen() override;

    // The screen is loaded: the slide clock runs, and the tune starts once the first frame is
    // up (loading the sound system takes longer than the whole start of the program).
    void start();
    // The tune came to its end.
    void musicEnded();

    const intro::Slideshow& show() const { return show_; }

signals:
    // A slide tick has put up its slide (its caption now fading in).
    void slideShown(int tick, const QString& picture, const QString& caption);
    // The second after the key is over: the game is to be started and the intro ended.
    void startGame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The pictures, the caption and the timers follow the show.
    void follow();
    void followClock(const intro::Clock& clock, QTimer& timer, int& seen);
    void showPicture(ui::PictureBox* box, const std::string& relative, std::string& shown);
    void startMusic();

    ui::Pictures& pictures_;
    Sound& sound_;
    Random& random_;
    double speed_;
    intro::Slideshow show_;

    ui::PictureBox* kuva_;
    ui::PictureBox* kuva2_;
    QLabel* text1_;
    CaptionLayer* caption_;
    std::string kuvaShown_;
    std::string kuva2Shown_;
    int slidesShown_ = 0;

    QTimer timer1_;
    QTimer timer3_;
    QTimer fadeTimer_;
    QTimer startTimer_;
    int timer1Starts_ = 0;
    int timer3Starts_ = 0;
    int fadeStarts_ = 0;
    int startStarts_ = 0;
    bool gameAsked_ = false;
    bool musicWaiting_ = false;
};

}  // namespace vimmari
