/*
 * Keeps the application's palette in step with the desktop's colour scheme. One follower object
 * asks the settings portal over D-Bus at the start and again after each change it announces, and
 * `adopt` turns the answer into a palette. The calls are asynchronous, so start-up does not wait
 * for the portal.
 */
#include "ui/desktop.h"

#include "ui/theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPalette>
#include <QTimer>

#include <utility>

namespace ui {
namespace {

constexpr const char* portalService = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* appearanceGroup = "org.freedesktop.appearance";
constexpr const char* schemeKey = "color-scheme";

/// In the portal's numbers.
enum class Scheme { NoPreference, Dark, Light };

QPalette darkPalette() {
    const QColor window(0x2b, 0x2c, 0x30);
    QPalette palette(window.lighter(125), window);
    palette.setColor(QPalette::Base, window.darker(135));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0xee, 0xee, 0xf0));
        // Setting a role without a group sets it in all groups, so the disabled grey has to come
        // second.
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    }
    return palette;
}

Scheme schemeIn(QVariant setting) {
    while (setting.metaType() == QMetaType::fromType<QDBusVariant>()) // portals wrap it once or twice
        setting = setting.value<QDBusVariant>().variant();
    // A missing or non-numeric value becomes 0, no preference. A number outside the enumeration
    // matches neither Dark nor Light and so acts the same.
    return static_cast<Scheme>(setting.toInt());
}

class SchemeFollower final : public QObject {
public:
    SchemeFollower() : QObject(qApp) {
        // Until the portal answers, and for good if it cannot, GTK_THEME alone decides.
        adopt(Scheme::NoPreference);
        // The bus reaches only declared slots, so it starts a timer, which also joins a burst of changes into one.
        changed_.setSingleShot(true);
        changed_.callOnTimeout(this, &SchemeFollower::askPortal);
        // Subscribing before the first question leaves no gap in which a change could be missed.
        // The two strings filter on the signal's first arguments, so other settings do not start
        // the timer.
        QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface, "SettingChanged",
                                              {appearanceGroup, schemeKey}, {}, &changed_, SLOT(start()));
        askPortal();
    }

private:
    void askPortal() {
        auto question = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
        question << QString(appearanceGroup) << QString(schemeKey);
        auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question), this);
        connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
            if (!call->isError())
                adopt(schemeIn(call->reply().arguments().value(0)));
            // The watcher is still emitting its signal here, so it cannot be deleted on the spot.
            call->deleteLater();
        });
    }

    void adopt(Scheme scheme) {
        const bool themeIsDark = qEnvironmentVariable("GTK_THEME").contains(u"dark", Qt::CaseInsensitive);
        const bool wantsDark = scheme == Scheme::Dark || (scheme != Scheme::Light && themeIsDark);
        // A theme that is already dark is left alone. `darkened_` records that the dark palette
        // was set here, so only then is it taken back.
        if (wantsDark && !isDarkTheme()) {
            darkened_ = true;
            QApplication::setPalette(darkPalette());
        } else if (!wantsDark && std::exchange(darkened_, false)) {
            // A default-constructed palette removes the override and brings the system's own back.
            QApplication::setPalette(QPalette());
        }
    }

    QTimer changed_;
    bool darkened_ = false;
};

} // namespace

bool runsOnWayland() {
    return QGuiApplication::platformName().startsWith(u"wayland");
}

void followColourScheme() {
    // The application object owns the follower, so it must exist before this call.
    new SchemeFollower;
}

} // namespace ui
