#ifndef T2_UndoMaterialParametersH
#define T2_UndoMaterialParametersH

#include "T2_MaterialLayer.h"
#include "T2_UndoValidatingLineEditBase.h"

class ConstructionTableWidget;

/*! Exchanges one material value or the width of layer index with the value
	typed into a validating field; undo and redo are the same exchange. The
	value is held in the model's unit (width in m, Aw per s^0.5), so that every
	exchange restores the document's value exactly.
*/
class T2_UndoMaterialParameters : public T2_UndoValidatingLineEditBase {
public:
	enum MaterialParameterType {
		MPT_Mu = 0,
		MPT_W80 = 1,
		MPT_Wsat = 2,
		MPT_Lambda = 3,
		MPT_Aw = 4,
		MPT_Width = 5
	};

	/*! Takes the number the field has accepted, in the field's display unit.
		Refuses the value the field shows already and a value outside the
		range the field and the project check share.
	*/
	T2_UndoMaterialParameters(Loom::ValidatingLineEdit* lineEdit, ConstructionTableWidget* table, const QString& text,
							  MaterialParameterType type, unsigned int index);
	~T2_UndoMaterialParameters() override;

	void undo() override;
	void redo() override;

	/*! The value of the layer in the unit in which the field shows it. */
	static double displayedValue(const MaterialLayer& layer, MaterialParameterType type, HeatFlowDirection direction);
	/*! Parts per metre of the width unit of the settings (1 for an unknown unit). */
	static double widthUnitFactor();
	/*! Factor from the stored Aw per s^0.5 to the displayed Aw. */
	static double awFactor();

private:
	MaterialLayer& layer() const;
	HeatFlowDirection direction() const;
	/*! Display unit to model unit. */
	double toModel(double displayed) const;
	/*! True when the value (model unit) lies inside the range of the quantity. */
	bool isInRange(double value) const;
	/*! True when the typed value is the one the field shows for the layer. */
	bool isUnchanged(double typed) const;
	/*! The layer's value in the model unit. */
	double modelValue() const;
	void setModelValue(double value);

	ConstructionTableWidget*	m_table;
	MaterialParameterType		m_type;
	unsigned int				m_index;
	double						m_value = 0;
};

#endif // T2_UndoMaterialParametersH
