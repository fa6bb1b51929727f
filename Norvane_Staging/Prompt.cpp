#include "shell/Prompt.h"

#include "shell/lifecycle.h"
#include "ui/label.h"
#include "ui/sheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell::Prompt {
namespace {

constexpr QSize fieldSize(280, 24);
constexpr int marginPoints = 20;
constexpr int spacingPoints = 12;
constexpr ui::TextStyle titleStyle{.weight = QFont::Bold};
constexpr ui::TextStyle messageStyle{.size = 11}; ///< smaller than the title, under it

/// Unlike the script's sheets, an alert is cancelled by Escape, and it ends when its window is destroyed.
class AlertSheet final : public ui::Sheet {
public:
    ~AlertSheet() override { end(); }

    void reject() override { end(); }
};

QWidget* frontWindow() {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (const Qt::WindowType type : {Qt::Window, Qt::Dialog})
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() == type)
                return window;
    return nullptr;
}

QWidget* parentWindow() {
    QWidget* window = frontWindow();
    while (ui::Sheet* sheet = window ? ui::attachedSheet(*window) : nullptr)
        window = sheet;
    return window;
}

void addParagraph(QBoxLayout& column, const std::string& text, const ui::TextStyle& style) {
    if (text.empty())
        return;
    auto* label = new ui::Label(style);
    label->setText(QString::fromStdString(text));
    label->setWordWrap(true);
    label->setFixedWidth(fieldSize.width());
    column.addWidget(label);
}

/// With a field the alert asks and can be cancelled; without one it only informs.
void layOutAlert(QDialog& alert, const std::string& title, const std::string& message, QLineEdit* field = nullptr) {
    auto* column = new QVBoxLayout(&alert);
    column->setContentsMargins(marginPoints, marginPoints, marginPoints, marginPoints);
    column->setSpacing(spacingPoints);
    column->setSizeConstraint(QLayout::SetFixedSize);
    alert.setWindowTitle(QString::fromStdString(title));
    addParagraph(*column, title, titleStyle);
    addParagraph(*column, message, messageStyle);

    auto* buttons = new QDialogButtonBox;
    QPushButton* first = buttons->addButton(field ? "Continue" : "OK", QDialogButtonBox::AcceptRole);
    if (field) {
        buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
        column->addWidget(field);
        field->setFocus();
    }
    column->addWidget(buttons);
    first->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &alert, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &alert, &QDialog::reject);
}

void beginAlert(QWidget& parent, const std::string& title, const std::string& message, QLineEdit* field,
                ui::Sheet::Completion ended) {
    auto* alert = new AlertSheet;
    layOutAlert(*alert, title, message, field);
    alert->begin(parent, [alert, ended = std::move(ended)](QDialog::DialogCode response) {
        alert->deleteLater();
        ended(response);
    });
}

} // namespace

void ask(const std::string& title, const std::string& message, const std::string& placeholder, Echo echo,
         std::function<void(std::optional<std::string>)> answered) {
    QWidget* parent = parentWindow();
    if (!parent)
        return answered(std::nullopt);

    auto* field = new QLineEdit;
    field->setFixedSize(fieldSize.expandedTo({0, field->minimumSizeHint().height()})); // taller for a large font
    field->setEchoMode(echo == Echo::Masked ? QLineEdit::Password : QLineEdit::Normal);
    field->setPlaceholderText(QString::fromStdString(placeholder));
    beginAlert(*parent, title, message, field, [field, answered = std::move(answered)](QDialog::DialogCode response) {
        answered(response == QDialog::Accepted ? std::optional(field->text().toStdString()) : std::nullopt);
    });
}

void notice(const std::string& title, const std::string& message, std::function<void()> dismissed) {
    if (isHeadless()) // nobody could see it, or dismiss it
        return dismissed();
    if (QWidget* parent = parentWindow())
        return beginAlert(*parent, title, message, nullptr, [dismissed](QDialog::DialogCode) { dismissed(); });

    auto* alert = new QDialog;
    layOutAlert(*alert, title, message);
    alert->setModal(true);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(alert, &QDialog::finished, std::move(dismissed));
    alert->show();
}

} // namespace shell::Prompt
