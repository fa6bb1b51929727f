/*
 * Maps text attributes onto a QAction and reports its triggering through onPress. The key and its
 * modifiers arrive as separate attributes, so both are stored and the shortcut is rebuilt after
 * either changes, in whichever order they come.
 */
#include "shell/elements/macos_ns_menu_item.h"

#include "shell/attributes.h"
#include "ui/plain_text.h"

namespace shell {
namespace {

// Qt's ControlModifier is the Command key on macOS. Unknown names are ignored, and an unreadable
// list means no modifiers.
Qt::KeyboardModifiers readModifiers(std::string_view value) {
    const QStringList names = readTexts(value).value_or(QStringList());
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, names.contains(u"command"));
    modifiers.setFlag(Qt::ShiftModifier, names.contains(u"shift"));
    modifiers.setFlag(Qt::AltModifier, names.contains(u"option"));
    return modifiers;
}

Qt::Key keyOf(char32_t character) {
    switch (character) {
    case U'\b':
        return Qt::Key_Backspace;
    case U'\t':
        return Qt::Key_Tab;
    case U'\r':
        return Qt::Key_Return;
    case U'\x1b':
        return Qt::Key_Escape;
    case U'\x7f':
        return Qt::Key_Delete;
    default:
        // Qt's codes for letter keys are those of the capitals, so 'k' has to become 'K' to match
        // Qt::Key_K.
        return static_cast<Qt::Key>(QChar::toUpper(character));
    }
}

/// A key equivalent is the one character that the key types, so a capital letter implies Shift.
QKeySequence shortcutOf(const QString& keyEquivalent, Qt::KeyboardModifiers modifiers) {
    // Counted in UTF-32, where a character outside the basic plane is still one. An empty text or
    // a longer one gives no shortcut.
    const std::u32string characters = keyEquivalent.toStdU32String();
    if (characters.size() != 1)
        return {};
    // "K" with Command gives Shift+Command+K, while "k" gives Command+K.
    if (QChar::isUpper(characters[0]))
        modifiers |= Qt::ShiftModifier;
    return QKeyCombination(modifiers, keyOf(characters[0]));
}

} // namespace

MacosNsMenuItem::MacosNsMenuItem() {
    connect(&item_, &QAction::triggered, this, &MacosNsMenuItem::pressed);
}

void MacosNsMenuItem::setAttribute(std::string_view name, std::string_view value) {
    if (name == "identifier") {
        item_.setObjectName(readText(value));
    } else if (name == "title") {
        item_.setText(ui::plainTitle(readText(value)));
    } else if (name == "enabled") {
        item_.setEnabled(readEnabled(value));
    } else if (name == "state") {
        // An item can be checked only while its state is "on", so pressed can read the wanted mark
        // back from isCheckable.
        item_.setCheckable(value == "on");
        item_.setChecked(value == "on");
    } else if (name == "keyEquivalent") {
        keyEquivalent_ = readText(value);
        updateShortcut();
    } else if (name == "modifiers") {
        modifiers_ = readModifiers(value);
        updateShortcut();
    }
}

void MacosNsMenuItem::pressed() {
    item_.setChecked(item_.isCheckable()); // Qt has just toggled the mark, which is the script's to change
    onPress();
}

void MacosNsMenuItem::updateShortcut() {
    item_.setShortcut(shortcutOf(keyEquivalent_, modifiers_));
}

} // namespace shell
