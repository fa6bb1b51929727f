/*
 * Checks what an engine view asks of its engine as it is sized, hidden, painted, removed and given
 * input. A recording engine stands in for the real one and notes calls as text, while pairs of
 * fingers are also kept as positions. The application runs at a scale of 1.5, so sizes and pans in
 * the calls are 1.5 times those in the view's points. Tests call `showAttached` first, unless they
 * look at the time before it, as it consumes the attach call and fixes the size that `span` relies
 * on.
 */
#include "RecordingEngine.h"
#include "RendererFixture.h"

#include <QLineF>
#include <QNativeGestureEvent>
#include <QTest>
#include <QWheelEvent>

namespace shell {
namespace {

using Calls = RecordingEngine::Calls;

/// Comes before the application object, which reads the scale when it is made.
struct FractionalScale {
    FractionalScale() { qputenv("QT_SCALE_FACTOR", "1.5"); }
    // Otherwise later tests in the same process would be scaled too.
    ~FractionalScale() { qunsetenv("QT_SCALE_FACTOR"); }
};

// The order of the bases matters: the first is constructed before the fixture, which holds the
// application, and destroyed after it.
class EngineViewTest : FractionalScale, public RendererFixture {
protected:
    // The engine outlives the test, so what an earlier one left has to go. The members are
    // initialised before this body runs, so anything recorded while the view was made goes as
    // well.
    EngineViewTest() { engine = {}; }

    QWidget& showAttached() {
        QWidget& window = show(id, {400, 200});
        EXPECT_EQ(engine.takeCalls(), Calls{"attach 600 300"});
        return window;
    }

    // The angle comes first here but after the pixels in Qt's constructor. It is in eighths of a
    // degree, so 120 is one notch of a common wheel.
    void turnWheel(QPoint angle, QPoint pixels = {}, Qt::ScrollPhase phase = Qt::NoScrollPhase,
                   const QPointingDevice* device = nullptr) {
        QWheelEvent event({}, {}, pixels, angle, {}, {}, phase, false, Qt::MouseEventNotSynthesized,
                          device ? device : &mouse);
        QCoreApplication::sendEvent(&view(id), &event);
    }

    void gesture(Qt::NativeGestureType type, double value = 0, int fingers = 2) {
        QNativeGestureEvent event(type, touchpad.get(), fingers, {}, {}, {}, value, {});
        QCoreApplication::sendEvent(&view(id), &event);
    }

    /// From the first finger to the second, in the view's points.
    static QLineF span(const std::pair<QPointF, QPointF>& fingers) {
        // The engine's fractions count upwards from the bottom and the view's points downwards
        // from the top. The factors are the size that `showAttached` gives the view.
        const auto points = [](QPointF fraction) { return QPointF(fraction.x() * 400, (1 - fraction.y()) * 200); };
        return {points(fingers.first), points(fingers.second)};
    }

