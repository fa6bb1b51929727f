/*
 * Escapes titles and tool tips so that Qt shows their special characters literally, tabs becoming
 * spaces.
 */
#include "ui/plain_text.h"

#include <QTextDocument>

namespace ui {

QString plainTitle(QString text) {
    return text.replace(u'&', QStringLiteral("&&")).replace(u'\t', u' ');
}

QString plainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

} // namespace ui
