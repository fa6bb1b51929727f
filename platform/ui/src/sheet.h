#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

namespace ui {

/// A frameless dialog that blocks one window and stays on it. It ends with `end`, or when that window is hidden.
/// Neither Escape nor the window manager ends it, so a button that cancels needs Escape as its shortcut. Unless it is
/// `Owned`, it is deleted with its window.
class Sheet : public QDialog {
public:
    using Completion = std::function<void(DialogCode response)>;

    Sheet();
    ~Sheet() override;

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

    QPointer<QWidget> parent_;
    QPointer<QWidget> scrim_; ///< a child of the parent, which it dims
    Completion completion_;
};

/// The sheet that is on the window, the newest of several; null when there is none.
Sheet* attachedSheet(const QWidget& window);

} // namespace ui
