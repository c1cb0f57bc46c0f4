#ifndef T2_ConstructionNameInputDialogH
#define T2_ConstructionNameInputDialogH

#include <QDialog>

namespace Ui {
	class ConstructionNameInputDialog;
}

class Construction;

/*! Asks for the name and the notes of a construction of the construction database. */
class ConstructionNameInputDialog : public QDialog {
	Q_OBJECT
public:
	explicit ConstructionNameInputDialog(QWidget* parent = nullptr);
	~ConstructionNameInputDialog() override;

	using QDialog::show;
	/*! Presets name and notes from the construction and runs the dialog modally. */
	int show(const Construction& construction);
	/*! The name as entered, not trimmed. */
	QString name() const;
	/*! The notes as plain text. */
	QString notes() const;

private:
	Ui::ConstructionNameInputDialog*	m_ui;
};

#endif // T2_ConstructionNameInputDialogH
