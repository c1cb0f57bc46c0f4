#ifndef T2_ReportFrameProjectInfoH
#define T2_ReportFrameProjectInfoH

#include <Loom_Table.h>

#include <QCoreApplication>

#include "T2_ReportFrameBase.h"
#include "T2_ReportText.h"

/*! Project name, construction id, user and company, optionally the
	description below them, with the user logo to the right when it is placed there.
*/
class ReportFrameProjectInfo : public ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProjectInfo)
public:
	ReportFrameProjectInfo(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;
	double cutAbove(double y) const override;

	Loom::Table	m_table;
	QRectF		m_tableRect;
	/*! Below the table, as wide; may run over pages. */
	ReportText	m_description;
	double		m_normalDescent = 0;
	double		m_h3LineHeight = 0;
	int			m_logoSpacing = 5;	///< logo pixels between table and logo

private:
	/*! The rows of the project texts that are set, in the table of the width; none without. */
	void layOutTable(QPaintDevice* device, int tableWidth);
};

#endif // T2_ReportFrameProjectInfoH
