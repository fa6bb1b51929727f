#include "ui/double_slider.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

constexpr int preferredWidth = 280;
constexpr int freePositions = 10'000;
constexpr int arrowKeySteps = 100; ///< from end to end
constexpr int pageKeySteps = 10;
constexpr int mostTicksDrawn = 100;
constexpr int tickLength = 3;
constexpr int tickRoom = tickLength + 1;  ///< on both sides, since styles centre the track
constexpr std::size_t mostUnechoed = 256; ///< moves kept for their echoes; a listener that never answers forgets more

/// Wide enough for the distance between any two doubles, and to land on whole numbers exactly.
using Wide = long double;

} // namespace

DoubleSlider::DoubleSlider() : QSlider(Qt::Horizontal) {
    setFocusPolicy(Qt::StrongFocus);
    setTickCount(0);
    connect(this, &QSlider::valueChanged, this, &DoubleSlider::moved);
    connect(this, &QSlider::sliderReleased, this, &DoubleSlider::released);
}

void DoubleSlider::setLeast(double least) {
    least_ = least;
    showNumber();
}

void DoubleSlider::setMost(double most) {
    most_ = most;
    showNumber();
}

void DoubleSlider::setTickCount(int count) {
    const QSignalBlocker quiet(this);
    hasTicks_ = count > 0;
    setMaximum(hasTicks_ ? count - 1 : freePositions);
    setSingleStep(std::max(1, maximum() / arrowKeySteps));
    setPageStep(std::max(1, maximum() / pageKeySteps));
    updateGeometry();
    update();
    showNumber();
}

void DoubleSlider::setNumber(double number) {
    if (takeEcho(number)) {
        afterDrag_.reset();
        return;
    }
    if (isSliderDown()) {
        afterDrag_ = number;
        return;
    }
    unechoed_.clear();
    number_ = number;
    showNumber();
}

double DoubleSlider::number() const {
    return hasTicks_ ? numberAt(value()) : std::clamp(number_, std::min(least_, most_), std::max(least_, most_));
}

QSize DoubleSlider::sizeHint() const {
    return {preferredWidth, QSlider::sizeHint().height() + (showsTicks() ? 2 * tickRoom : 0)};
}

void DoubleSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (!showsTicks())
        return;
    // A style's own ticks may vanish in a dark theme, or push the handle out of the widget.
    const int handleWidth = handleRect().width();
    QPainter painter(this);
    for (int tick = 0; tick <= maximum(); ++tick) {
        const int x = handleWidth / 2 + QStyle::sliderPositionFromValue(0, maximum(), tick, width() - handleWidth);
        painter.fillRect(x, height() - tickLength, 1, tickLength, colour(Colour::TertiaryLabel));
    }
}

void DoubleSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || handleRect().contains(event->pos()))
        return QSlider::mousePressEvent(event);

    // Styles differ in whether a click on the track pages or jumps, but all of them jump for some button.
    const auto jumping = Qt::MouseButtons(style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, this));
    const Qt::MouseButton button = jumping.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::MiddleButton;
    QMouseEvent jump(event->type(), event->position(), event->globalPosition(), button, button, event->modifiers());
    QSlider::mousePressEvent(&jump);
}

void DoubleSlider::keyPressEvent(QKeyEvent* event) {
    QSlider::keyPressEvent(event);
    if (event->isAccepted()) {
        heldKey_ = event->key();
        setSliderDown(true);
    }
}

void DoubleSlider::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == heldKey_ && !event->isAutoRepeat())
        letGoOfKey();
    QSlider::keyReleaseEvent(event);
}

void DoubleSlider::focusOutEvent(QFocusEvent* event) {
    letGoOfKey(); // its release will go elsewhere
    QSlider::focusOutEvent(event);
}

void DoubleSlider::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

bool DoubleSlider::showsTicks() const {
    return hasTicks_ && maximum() < mostTicksDrawn;
}

QRect DoubleSlider::handleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

double DoubleSlider::numberAt(int position) const {
    if (position == 0)
        return least_;
    if (position == maximum())
        return most_;
    return static_cast<double>(least_ + (Wide(most_) - least_) * position / maximum());
}

void DoubleSlider::showNumber() {
    const Wide share = most_ == least_ ? 0 : (Wide(number_) - least_) / (Wide(most_) - least_);
    const QSignalBlocker quiet(this);
    setValue(static_cast<int>(std::lround(std::clamp<Wide>(share, 0, 1) * maximum())));
}

bool DoubleSlider::takeEcho(double number) {
    // Once the user has let go, a number out of turn is a decision, even if the handle has passed it.
    const auto sent = std::ranges::find(unechoed_, number);
    if (sent == unechoed_.end() || (sent != unechoed_.begin() && !isSliderDown()))
        return false;
    unechoed_.erase(unechoed_.begin(), sent + 1);
    return true;
}

void DoubleSlider::letGoOfKey() {
    if (std::exchange(heldKey_, std::nullopt))
        setSliderDown(false);
}

void DoubleSlider::moved(int position) {
    number_ = numberAt(position);
    afterDrag_.reset();
    unechoed_.push_back(number_);
    if (unechoed_.size() > mostUnechoed)
        unechoed_.erase(unechoed_.begin());
    onMove(number_);
}

void DoubleSlider::released() {
    if (const auto waiting = std::exchange(afterDrag_, std::nullopt))
        setNumber(*waiting);
}

} // namespace ui
