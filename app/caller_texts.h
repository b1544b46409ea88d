#pragma once

#include <QTranslator>

namespace zantie {

// The program's own small catalogue: Japanese for the few texts of Qt that Qt's Japanese catalogue
// leaves in English and that a host can meet. Installed beside Qt's, it answers only for those
// and lets every other text through to Qt's.
class CallerTexts : public QTranslator {
    Q_OBJECT

  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source_text, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace zantie
