/*
 * Builds the shared layout and text helpers for the printed report's sections. Each section first
 * measures its text styles for the paint device through update(device). Its subclass then lays it
 * out into m_rect at a given width, and later prints it using the offsets stored during layout.
 * Captioned sections set their caption with updateCaption before printCaption, which draws it and
 * moves the drawing point down by the caption's height plus the h2 descent. The free functions
 * format numbers, dates and rich text for table cells in the default locale.
 */
#include "T2_ReportFrameBase.h"

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include "T2_InputLimits.h"
#include "T2_Report.h"
#include "T2_Settings.h"
#include "T2_UnitText.h"

ReportFrameBase::ReportFrameBase(Report& report, const QString& fontFamily, int pointSize, QTextDocument* document) :
	m_report(report),
	m_measureDocument(nullptr),
	m_rect(0, 0, 0, 0),
	m_textProperties(fontFamily, pointSize, document, nullptr)
{
}

void ReportFrameBase::update(QPaintDevice* device) {
	// Subclasses call this first in their own update, because every spacing they derive is read
	// from the measured text properties.
	m_textProperties.update(device);
}

double ReportFrameBase::cutAbove(double /*y*/) const {
	// Zero tells the pager that no cut inside the section is allowed.
	return 0;
}

CaptionedFrameBase::CaptionedFrameBase(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_caption(document)
{
}

void CaptionedFrameBase::updateCaption(const QString& title, QPaintDevice* device, double width) {
	m_captionRect = captionRect(m_caption, title, device, width);
	m_spaceAfterCaption = m_textProperties.m_h2Descent;
}

void CaptionedFrameBase::printCaption(QPainter* painter, QPointF& p) {
	m_caption.drawFrame(painter, p, m_captionRect.width());
	// Advances past the caption so the caller draws its first table right below it; this needs
	// updateCaption to have run first, or the stored rectangle and space are stale.
	p.ry() += m_spaceAfterCaption + m_captionRect.height();
}

void resetTable(Loom::Table& table, unsigned int columns, unsigned int rows, double outerFrameWidth,
				double innerFrameWidth)
{
	table.clear();
	table.setColumnsRows(columns, rows, 0);
	table.setOuterFrameWidth(outerFrameWidth);
	table.setInnerFrameWidth(innerFrameWidth);
	table.setMargin(0);
	table.setBackgroundColor(Qt::white, true);
}

void ReportFrameBase::resetFramedTable(Loom::Table& table, unsigned int columns, unsigned int rows) const {
	resetTable(table, columns, rows, m_report.m_outerFrameWidth, m_report.m_innerFrameWidth);
}

QRectF captionRect(Loom::TextFrame& caption, const QString& title, QPaintDevice* device, double width) {
	caption.setText(QString("<h2>%1</h2>").arg(title));
	caption.setBackgroundColor(Qt::white);
	return caption.frameRect(device, width);
}

QRectF indentedFrameRect(Loom::TextFrame& frame, double indent, QPaintDevice* device, double width) {
	frame.setBackgroundColor(Qt::white);
	// The frame is laid out in the width left after the indent, and then moved right, so the
	// rectangle keeps that narrower width. For example, indent 40 in width 500 gives a 460-wide
	// rectangle starting at x 40.
	QRectF r = frame.frameRect(device, width - indent);
	r.moveLeft(indent);
	return r;
}

namespace {

/*! "m · 10^e" in rich text. */
QString powerOfTen(const QString& mantissa, int exponent) {
	return QString("%1&nbsp;&middot;&nbsp;10<sup>%2</sup>").arg(mantissa).arg(exponent);
}

} // namespace

QString notComputedText() {
	return QString(QChar(0x2013));
}

QStringList plainLines(const QStringList& html) {
	QStringList lines;
	for (const QString& line : html)
		lines << noBreakAfterSlash(QTextDocumentFragment::fromHtml(line).toPlainText().toHtmlEscaped());
	return lines;
}

QString localeNumber(double value, int decimals) {
	return QString("%L1").arg(value, 0, 'f', decimals);
}

QString localeSignificant(double value) {
	// Zero, infinities and NaN are formatted directly, since log10 would give no usable exponent
	// for them.
	if (value == 0 || !std::isfinite(value))
		return QString("%L1").arg(value);
	// The decimals follow from this exponent. For 123.4 the exponent is 2, which gives 0 decimals
	// and "123". For 0.0456 it is -2, which gives 4 decimals and "0.0456".
	int exponent = int(std::floor(std::log10(std::fabs(value))));
	if (exponent >= -2 && exponent < 5)
		return QString("%L1").arg(value, 0, 'f', std::max(0, 2 - exponent));
	double mantissa = value / std::pow(10.0, exponent);
	// The mantissa is tested after rounding to the two decimals it will show, so a value that
	// rounds up to 10.00 is moved to the next power instead.
	if (std::fabs(std::round(mantissa * 100) / 100) >= 10) {	// 9.996e9 is 1.00 * 10^10
		mantissa /= 10;
		++exponent;
	}
	return powerOfTen(QString("%L1").arg(mantissa, 0, 'f', 2), exponent);
}

QString reportNumber(const QString& shown) {
	static const QRegularExpression exponentForm("^([^e]+)e([+-]?\\d+)$");
	static const QRegularExpression nonZeroDigit("[1-9]");
	const QRegularExpressionMatch m = exponentForm.match(shown);
	// Anything not in exponent form, such as "12.5", is returned unchanged.
	if (!m.hasMatch())
		return shown;
	// nothing is a power of ten
	if (!m.captured(1).contains(nonZeroDigit))
		return QLocale().toString(0);
	// "1.0e+05" splits into "1.0" and "+05", which becomes exponent 5.
	return powerOfTen(m.captured(1), m.captured(2).toInt());
}

QString enteredNumber(double value) {
	return reportNumber(inputNumber(value));
}

QString localeDate(const QDate& date) {
	const QLocale locale;
	QString format = locale.dateFormat(QLocale::ShortFormat);
	// A two-digit year pattern such as "dd.MM.yy" becomes "dd.MM.yyyy"; a format that already has
	// "yyyy" is left unchanged.
	if (!format.contains("yyyy"))
		format.replace("yy", "yyyy");
	return locale.toString(date, format);
}
