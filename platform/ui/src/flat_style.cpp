/*
 * Gives Qt's Fusion style flat plates in the theme's colours. A proxy style answers Qt's questions
 * about sizes and places, and hands the elements it redraws to small paint functions, most of them
 * through a wrapper that smooths edges and fades disabled controls. Whatever it does not handle
 * goes on to Fusion. One function works out the parts of a scroll bar, so the painted thumb is
 * also the one that the pointer grabs. Colours are looked up at each painting, so nothing here has
 * to be refreshed when the theme changes.
 */
#include "ui/flat_style.h"

#include "ui/plate.h"
#include "ui/theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace ui {
namespace {

constexpr double boxRadius = 4;
constexpr int boxSide = 16;
constexpr int knobDiameter = 16;
constexpr double trackThickness = 4;
constexpr int scrollBarThickness = 10;
constexpr double thumbInset = 2;
constexpr int leastTargetHeight = 26; ///< of buttons and menu items
constexpr double disabledOpacity = 0.5;

// With several flags joined, all of them must be set.
bool has(const QStyleOption& option, QStyle::State state) {
    return (option.state & state) == state;
}

// The second flag is set once the focus has been moved by keyboard, so a mere click brings out no
// ring.
bool showsFocus(const QStyleOption& option) {
    return has(option, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

/// The default button, unless its title has a colour of its own that the accent would drown.
bool isProminent(const QStyleOption& option) {
    // The cast gives null for an option of another type, so only buttons can be prominent.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && button->features.testFlag(QStyleOptionButton::DefaultButton) &&
           has(option, QStyle::State_Enabled) && option.palette.buttonText() != colour(Colour::Red);
}

// Goes from `base` to `other` in a straight line: a share of 0 gives the first, 1 the second.
// Alpha is left out, so the result is opaque.
QColor mixed(const QColor& base, const QColor& other, float share) {
    const auto channel = [share](float from, float to) { return from + (to - from) * share; };
    return QColor::fromRgbF(channel(base.redF(), other.redF()), channel(base.greenF(), other.greenF()),
                            channel(base.blueF(), other.blueF()));
}

/// A control's own colour: a little lighter than the window in any theme.
QColor raised(const QColor& button) {
    // A channel of 0.2 in a dark theme becomes 0.2 + 0.8 * 0.08 = 0.264; one of 0.9 in a light
    // theme becomes 0.98.
    return mixed(button, Qt::white, isDarkTheme() ? 0.08F : 0.8F);
}

QColor underPointer(const QColor& fill, const QStyleOption& option) {
    if (!has(option, QStyle::State_Enabled))
        return fill;
    // A pressed control is usually under the pointer too, so the press is tested first. Mixing in
    // the text's colour makes the change visible on light and dark fills alike.
    const float share = has(option, QStyle::State_Sunken) ? 0.14F : has(option, QStyle::State_MouseOver) ? 0.05F : 0;
    return mixed(fill, colour(Colour::Label), share);
}

void paintButton(QPainter& painter, const QStyleOption& option) {
    const bool accented = isProminent(option);
    const QColor fill = accented ? colour(Colour::Accent) : raised(option.palette.button().color());
    const QPen ring = focusRing(accented ? Ground::Accent : Ground::Plain);
    paintPlate(painter, option.rect, controlRadius, underPointer(fill, option),
               showsFocus(option) ? ring : QPen(colour(Colour::Separator)));
}

void paintFocusRect(QPainter& painter, const QStyleOption& option) {
    // Qt asks for a check box's focus frame only while the box has the focus, so just the keyboard
    // flag is left to test.
    if (has(option, QStyle::State_KeyboardFocusChange))
        paintPlate(painter, option.rect, boxRadius, Qt::NoBrush, focusRing(Ground::Plain));
}

/// Fusion's own lines are darker than the window, and so vanish in a dark theme.
QColor hairline(const QStyleOption& option) {
    return mixed(option.palette.window().color(), colour(Colour::Label), 0.15F);
}

void paintMenu(QPainter& painter, const QStyleOption& option) {
    // The line's colour fills everything and the background then covers all but the outermost
    // unit, which stays as the border.
    painter.fillRect(option.rect, hairline(option));
    painter.fillRect(option.rect.adjusted(1, 1, -1, -1), option.palette.base());
}

void paintFrame(QPainter& painter, const QStyleOption& option) {
    paintPlate(painter, option.rect, 1, Qt::NoBrush, colour(Colour::Separator));
}

void paintCheckBox(QPainter& painter, const QStyleOption& option) {
    if (!has(option, QStyle::State_On)) {
        const QColor fill = underPointer(raised(option.palette.button().color()), option);
        return paintPlate(painter, option.rect, boxRadius, fill, colour(Colour::DisabledText));
    }
    paintPlate(painter, option.rect, boxRadius, underPointer(colour(Colour::Accent), option));
    // Offsets from the centre, with y growing downward. In a box of 16 at the origin the tick runs
    // from (4.2, 8.3) through (6.8, 11) to (11.8, 5).
    constexpr QPointF tick[] = {{-3.8, 0.3}, {-1.2, 3}, {3.8, -3}};
    // Taken as a QRectF, since the centre of a QRect is rounded to whole numbers: 7 instead of 8
    // for a side of 16. The shift is undone by the restore in `smoothly`.
    painter.translate(QRectF(option.rect).center());
    painter.setPen(QPen(colour(Colour::SelectedText), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick, std::size(tick));
}

void paintSlider(QPainter& painter, const QStyleOptionSlider& option, QRectF handle) {
    handle.moveTop(option.rect.y() + (option.rect.height() - handle.height()) / 2); // it comes a point too high
    QRectF track(option.rect.x(), handle.center().y() - trackThickness / 2, option.rect.width(), trackThickness);
    paintPlate(painter, track, trackThickness / 2, colour(Colour::Separator));
    // The track has been painted at full length; now the same rectangle is cut off at the knob's
    // centre and painted again as the filled part. An upside-down slider has its minimum on the
    // right, so it fills from there.
    option.upsideDown ? track.setLeft(handle.center().x()) : track.setRight(handle.center().x());
    paintPlate(painter, track, trackThickness / 2, colour(Colour::Accent));

    const QPen edge = showsFocus(option) ? QPen(colour(Colour::Accent), 3) : QPen(colour(Colour::DisabledText));
    // A factor of 100 leaves white as it is; 112 divides its brightness by 1.12, to about 228 of
    // 255.
    const QColor fill = QColor(Qt::white).darker(has(option, QStyle::State_Sunken) ? 112 : 100);
    paintPlate(painter, handle, knobDiameter / 2.0, fill, edge);
}

void paintThumb(QPainter& painter, const QStyleOptionSlider& option, const QRectF& thumb) {
    // The inset leaves 10 - 2 * 2 = 6 across, and the radius of 5 - 2 = 3 is half of that, so the
    // ends are round.
    const bool lively = has(option, QStyle::State_MouseOver) || has(option, QStyle::State_Sunken);
    paintPlate(painter, thumb.adjusted(thumbInset, thumbInset, -thumbInset, -thumbInset),
               scrollBarThickness / 2.0 - thumbInset, colour(lively ? Colour::SecondaryLabel : Colour::DisabledText));
}

template <typename Paint, typename Option, typename... Arguments>
void smoothly(Paint paint, QPainter& painter, const Option& option, const Arguments&... arguments) {
    // Between save and restore a paint function may change pen, opacity and origin without
    // cleaning up.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied and not set, so that a painter which is already faded stays so: 0.8 becomes 0.4.
    if (!has(option, QStyle::State_Enabled))
        painter.setOpacity(painter.opacity() * disabledOpacity);
    paint(painter, option, arguments...);
    painter.restore();
}

/// A scroll bar without arrows: the thumb travels its whole length.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
    constexpr qint64 shortestThumb = 28;
    const bool upright = bar.orientation == Qt::Vertical;
    const int length = upright ? bar.rect.height() : bar.rect.width();
    // Counted in 64 bits, since both the range and the length times the page can exceed an int.
    // The lower bound of 1 keeps the division below from dividing by zero.
    const qint64 whole = std::max<qint64>(1, qint64{bar.maximum} - bar.minimum + bar.pageStep);
    // With a range of 0 to 900, a page of 100 and a length of 200, the share is 200 * 100 / 1000 =
    // 20, which is raised to 28. The length is applied last, so in a bar shorter than 28 the thumb
    // fills it and the travel left over is 0, never negative.
    const int thumb =
        std::min(length, static_cast<int>(std::max(shortestThumb, qint64{length} * bar.pageStep / whole)));
    // In the same example position 450 gives 450 * 172 / 900 = 86, so the thumb covers 86 to 114.
    // The slider position is used because it follows a drag even where the value waits for the
    // release.
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb, bar.upsideDown);

    const auto stretch = [&](int from, int to) {
        return upright ? QRect(0, from, bar.rect.width(), to - from) : QRect(from, 0, to - from, bar.rect.height());
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return stretch(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return stretch(0, start);
    case QStyle::SC_ScrollBarSlider:
        return stretch(start, start + thumb);
    case QStyle::SC_ScrollBarAddPage:
        return stretch(start + thumb, length);
    // The arrows get an empty rectangle, so there is nothing of them to hit.
    default:
        return {};
    }
}

class FlatStyle final : public QProxyStyle {
public:
    // The base style is created by its name and belongs to the proxy.
    FlatStyle() : QProxyStyle("fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return boxSide;
        // Equal length and thickness make the handle a square, which a radius of half its side
        // turns into a round knob.
        case PM_SliderLength:
        case PM_SliderThickness:
            return knobDiameter;
        case PM_ScrollBarExtent:
            return scrollBarThickness;
        case PM_MenuVMargin:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Separators are menu items too, and would otherwise grow to the height of a command.
        const bool isCommand = type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator;
        const bool isTarget = isCommand || type == CT_MenuBarItem || type == CT_PushButton || type == CT_ComboBox;
        // Only the height can grow: 40 by 20 becomes 40 by 26, while 40 by 30 stays.
        return isTarget ? size.expandedTo({0, leastTargetHeight}) : size;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        // The parts are worked out from left to right and then mirrored for right-to-left layouts.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
            return visualRect(bar->direction, bar->rect, scrollBarPart(*bar, part));
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Fusion asks for these through the proxy, so the panels inside its larger controls arrive
        // here as well. A focus frame for anything but a check box matches no branch and is not
        // drawn.
        if (element == PE_PanelButtonCommand)
            smoothly(paintButton, *painter, *option);
        else if (element == PE_IndicatorCheckBox)
            smoothly(paintCheckBox, *painter, *option);
        else if (element == PE_Frame)
            smoothly(paintFrame, *painter, *option);
        else if (element == PE_PanelMenu)
            paintMenu(*painter, *option);
        else if (element == PE_FrameFocusRect && widget && widget->inherits("QCheckBox"))
            smoothly(paintFocusRect, *painter, *option);
        else if (element != PE_FrameFocusRect) // the other controls show the focus on their edges
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarEmptyArea || element == CE_MenuBarItem) {
            QProxyStyle::drawControl(element, option, painter, widget);
            // The corners of a QRect are inclusive, so this is a strip one unit high. It comes
            // after the base class, which would paint over it; items and empty area both draw it,
            // so the line runs on unbroken.
            return painter->fillRect(QRect(option->rect.bottomLeft(), option->rect.bottomRight()), hairline(*option));
        }
        if (element != CE_PushButtonLabel || !isProminent(*option))
            return QProxyStyle::drawControl(element, option, painter, widget);
        // The cast holds because `isProminent` is true only for a button option. A copy is
        // changed, as the caller's option is const.
        auto label = static_cast<const QStyleOptionButton&>(*option);
        label.palette.setColor(QPalette::ButtonText, colour(Colour::SelectedText));
        // Fixed as a pixmap in the selected mode, so that the icon takes the colour for accented
        // ground whichever mode the base class asks for.
        label.icon = label.icon.pixmap(label.iconSize, painter->device()->devicePixelRatio(), QIcon::Selected);
        QProxyStyle::drawControl(element, &label, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // Scroll bars use the same option type as sliders, so the control is tested as well.
        // Vertical sliders are left to Fusion, and a scroll bar gets no groove, only its thumb.
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider && control == CC_Slider && slider->orientation == Qt::Horizontal)
            smoothly(paintSlider, *painter, *slider, subControlRect(control, option, SC_SliderHandle, widget));
        else if (slider && control == CC_ScrollBar)
            smoothly(paintThumb, *painter, *slider, subControlRect(control, option, SC_ScrollBarSlider, widget));
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

} // namespace

void adoptFlatStyle() {
    // A style that the desktop has brought is left alone. QApplication takes ownership of the new
    // one.
    if (QApplication::style()->name() == u"fusion")
        QApplication::setStyle(new FlatStyle);
}

} // namespace ui
