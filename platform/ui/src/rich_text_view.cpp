/*
 * Typesets paragraphs of rich text into a read-only document. The text is kept beside the
 * document, so that a change of the application's font can build the whole document anew from it.
 */
#include "ui/rich_text_view.h"

#include "ui/theme.h"

#include <QEvent>
#include <QTextCursor>

namespace ui {
namespace {

constexpr double textInset = 10;

QTextCharFormat characterFormat(const RichText::Style& style) {
    QTextCharFormat format;
    format.setFont(font({.size = style.size, .weight = style.bold ? QFont::Bold : QFont::Normal}));
    // Set after `setFont`, which overwrites italics and underlining with those of the font.
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underlined);
    return format;
}

QTextBlockFormat blockFormat(const RichText::Spacing& spacing) {
    QTextBlockFormat format;
    format.setTopMargin(spacing.before);
    format.setBottomMargin(spacing.after);
    return format;
}

} // namespace

RichTextView::RichTextView() {
    spreadFontChanges();
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    document()->setDocumentMargin(textInset);
}

void RichTextView::setRichText(RichText text) {
    text_ = std::move(text);
    typeset();
}

bool RichTextView::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationFontChange)
        typeset();
    return QTextEdit::event(event);
}

void RichTextView::typeset() {
    clear();
    QTextCursor cursor(document());
    // Groups the edits, so that the document is laid out once at the end.
    cursor.beginEditBlock();
    for (const RichText::Paragraph& paragraph : text_.paragraphs) {
        // A cleared document still has one empty block, which the first paragraph takes; a break
        // before it would leave a blank line on top.
        if (&paragraph != text_.paragraphs.data())
            cursor.insertBlock();
        cursor.setBlockFormat(blockFormat(paragraph.spacing));
        for (const RichText::Run& run : paragraph.runs)
            cursor.insertText(run.text, characterFormat(run.style));
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

} // namespace ui
