/*
 * Reads and writes attributes and elements of the project file with Qt's XML stream classes. Every
 * reading helper does nothing once the reader is in error, so the first refused value or bad
 * element stops the rest of a load quietly. The caller then needs to check the reader only once,
 * at the end. Text written by the user passes through xmlText() before it reaches the writer.
 */
#include "T2_XMLHelpers.h"

#include <cmath>

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEB_StreamNumber.h>

namespace {

// The whole text but surrounding blanks must be the number: "1,5" is no number, although it
// starts with one. Only finite numbers are values.
bool toDouble(const QString& text, double& value) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* end = bytes.constData() + bytes.size();
    return !bytes.isEmpty() && ZEB::parse_number(bytes.constData(), end, value) == end && std::isfinite(value);
}

bool toInt(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

template <typename T>
void readAttribute(QXmlStreamReader& reader, const QString& name, T& value, bool (*convert)(const QString&, T&)) {
    if (reader.hasError())
        return;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute(name))
        return;
    T converted = 0;
    if (!convert(attributes.value(name).toString(), converted)) {
        value = 0;
        // The error also makes the helpers that come after this one do nothing.
        reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value for attribute '%1'.").arg(name));
        return;
    }
    value = converted;
}

} // namespace


void readUnknownElement(QXmlStreamReader& reader) {
    if (reader.hasError())
        return;
    // counts the nesting instead of recursing, so a deeply nested file cannot exhaust the stack
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // For example, on `<a><b/></a>` with the reader on a: the start of b raises depth to 1,
        // the end of b lowers it to 0, and the end of a breaks the loop with the reader on a's end
        // tag.
        if (reader.isEndElement()) {
            if (depth == 0)
                break;
            --depth;
        }
        else if (reader.isStartElement()) {
            ++depth;
        }
    }
}


void readUntilEndElement(QXmlStreamReader& reader) {
    readUnknownElement(reader);
}


QString readTextElement(QXmlStreamReader& reader) {
    if (reader.hasError())
        return QString();
    // A child element raises the reader's error instead of being skipped.
    return reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}


void readDoubleAttribute(QXmlStreamReader& reader, const QString& name, double& value) {
    readAttribute(reader, name, value, toDouble);
}


void readIntAttribute(QXmlStreamReader& reader, const QString& name, int& value) {
    readAttribute(reader, name, value, toInt);
}


void writeDoubleAttribute(QXmlStreamWriter& writer, const QString& name, double value) {
    writer.writeAttribute(name, QString::number(value, 'g', 6));
}


QString xmlText(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // For a whole pair, both halves are appended and i moves past the low half. A lone high or
        // low half is neither the start of a pair nor a character outside the surrogate range, so
        // it is dropped: "x", a lone high half, "y" gives "xy".
        const bool pairStart = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairStart)
            result += text[i++];
        if (pairStart || !text[i].isSurrogate())
            result += text[i];
    }
    return result;
}
