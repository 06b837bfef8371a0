#pragma once

#include <QString>

// Starts a new e-mail to address in the user's mail program. With an empty address it tells the
// user so and returns false without opening anything.
bool sendEMail(const QString& address, const QString& subject = {}, const QString& body = {});

// The "mailto:" link sendEMail opens; subject and body are percent-encoded so that "&", "#" or
// line breaks in them reach the mail program whole.
QString mailtoLink(const QString& address, const QString& subject, const QString& body);
