#ifndef T2_XMLHelpersH
#define T2_XMLHelpersH

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

/*! Skips the element the reader stands on, with all its children; returns on its end tag.
    Does nothing when the reader is in error. */
void readUnknownElement(QXmlStreamReader& reader);

/*! Same as readUnknownElement(); used to leave an element whose attributes have been read. */
void readUntilEndElement(QXmlStreamReader& reader);

/*! Text of the current element; a child element is an error. Empty when the reader is in error. */
QString readTextElement(QXmlStreamReader& reader);

/*! Reads attribute `name` (decimal point notation) into value. An absent attribute or a reader
    in error leaves value unchanged; a text that is no number stores 0 and raises the reader's
    error "Invalid value for attribute '%1'.". */
void readDoubleAttribute(QXmlStreamReader& reader, const QString& name, double& value);

/*! As readDoubleAttribute() for a base-10 integer. */
void readIntAttribute(QXmlStreamReader& reader, const QString& name, int& value);

/*! Writes a number attribute in the project file's form: locale-independent, 6 significant
    digits, trailing zeros dropped, exponent form below 1e-4 and from 1e6. */
void writeDoubleAttribute(QXmlStreamWriter& writer, const QString& name, double value);

/*! text without the halves of surrogate pairs that stand alone (a text cut between the two):
    XML cannot hold them, and the writer, which leaves out other such characters, would break
    off the file at the first of these. Every text of the user goes through it to the writer. */
QString xmlText(const QString& text);

#endif // T2_XMLHelpersH
