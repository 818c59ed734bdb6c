// Renders a window as the user sees it into the test's build folder, where a person can look
// at it, and checks that it is not blank.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace talvek::testing {

/// Distinct colours in a sample of the picture: a blank window has one or two.
inline size_t colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return seen.size();
}

/// Shows the window, saves it as window_pictures/<name>.png and returns the picture.
inline QImage renderWindow(QWidget* w, const char* name) {
    w->show();
    QCoreApplication::processEvents();
    const QImage image = w->grab().toImage();
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("window_pictures");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"))) << name;
    EXPECT_GT(colours(image), 20u) << name << ": looks blank";
    return image;
}

}  // namespace talvek::testing
