// Shows the busy cursor for the whole application while it lives, and the normal one again
// however the scope is left.
#pragma once

#include <QGuiApplication>

namespace RSFenster {

class TWarteCursor {
public:
    TWarteCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWarteCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWarteCursor(const TWarteCursor&) = delete;
    TWarteCursor& operator=(const TWarteCursor&) = delete;
};

} // namespace RSFenster
