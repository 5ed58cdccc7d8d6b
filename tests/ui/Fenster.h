// Test helpers: the main window shown and active, and its controls looked up by name.
#pragma once

#include "ui/PktMain.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace RSFenster {

template <typename TWidget> TWidget* Steuerelement(const QWidget& Fenster, const char* Name) {
    auto* Widget = Fenster.findChild<TWidget*>(QLatin1String(Name));
    EXPECT_NE(Widget, nullptr) << Name;
    return Widget;
}

// Shortcuts only reach the active window.
template <typename TFenster = TTessaroMainForm> std::unique_ptr<TFenster> AktivesFenster() {
    auto Fenster = std::make_unique<TFenster>();
    Fenster->show();
    QApplication::setActiveWindow(Fenster.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
    return Fenster;
}

} // namespace RSFenster
