#include "app/platform_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace talvek {

namespace {

// The Portuguese catalogue predates Qt 6, which asks for the standard buttons' texts under
// QPlatformTheme; the catalogue holds them under QDialogButtonBox.
class PortugueseQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString t = QTranslator::translate(context, source, disambiguation, n);
        if (t.isEmpty() && context && std::strcmp(context, "QPlatformTheme") == 0)
            t = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
        return t;
    }
};

}  // namespace

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QTranslator* installPortugueseQtTexts(QCoreApplication& app, const QString& folder) {
    auto* translator = new PortugueseQtTexts(&app);
    if (!translator->load(QStringLiteral("qt_pt_PT"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace talvek
