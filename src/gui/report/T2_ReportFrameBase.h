#ifndef T2_ReportFrameBaseH
#define T2_ReportFrameBaseH

#include <QRectF>
#include <QStringList>

#include <Loom_TextFrame.h>

#include "T2_TextProperties.h"

class QDate;
class QPainter;
class QPaintDevice;
class QTextDocument;
class Report;

class QPointF;

namespace Loom {
class Table;
}

/*! One section of the report: laid out for a paint device and a width,
	then drawn as a whole into its place on a page.
*/
class ReportFrameBase {
public:
	ReportFrameBase(Report& report, const QString& fontFamily, int pointSize, QTextDocument* document);
	virtual ~ReportFrameBase() = default;

	ReportFrameBase(const ReportFrameBase&) = delete;
	ReportFrameBase& operator=(const ReportFrameBase&) = delete;

	/*! Lays the section out for the device at the width (device pixels) and sets m_rect. */
	virtual void update(QPaintDevice* device, double width) = 0;
	/*! Draws the section with its top-left corner at the rectangle's. */
	virtual void print(QPainter* painter, const QRectF& rect) = 0;
	/*! The lowest position at or above y, from the section's top, at which the section may
		go on on the next page; 0 for a section that is printed whole. */
	virtual double cutAbove(double y) const;

	/*! Measures the text styles for the device. */
	void update(QPaintDevice* device);

	Report&			m_report;
	/*! Null: temporary text frames measuring with it use a document of their own. */
	QTextDocument*	m_measureDocument;
	/*! Extent of the last layout; body sections start at (0, 0). */
	QRectF			m_rect;
	TextProperties	m_textProperties;

protected:
	/*! Empties the table to the size, framed with the report's line widths. */
	void resetFramedTable(Loom::Table& table, unsigned int columns, unsigned int rows) const;
};

/*! A section that opens with a caption in the heading style, then its tables. */
class CaptionedFrameBase : public ReportFrameBase {
public:
	Loom::TextFrame	m_caption;
	QRectF			m_captionRect;
	/*! Space between the caption and what follows; set with the caption. */
	double			m_spaceAfterCaption = 0;

protected:
	CaptionedFrameBase(Report& report, const QString& fontFamily, QTextDocument* document);

	/*! Sets and lays out the caption, then the space below it. */
	void updateCaption(const QString& title, QPaintDevice* device, double width);
	/*! Draws the caption at the point and moves the point below it and its space. */
	void printCaption(QPainter* painter, QPointF& p);
};

/*! Empties the table to the size: the frame widths, no margin, white cells. */
void resetTable(Loom::Table& table, unsigned int columns, unsigned int rows, double outerFrameWidth,
				double innerFrameWidth);
/*! Sets a section's caption on white and returns its extent. */
QRectF captionRect(Loom::TextFrame& caption, const QString& title, QPaintDevice* device, double width);
/*! Extent of a frame on white laid out in the width beside an indent. */
QRectF indentedFrameRect(Loom::TextFrame& frame, double indent, QPaintDevice* device, double width);

/*! What a cell shows for a figure that was not computed: a dash. */
QString notComputedText();
/*! Rich-text lines (the window's messages, possibly with links) as plain text for print, escaped. */
QStringList plainLines(const QStringList& html);
/*! The number in fixed notation with the decimals, in the default locale. */
QString localeNumber(double value, int decimals);
/*! The number with three significant digits in the default locale; from 10^5 on and below
	10^-2 as a power of ten in rich text ("6,48 &middot; 10<sup>9</sup>"), never as "6.48e+09". */
QString localeSignificant(double value);
/*! A number as the window shows it, with a power of ten written as the report writes one
	("1.0e+05" becomes "1.0 &middot; 10<sup>5</sup>"). */
QString reportNumber(const QString& shown);
/*! A value the user enters, as the field shows it (six significant digits, whole numbers whole). */
QString enteredNumber(double value);
/*! The date in the short form of the default locale, always with a four-digit year. */
QString localeDate(const QDate& date);

#endif // T2_ReportFrameBaseH
