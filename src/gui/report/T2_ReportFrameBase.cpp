#include "T2_ReportFrameBase.h"

ReportFrameBase::ReportFrameBase(Report& report, const QString& fontFamily, int pointSize, QTextDocument* document) :
	m_report(report),
	m_measureDocument(nullptr),
	m_rect(0, 0, 0, 0),
	m_textProperties(fontFamily, pointSize, document, nullptr)
{
}

void ReportFrameBase::update(QPaintDevice* device) {
	m_textProperties.update(device);
}

QString localeNumber(double value, int decimals) {
	return QString("%L1").arg(value, 0, 'f', decimals);
}
