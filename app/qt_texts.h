#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace zantie {

// Gives Qt's own texts (accessible role and action names, key names, standard menus and buttons)
// in Japanese, whatever the system's locale: the caller's interface is Japanese on every machine.
// Loads Qt's catalogue qtbase_ja.qm from FOLDER, by default Qt's translations folder (on Windows,
// translations\ beside the executable), and the program's own small catalogue beside it for the
// texts Qt's leaves in English. Returns false, leaving Qt's texts in English, when the folder
// holds no readable catalogue.
bool use_qt_japanese_texts(
    QCoreApplication& application,
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace zantie
