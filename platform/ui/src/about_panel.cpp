/*
 * Stacks the icon, name and version in a centred column and fits the window to it. The layout is
 * filled before the window is sized, because the least size comes from its hint.
 */
#include "ui/about_panel.h"

#include "ui/label.h"
#include "ui/stack_layout.h"

#include <QApplication>

namespace ui {

Owned<Window> makeAboutPanel(const QString& name, const QString& version) {
    constexpr QSize iconSize(64, 64);
    constexpr QSize leastSize(360, 180);

    auto panel = makeOwned<Window>();
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(iconSize, panel->devicePixelRatio()));
    auto* nameLabel = new Label({.weight = QFont::DemiBold});
    nameLabel->setText(name);
    auto* versionLabel = new Label({}, Colour::SecondaryLabel);
    versionLabel->setText("Version " + version);

    auto* column = new QWidget;
    auto* layout = new StackLayout(*column);
    layout->setRules({.distribution = Distribution::Center, .centered = true, .inset = 20});
    layout->setViews({icon, nameLabel, versionLabel});

    panel->setTitle("About " + name);
    panel->setContent({column});
    // Width and height are compared separately: a hint of 400 by 150 gives 400 by 180, so a long
    // name widens the panel.
    panel->setMinimumContentSize(layout->sizeHint().expandedTo(leastSize));
    panel->setContentSize(panel->minimumContentSize());
    panel->center();
    return panel;
}

} // namespace ui
