// Ends the event loop right after the watched window has been painted for the first time, so a
// run measures the start of a program up to its first shown window.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class TErsteMalung : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Beobachtet, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::Paint && !FGemalt) {
            FGemalt = true;
            // Queued: the paint in progress, children included, finishes first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(Beobachtet, Ereignis);
    }

private:
    bool FGemalt = false;
};
