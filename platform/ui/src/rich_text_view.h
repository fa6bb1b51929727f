#pragma once

#include "ui/rich_text.h"

#include <QTextEdit>

namespace ui {

/// Scrolling text to read and to copy from, in the theme's font and colour.
class RichTextView final : public QTextEdit {
public:
    RichTextView();

    /// Shows it from its beginning.
    void setRichText(RichText text);

protected:
    bool event(QEvent* event) override;

private:
    void typeset();

    RichText text_;
};

} // namespace ui
