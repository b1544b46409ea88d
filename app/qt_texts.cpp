#include "app/qt_texts.h"

#include <QTranslator>

#include "app/caller_texts.h"

namespace zantie {

bool use_qt_japanese_texts(QCoreApplication& application, const QString& folder) {
    // Named in full rather than looked up by QLocale::system(), which finds nothing under C.UTF-8.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        return false;
    }
    // Installed last, so asked first: it answers only for what Qt's catalogue lacks.
    return QCoreApplication::installTranslator(translator) &&
           QCoreApplication::installTranslator(new CallerTexts(&application));
}

}  // namespace zantie
