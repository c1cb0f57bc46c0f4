#ifndef Loom_IconButtonH
#define Loom_IconButtonH

#include <QPixmap>
#include <QWidget>

class QShortcut;

namespace Loom {

/*! A small button drawn from pictures only, with hover, disabled and checked
	looks and an optional keyboard shortcut active within its parent. */
class IconButton : public QWidget {
	Q_OBJECT
public:
	/*! The parent must not be null: it carries the shortcut. */
	explicit IconButton(QWidget* parent);

	/*! Pictures of the unchecked state; the button takes the normal picture's size. */
	void setNormalIcons(const QPixmap& normal, const QPixmap& hover, const QPixmap& disabled);
	/*! Pictures of the checked state. */
	void setCheckedIcons(const QPixmap& normal, const QPixmap& hover, const QPixmap& disabled);

	/*! Enables or disables the button together with its shortcut. */
	void setEnabled(bool enabled);
	void setChecked(bool checked);
	bool isChecked() const { return m_checked; }
	/*! Switching checkability off unchecks the button. */
	void setCheckable(bool checkable);
	bool isCheckable() const { return m_checkable; }
	void setShortCut(const QKeySequence& key);

signals:
	void clicked();
	void clicked(bool checked);

public slots:
	void shortcutClicked();

protected:
	void mousePressEvent(QMouseEvent* event) override;
	void mouseReleaseEvent(QMouseEvent* event) override;
	void mouseMoveEvent(QMouseEvent* event) override;
	void enterEvent(QEvent* event) override;
	void leaveEvent(QEvent* event) override;
	void paintEvent(QPaintEvent* event) override;

private:
	/*! A non-checkable button reports a click, a checkable one flips and reports its state. */
	void trigger();
	void setHover(bool hover);
	const QPixmap& currentPixmap() const;

	QShortcut*	m_shortcut;
	bool		m_checked = false;
	bool		m_checkable = false;
	bool		m_hover = false;
	bool		m_pressed = false;
	QPixmap		m_normal;
	QPixmap		m_normalHover;
	QPixmap		m_normalDisabled;
	QPixmap		m_checkedNormal;
	QPixmap		m_checkedHover;
	QPixmap		m_checkedDisabled;
};

} // namespace Loom

#endif // Loom_IconButtonH
