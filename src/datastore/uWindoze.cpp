#include "datastore/uWindoze.h"

#include <QUrl>

#include "datastore/uTranslate.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

QString mailtoLink(const QString& address, const QString& subject, const QString& body) {
  QString link = QStringLiteral("mailto:") + address.trimmed();
  if (subject.isEmpty() && body.isEmpty()) return link;
  return link + QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
         QStringLiteral("&Body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

bool sendEMail(const QString& address, const QString& subject, const QString& body) {
  if (address.trimmed().isEmpty()) {
    msg::information(_("Keine e-Mail Adresse angegeben"));
    return false;
  }
  openDocument(mailtoLink(address, subject, body));
  return true;
}
