#include "datastore/uTranslate.h"

// Until the catalogues are read, the interface stays German.
QString _(const QString& text) { return text; }

void TranslateProperties(QObject*) {}
