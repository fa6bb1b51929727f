/*
 * Shows a rounded track with a row of checkable buttons on it, one for each title. The buttons are
 * not exclusive by themselves: `select` sets the checked state of them all, and it runs after each
 * click and each change of titles. A click goes through `select` first and then to `onChoose`,
 * while a call of `select` from code does not reach `onChoose`.
 */
#include "ui/segments.h"

#include "ui/plain_text.h"
#include "ui/plate.h"
#include "ui/shortened_title.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

#include <utility>

namespace ui {
namespace {

constexpr int trackInset = 2;
// Less than the track's radius by the inset, so that the two curves run parallel.
constexpr double segmentRadius = controlRadius - trackInset;
constexpr QMargins titlePadding(10, 3, 10, 3);

class Segment final : public QAbstractButton {
public:
    Segment() {
        setCheckable(true);
        // Segments are reached with the Tab key, and a click does not move the focus to them.
        setFocusPolicy(Qt::TabFocus);
    }

    QSize sizeHint() const override { return fontMetrics().size(Qt::TextShowMnemonic, text()).grownBy(titlePadding); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QBrush fill;
        // The brush stays empty for a segment that is neither checked nor pressed, so the track
        // shows through. When it is both, checked decides the colour.
        if (isChecked() || isDown())
            fill = colour(isChecked() ? Colour::Accent : Colour::Separator);
        const QPen ring = focusRing(isChecked() ? Ground::Accent : Ground::Plain);
        paintPlate(painter, rect(), segmentRadius, fill, showsFocus(*this) ? ring : Qt::NoPen);

        painter.setPen(colour(isChecked() ? Colour::SelectedText : Colour::Label));
        // The title's own width is compared with the whole width of the segment, so the padding
        // gives way before any text is lost. A title 60 wide has a hint of 80: at a width of 70
        // the shortfall is -10 and the text stays whole, at 50 it is 10 and the text is shortened.
        const int shortfall = sizeHint().shrunkBy(titlePadding).width() - width();
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, shortenedTitle(*this, shortfall));
    }
};

} // namespace

Segments::Segments() {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(trackInset, trackInset, trackInset, trackInset);
    row->setSpacing(0);
}

// Surplus segments are removed from the end, which keeps the index that each remaining one
// captured in `addSegment` valid.
void Segments::setTitles(const QStringList& titles) {
    // Segments are kept where they can be, so a change of titles does not take the focus away.
    for (; std::ssize(segments_) > titles.size(); segments_.pop_back())
        delete segments_.back();
    while (std::ssize(segments_) < titles.size())
        addSegment();
    for (std::size_t index = 0; const QString& title : titles)
        segments_[index++]->setText(plainTitle(title));
    // A kept segment may still be checked from the former titles.
    select(-1);
}

void Segments::select(std::int64_t index) {
    // `std::cmp_equal` compares signed with unsigned by value, so -1 equals no index.
    for (std::size_t each = 0; each < segments_.size(); ++each)
        segments_[each]->setChecked(std::cmp_equal(each, index));
}

void Segments::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPlate(painter, rect(), controlRadius, colour(Colour::Separator));
}

void Segments::addSegment() {
    auto* segment = new Segment;
    // The size before the `push_back` below is the index that this segment is about to get.
    connect(segment, &QAbstractButton::clicked, this, [this, index = segments_.size()] {
        // The click has already toggled the button, so one on the selected segment has just
        // unchecked it. `select` checks it again before the listener hears of the choice.
        select(static_cast<std::int64_t>(index));
        onChoose(index);
    });
    layout()->addWidget(segment);
    segments_.push_back(segment);
}

} // namespace ui
