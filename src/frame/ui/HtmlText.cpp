#include "frame/ui/HtmlText.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QTextDocument>

#include "frame/ui/uFormHelper.h"

namespace htmltext {
namespace {

void layout(QTextDocument& doc, const QString& html, const QFont& font) {
  doc.setDocumentMargin(0);
  doc.setDefaultFont(font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  doc.setDefaultTextOption(option);
  doc.setHtml(html);
}

QPointF origin(const QTextDocument& doc, const QRect& box, Qt::Alignment align) {
  const QSizeF size = doc.size();
  qreal x = box.left();
  if (align & Qt::AlignHCenter) x += (box.width() - size.width()) / 2;
  if (align & Qt::AlignRight) x = box.right() + 1 - size.width();
  qreal y = box.top();
  if (align & Qt::AlignVCenter) y += (box.height() - size.height()) / 2;
  if (align & Qt::AlignBottom) y = box.bottom() + 1 - size.height();
  return {x, y};
}

}  // namespace

void paint(QPainter* painter, const QRect& box, const QString& html, const QFont& font,
           const QColor& textColour, Qt::Alignment align) {
  QTextDocument doc;
  layout(doc, html, font);
  painter->save();
  painter->setClipRect(box, Qt::IntersectClip);
  painter->translate(origin(doc, box, align));
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, textColour);
  doc.documentLayout()->draw(painter, context);
  painter->restore();
}

QString anchorAt(const QRect& box, const QString& html, const QFont& font, const QPoint& pos,
                 Qt::Alignment align) {
  if (!box.contains(pos)) return {};
  QTextDocument doc;
  layout(doc, html, font);
  return doc.documentLayout()->anchorAt(QPointF(pos) - origin(doc, box, align));
}

QString toPlain(const QString& html) {
  QString out;
  out.reserve(html.size());
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html[i];
    if (c == u'<') {
      const qsizetype end = html.indexOf(u'>', i);
      if (end < 0) break;
      const QStringView tag = QStringView(html).mid(i + 1, end - i - 1).trimmed();
      if (tag.compare(u"br", Qt::CaseInsensitive) == 0 || tag.compare(u"br/", Qt::CaseInsensitive) == 0)
        out += u'\n';
      i = end;
    } else if (c == u'&') {
      static const struct {
        const char16_t* name;
        QChar ch;
      } entities[] = {{u"&amp;", u'&'},  {u"&lt;", u'<'},   {u"&gt;", u'>'},
                      {u"&quot;", u'"'}, {u"&#39;", u'\''}, {u"&nbsp;", QChar(0xA0)}};
      bool found = false;
      for (const auto& e : entities) {
        const QStringView name(e.name);
        if (QStringView(html).mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
          out += e.ch;
          i += name.size() - 1;
          found = true;
          break;
        }
      }
      if (!found) out += c;
    } else {
      out += c;
    }
  }
  return out;
}

QString colouredEntry(const QString& text, const QColor& colour) {
  return QStringLiteral("<font color=\"#") + farbeZuHex(colour) + QStringLiteral("\">") +
         text.toHtmlEscaped() + QStringLiteral("</font>");
}

}  // namespace htmltext
