#ifndef Loom_ActiveLabelH
#define Loom_ActiveLabelH

#include <QColor>
#include <QLabel>

namespace Loom {

/*! A label that lights up under the mouse and reports presses. */
class ActiveLabel : public QLabel {
	Q_OBJECT
public:
	explicit ActiveLabel(const QString& text);
	explicit ActiveLabel(QWidget* parent);

	/*! Applied at once. */
	void setNormalColor(const QColor& color);
	/*! Shown from the next hover on. */
	void setHoverColor(const QColor& color) { m_hoverColor = color; }
	QColor normalColor() const { return m_normalColor; }
	QColor hoverColor() const { return m_hoverColor; }
	/*! Back to the normal colour. */
	void reset() { applyColor(m_normalColor); }

signals:
	void clicked(bool);

public slots:
	void click();

protected:
	void mousePressEvent(QMouseEvent* event) override;
	void enterEvent(QEvent* event) override;
	void leaveEvent(QEvent* event) override;

private:
	void applyColor(const QColor& color);

	QColor	m_hoverColor = Qt::white;
	QColor	m_normalColor = Qt::lightGray;
};

} // namespace Loom

#endif // Loom_ActiveLabelH
