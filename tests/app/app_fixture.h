// A gtest fixture over the walk of the first steps, whose start window is loaded on demand.
#pragma once

#include "tests/support/course.h"

#include <gtest/gtest.h>

namespace talvek::testing {

class AppTest : public ::testing::Test {
protected:
    Course s;

    Entrada* start() { return s.startWindow(); }
    /// The options dialog confirmed with the texts it proposes.
    Form1* confirmOptions() { return s.confirmProposedOptions(); }
    Form2* standData(const QString& age, const QString& height) { return s.standData(age, height); }
    Form3* neverThinned(const QString& trees) { return s.neverThinned(trees); }
    Form4* thinnedEntry(const QString& height = QStringLiteral("14")) { return s.thinnedEntry(height); }
    void expectLastBox(ShownBox::Kind kind, const QString& title, const QString& text) {
        s.expectLastBox(kind, title, text);
    }
    /// Lets closed windows go (they are deleted from the event loop).
    static void settle() { Course::flushClosed(); }
};

/// A caption without its access-key marker.
inline std::string plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')).toStdString(); }

}  // namespace talvek::testing
