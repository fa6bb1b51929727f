#pragma once

#include "ui/desktop.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

/// A frameless dialog that blocks one window and hangs from the top of its content, below the bars. It ends with `end`,
/// or when that window is hidden. Neither Escape nor the window manager ends it, so a button that cancels needs Escape
/// as its shortcut. Unless it is `Owned`, it is deleted with its window.
class Sheet : public QDialog {
public:
    using Completion = std::function<void(DialogCode response)>;

    /// Wayland lets no program place a window, so there the sheet lies inside the one that it blocks.
    enum class Form { OwnWindow, Inset };

    explicit Sheet(Form form = runsOnWayland() ? Form::Inset : Form::OwnWindow);
    ~Sheet() override;

    /// In place of its layout's size. An inset sheet is made smaller where its window is, one of its own where the
    /// screen is.
    void setWantedSize(QSize size);

    /// Shows the sheet on a window, which may be a sheet itself, and returns at once.
    void begin(QWidget& window, Completion completion = {});

    /// Hides the sheet and calls the completion, which must not delete it. Does nothing unless the sheet has begun.
    void end(DialogCode response = Rejected);

    /// The window that the sheet is on; null before `begin` and after `end`.
    QWidget* sheetParent() const { return parent_; }

    void accept() override { end(Accepted); }
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followParent();
    void blockWindow();
    void unblockWindow();

    const Form form_;
    std::optional<QSize> wantedSize_;
    QPointer<QWidget> parent_;
    QPointer<QWidget> scrim_; ///< a child of the parent's window, which it dims
    Completion completion_;

    // What an inset sheet gives back to its window when it ends.
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> formerFocus_;
};

/// The sheet that is on the window, the newest of several; null when there is none.
Sheet* attachedSheet(const QWidget& window);

} // namespace ui
