#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <string>
#include <vector>

namespace ui {

class Pictures;

// The game's screens are laid out in twips, 15 to a logical pixel on an 800 × 600 surface.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr QSize kSurfaceTwips(12000, 9000);

// The default text size of the controls, in points (20 twips to the point).
inline constexpr double kDefaultPoints = 8.25;

// A container whose children are placed in twips and scaled uniformly with the container: a
// child's rectangle, its font and any picture it paints all follow the container's width. Panels
// nest; an inner panel is placed like any other control and lays out its own children.
class Panel : public QWidget {
    Q_OBJECT

public:
    explicit Panel(QSize twips, QWidget* parent = nullptr);

    // Places a child (made a child of this panel if it is not yet) at a rectangle in twips, with
    // its text in the given point size.
    template <class W>
    W* place(W* widget, QRect twips, double points = kDefaultPoints) {
        placeWidget(widget, twips, points);
        return widget;
    }
    void placeWidget(QWidget* widget, QRect twips, double points = kDefaultPoints);

    // Moves or resizes a placed child; the rectangle is in twips.
    void setPlace(QWidget* widget, QRect twips);
    QRect placeOf(const QWidget* widget) const;

    QSize twipsSize() const { return twips_; }
    // Logical pixels per twip at the panel's present size.
    double scale() const;

    // A picture drawn stretched over the whole panel, under the children.
    void setBackground(const QPixmap& picture);
    // The same from the game's pictures by its file name, held only while the panel is shown: a
    // hidden screen keeps no picture of its own, and the pictures' cache decides how long the file
    // stays read.
    void setBackground(Pictures& pictures, std::string file);
    bool hasBackground() const { return !background().isNull(); }
    QPixmap background() const;
    // Whether the panel holds a picture of its background now: a hidden panel whose picture can
    // be read again holds none.
    bool holdsBackground() const { return !background_.isNull() || !scaledBackground_.isNull(); }
    void setBackgroundColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A hidden panel keeps no copy scaled to the window, nor a picture it can read again: a
    // screen out of sight holds no picture at a size only the window needs.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect twips;
        double points;
    };

    // A control's place at the scale; its font too when `withFont` (a panel not yet shown leaves
    // the font to its first showing, when the window's size is known: fonts made at a size the
    // screen never shows cost the start its time).
    void layOut(Placed& placed, double scale, bool withFont = true);

    QSize twips_;
    std::vector<Placed> placed_;
    Pictures* pictures_ = nullptr;
    std::string backgroundFile_;
    QPixmap background_;
    QPixmap scaledBackground_;
    QColor backgroundColor_;
};

}  // namespace ui
