#include "app/qt_texts.h"

#include <QTranslator>

namespace zantie {

bool use_qt_japanese_texts(QCoreApplication& application, const QString& folder) {
    // Named in full rather than looked up by QLocale::system(), which finds nothing under C.UTF-8.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zantie
