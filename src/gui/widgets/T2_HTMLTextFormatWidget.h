#ifndef T2_HTMLTextFormatWidgetH
#define T2_HTMLTextFormatWidgetH

#include <QWidget>

#include "T2_ReportSettings.h"

class QToolButton;

namespace Ui {
	class HTMLTextFormatWidget;
}

/*! A row of exclusive buttons choosing one caption format: normal, H1 to H4, small. */
class HTMLTextFormatWidget : public QWidget {
	Q_OBJECT
public:
	explicit HTMLTextFormatWidget(QWidget* parent = nullptr);
	~HTMLTextFormatWidget() override;

	/*! The format of the checked button; FT_Normal when none is checked. */
	FormatTags formatTag() const;
	/*! Checks the button of the format ("N" for unknown values); emits nothing. */
	void setFormat(FormatTags format);

signals:
	void changed();

public slots:
	void buttonClicked();

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! The buttons in the order of FormatTags. */
	QList<QToolButton*> buttons() const;

	Ui::HTMLTextFormatWidget* m_ui;
};

#endif // T2_HTMLTextFormatWidgetH
