#ifndef T2_ConstructionDatabaseTableModelH
#define T2_ConstructionDatabaseTableModelH

#include <QAbstractTableModel>

#include <vector>

class Construction;
class ConstructionList;
class MaterialLayer;

/*! The construction database as a table: one row per construction, its name
	in column 0 and one column per layer. Holds no data of its own; indexes
	carry only row and column, so nothing here points into the database's
	storage, which moves whenever a construction is added.
*/
class ConstructionDatabaseTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	explicit ConstructionDatabaseTableModel(QObject* parent = nullptr);

	QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex& index) const override;
	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex& index) const override;

	/*! Row of the first construction equal to c; -1 for null or none. */
	int getRow(const Construction* c) const;
	/*! The construction of a valid index, looked up now; null otherwise. */
	Construction* construction(const QModelIndex& index) const;
	/*! A layer as its cell shows it: the width in millimetres and the material's name. */
	static QString layerText(const MaterialLayer& layer);

signals:
	void selectConstruction(const Construction* c);
	/*! layer is the index of the clicked layer column, -1 for the name column. */
	void doubleClick(Construction* c, int layer);

public slots:
	/*! Adds the constructions not in the database yet; each added one is selected in turn. */
	void addConstructions(const std::vector<Construction>& constructions);
	void constructionAdded(Construction* c);
	/*! Removes the construction of the row, not the first one equal to it. */
	void removeConstruction(int row);
	void constructionRemoved();
	void doubleClick(const QModelIndex& index);

private:
	ConstructionList* list() const;
};

#endif // T2_ConstructionDatabaseTableModelH
