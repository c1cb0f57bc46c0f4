#ifndef T2_ColorButtonH
#define T2_ColorButtonH

#include <QColor>
#include <QPushButton>

/*! A push button showing a colour swatch inset into its face. */
class ColorButton : public QPushButton {
public:
	explicit ColorButton(QWidget* parent = nullptr);

	/*! Shows the colour, also as the button's palette colour. */
	void setColor(const QColor& color);
	QColor color() const { return m_color; }

protected:
	void paintEvent(QPaintEvent* event) override;

private:
	QColor	m_color;
};

#endif // T2_ColorButtonH
