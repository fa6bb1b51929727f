#pragma once

#include "ui/hook.h"
#include "ui/main_menu.h"
#include "ui/view_layout.h"

namespace ui {

/// A top-level window: the main menu, a toolbar if it has one, and the content. Sizes are those of the content alone.
class Window final : public QWidget {
public:
    Window();

    void setTitle(const QString& title);

    /// Each takes at most one view.
    void setContent(const Views& views);
    void setToolbar(const Views& views);

    QWidget& contentView() const { return *content_; }

    QSize contentSize() const { return size() - QSize(0, barsHeight_); }
    void setContentSize(QSize size);

    QSize minimumContentSize() const { return minimumContentSize_; }
    void setMinimumContentSize(QSize size);

    /// The largest content with which the window, its frame and its bars lie within the free area of its screen.
    /// Until the window manager has framed the window, the frame counts as nothing.
    QSize roomForContent() const;

    /// Centres the window in the free area of its screen, or puts it in the top left corner when it is larger.
    void center();

    /// Undoes minimising.
    void restore();

    /// Restores and shows the window, and gives it the keyboard.
    void bringToFront();

    /// Called when the user closes the window, but not when it is hidden.
    Hook<> onClose;

    /// Called when the frame that the window manager has put around a centred window pushes it past the free area.
    Hook<> onOverflow;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    /// The window grows or shrinks with its bars, so that the content keeps its size.
    void fitBars();
    void noticeFrame();
    void arrange();

    MenuBar* menuBar_;
    QWidget* toolbar_;
    QWidget* content_;
    ViewLayout* toolbarLayout_;
    ViewLayout* contentLayout_;
    int barsHeight_ = 0;
    bool awaitsFrame_ = false; ///< centred without knowing the frame
    QSize minimumContentSize_{1, 1};
};

/// The windows that are on screen or minimised, by title.
std::vector<Window*> openWindows();

} // namespace ui