    RecordingEngine& engine = recordingEngine();
    const ElementId id = create("macos_ns_engine_view");
    const QPointingDevice mouse;
    const std::unique_ptr<QPointingDevice> touchpad{QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad)};
};

TEST_F(EngineViewTest, AttachesAtItsFirstSizeAndResizesInWholeDevicePixels) {
    EXPECT_EQ(engine.takeCalls(), Calls{});
    showAttached();

    // A width of 0 is not passed on, and the return to 400 by 200 is no change for the engine. 301
    // points are 451.5 pixels, rounded down to 451.
    for (const QSize size : {QSize(0, 200), QSize(400, 200), QSize(301, 100)})
        view(id).resize(size);
    remove(id);
    EXPECT_EQ(engine.takeCalls(), (Calls{"resize 451 150", "detach"}));
}

TEST_F(EngineViewTest, AFailedAttachIsTriedAgainAtAnotherSizeAndNeverDetached) {
    engine.refusesToAttach = true;
    QWidget& window = showAttached();
    // Hiding and showing at the same size must not try again. Only the new size does, 200 * 1.5 =
    // 300. As nothing was ever attached, the removal sends no "detach".
    window.hide();
    window.show();
    view(id).resize(200, 200);
    remove(id);
    EXPECT_EQ(engine.takeCalls(), Calls{"attach 300 300"});
}

TEST_F(EngineViewTest, PaintsTheNewestFramePixelForPixelAndAsksForNoneWhileUnseen) {
    QWidget& window = showAttached();
    const auto drawable = engine.layer->next_drawable();
    ASSERT_NE(drawable, nullptr);
    drawable->size = {600, 300};
    drawable->pixels.resize(600 * 300);
    // Every pixel gets its own colour, so a shifted or scaled frame cannot pass. The largest
    // offset, 179999 * 91, stays below 2^24 and leaves the top byte alone.
    for (std::size_t index = 0; index < drawable->pixels.size(); ++index)
        drawable->pixels[index] = 0xff000000 + index * 91;
    engine.layer->present(drawable);

    // The image refers to the drawable's pixels without copying them, so the drawable has to
    // outlive it.
    const QImage frame(reinterpret_cast<const uchar*>(drawable->pixels.data()), 600, 300, QImage::Format_RGB32);
    EXPECT_TRUE(view(id).grab().toImage().convertToFormat(QImage::Format_RGB32) == frame);

    window.hide();
    EXPECT_EQ(engine.layer->next_drawable(), nullptr);
    window.show();
    // Drawables may return only after the window is visible again and events have run, so this
    // waits.
    EXPECT_TRUE(runUntil([this] { return engine.layer->next_drawable() != nullptr; }));
}

TEST_F(EngineViewTest, DragWheelAndRSteer) {
    QWidget& window = showAttached();
    QTest::mouseMove(&view(id), {50, 50});
    QTest::mousePress(&view(id), Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(&view(id), {110, 96});
    QTest::mouseRelease(&view(id), Qt::LeftButton, {}, {110, 96});
    turnWheel({0, 120});
    turnWheel({0, -240});
    QTest::keyClick(window.windowHandle(), 'r');
    QTest::keyClick(window.windowHandle(), 'R', Qt::ShiftModifier);
    QTest::keyClick(window.windowHandle(), 't');
    // The drag of (10, -4) points is (15, -6) pixels. One notch zooms by e^0.1 = 1.1052 and two
    // notches back by e^-0.2 = 0.8187. Shift makes no difference to R, and T does nothing.
    EXPECT_EQ(engine.takeCalls(), (Calls{"pan 15 -6", "zoom 1.1052", "zoom 0.8187", "reset", "reset"}));
}

TEST_F(EngineViewTest, PinchAndTurnMoveAPairOfFingersJustSo) {
    showAttached();
    gesture(Qt::BeginNativeGesture);
    gesture(Qt::ZoomNativeGesture, 0.25);
    gesture(Qt::RotateNativeGesture, 30);
    gesture(Qt::EndNativeGesture);
    gesture(Qt::PanNativeGesture, 0, 3);
    // The beginning puts the pair down, zoom and turn each move it, and the end lifts it. The pan
    // with three fingers adds nothing.
    ASSERT_EQ(engine.takeCalls(), (Calls{"fingers", "fingers", "fingers", "lifted"}));

    const QLineF before = span(engine.fingers.front());
    const QLineF after = span(engine.fingers.back());
    EXPECT_NEAR(after.length() / before.length(), 1.25, 1e-5);
    // `angleTo` measures counter-clockwise, so a clockwise turn is positive from the new line to
    // the old.
    EXPECT_NEAR(after.angleTo(before), 30, 1e-3); // clockwise
    EXPECT_EQ(after.center().toPoint(), before.center().toPoint());
}

TEST_F(EngineViewTest, ATwoFingerSlideMovesThePairAndNeverZooms) {
    showAttached();
    // Both deltas are given, and the pixels must win: the angle alone would be a notch of zoom.
    // The first "fingers" call puts the pair down and the second moves it.
    turnWheel({0, 120}, {12, -20}, Qt::ScrollUpdate);
    turnWheel({}, {}, Qt::ScrollEnd);
    ASSERT_EQ(engine.takeCalls(), (Calls{"fingers", "fingers", "lifted"}));
    EXPECT_EQ((span(engine.fingers[1]).p1() - span(engine.fingers[0]).p1()).toPoint(), QPoint(12, -20));

    // Without phases, a pause ends the slide.
    turnWheel({0, 120}, {}, Qt::NoScrollPhase, touchpad.get());
    // Looks at the calls without taking them, because the condition runs repeatedly and the lift
    // comes later than the rest.
    EXPECT_TRUE(runUntil([this] { return engine.calls == Calls{"fingers", "fingers", "lifted"}; }));
}

TEST_F(EngineViewTest, ExactlyTwoTouchPointsGiveTheirPositions) {
    showAttached();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each statement is one touch event, sent when the temporary sequence is destroyed at its end.
    QTest::touchEvent(&view(id), screen.get()).press(0, {100, 50}).press(1, {300, 150});
    QTest::touchEvent(&view(id), screen.get()).stationary(0).stationary(1).press(2, {10, 10});
    // The third finger ends the pair, so the engine gets a lift and no further positions.
    ASSERT_EQ(engine.takeCalls(), (Calls{"fingers", "lifted"}));
    EXPECT_EQ(span(engine.fingers[0]).toLine(), QLine(100, 50, 300, 150));
}

} // namespace
} // namespace shell
