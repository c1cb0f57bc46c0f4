#ifndef Loom_MaterialDBItemDelegateH
#define Loom_MaterialDBItemDelegateH

#include <QColor>
#include <QItemDelegate>

namespace Loom {

/*! Colours the rows of built-in and user-defined materials differently and
	draws the capability pictures of the material browser. */
class MaterialDBItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit MaterialDBItemDelegate(QObject* parent);

	/*! Row colours of built-in materials back to the style's colours. */
	void setDefaultColors();
	/*! The two alternating row colours of built-in materials. */
	void setUserDefinedColors(const QColor& first, const QColor& second);
	/*! Background of user-defined materials. */
	void setUserColor(const QColor& color);
	void setAlternatingColors(bool alternating) { m_alternatingColors = alternating; }

	void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
	bool	m_alternatingColors = true;
	QColor	m_userColor = Qt::white;
	QColor	m_firstRowColor;
	QColor	m_secondRowColor;
};

} // namespace Loom

#endif // Loom_MaterialDBItemDelegateH
