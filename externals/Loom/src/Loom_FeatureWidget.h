#ifndef Loom_FeatureWidgetH
#define Loom_FeatureWidgetH

#include <QWidget>

class QSettings;
class QVBoxLayout;

namespace Loom {

class ActiveLabel;
class IconButton;

/*! A collapsible panel: a dark title bar with a shade arrow, a clickable title
	and small icon buttons, above a content widget that can be shown and hidden.
	An exclusive panel, when expanded, collapses the other exclusive panels in
	its parent's layout.
*/
class FeatureWidget : public QWidget {
	Q_OBJECT
public:
	/*! Bits of the visible-buttons set. */
	enum VisibleButtons {
		ShadeButton = 1,
		PlusButton = 2,
		MinusButton = 4,
		CopyButton = 8,
		RecycleButton = 16,
		MoveUpButton = 32,
		MoveDownButton = 64
	};

	/*! Without content a placeholder is shown. The panel starts expanded. */
	FeatureWidget(QWidget* parent, QWidget* content, int visibleButtons);

	/*! Stores the open state under the title followed by "checked". */
	virtual void writeSettings(QSettings& settings);
	/*! Restores the open state written by writeSettings. */
	virtual void readSettings(QSettings& settings);

	/*! Replaces (and deletes) the content and expands the panel. */
	void setContentWidget(QWidget* w);
	QWidget* contentWidget() const { return m_contentWidget; }

	IconButton* shadeButton() const { return m_shadeButton; }
	IconButton* plusButton() const { return m_plusButton; }
	IconButton* minusButton() const { return m_minusButton; }
	IconButton* copyButton() const { return m_copyButton; }
	IconButton* recycleButton() const { return m_recycleButton; }
	IconButton* moveUpButton() const { return m_moveUpButton; }
	IconButton* moveDownButton() const { return m_moveDownButton; }

	void setTitle(const QString& title);
	QString title() const;

	void setVisibleButtons(int visibleButtons);
	/*! The action buttons and the content; shade button and title stay usable. */
	void setEnabled(bool enabled);

	void setExclusive(bool exclusive) { m_exclusive = exclusive; }
	bool isExclusive() const { return m_exclusive; }
	/*! True while the content is hidden. */
	bool isCollapsed() const { return !m_expanded; }

public slots:
	void collapse();
	void expand();

signals:
	void collapsed(Loom::FeatureWidget* panel);
	void expanded(Loom::FeatureWidget* panel);
	void plusClicked();
	void minusClicked();
	void copyClicked();
	void recycleClicked();
	void moveUpClicked();
	void moveDownClicked();

private slots:
	void onShadeButtonClicked(bool);
	void on_recycleButton_clicked();

private:
	IconButton* createButton(const QString& pictureBase);
	void collapseOtherExclusivePanels();

	QVBoxLayout*	m_mainLayout;
	QWidget*		m_contentWidget = nullptr;
	bool			m_exclusive = false;
	bool			m_expanded = false;
	IconButton*		m_shadeButton;
	IconButton*		m_plusButton;
	IconButton*		m_minusButton;
	IconButton*		m_copyButton;
	IconButton*		m_recycleButton;
	IconButton*		m_moveUpButton;
	IconButton*		m_moveDownButton;
	ActiveLabel*	m_titleLabel;
};

} // namespace Loom

#endif // Loom_FeatureWidgetH
