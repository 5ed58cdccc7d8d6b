// The version shown on the about page: major "." minor of the application's version.
#pragma once

#include <QString>

QString DateiVersionText();
