#ifndef T2_TextEditWidgetH
#define T2_TextEditWidgetH

#include <QWidget>

#include <functional>

class QTextCharFormat;

namespace Ui {
	class TextEditWidget;
}

/*! Rich-text editor of the final remarks with a font toolbar whose controls follow
	the format at the text cursor. Typing and pasting stop at the final remarks' limit.
	Produces HTML; touches neither document nor undo stack.
*/
class TextEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit TextEditWidget(QWidget* parent = nullptr);
	~TextEditWidget() override;

	QString toHtml() const;
	/*! Loads HTML, puts the cursor at the end and focuses the editor. */
	void setHtml(const QString& html);
	void clear();

signals:
	/*! Every change of the editor's text. */
	void textChanged();

public slots:
	void on_fontComboBox_currentFontChanged(const QFont& font);
	void on_comboBoxFontSize_currentIndexChanged(int index);
	void on_toolButtonBold_toggled(bool checked);
	void on_toolButtonItalic_toggled(bool checked);
	void on_toolButtonUnderline_toggled(bool checked);
	void on_toolButtonColor_clicked();
	void on_textEdit_cursorPositionChanged();
	void on_textEdit_textChanged();

private:
	/*! Changes one property of the format at the cursor and focuses the editor. */
	void applyFormat(const std::function<void(QTextCharFormat&)>& change);
	void selectFontSize(int pointSize);
	void setColorButton(const QColor& color);

	Ui::TextEditWidget*	m_ui;
	/*! False while the controls follow the cursor, so that they change no text. */
	bool				m_applyFormat = true;
};

#endif // T2_TextEditWidgetH
