#ifndef Loom_MaterialTableProxyModelH
#define Loom_MaterialTableProxyModelH

#include <QSortFilterProxyModel>

namespace Loom {

/*! True when the pattern is empty or one of its blank-separated parts, as a
	case-insensitive wildcard pattern, is found anywhere in the text. */
bool searchForString(const QString& text, const QString& pattern);

/*! Sorts materials (gas-like ones last, numbers as numbers, texts without case)
	and filters them by category, texts and capabilities. */
class MaterialTableProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit MaterialTableProxyModel(QObject* parent);

	/*! Row numbers of the sorted and filtered view in the vertical header. */
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! The view row of the material with that id; -1 when it is not shown. */
	int getRow(int id) const;

	int categoryFilter() const { return m_categoryFilter; }

public slots:
	/*! -1 shows all categories. */
	void setCategoryFilter(int category);
	void setNameFilter(const QString& filter);
	void setProducerFilter(const QString& filter);
	void setSourceFilter(const QString& filter);
	void setCommentFilter(const QString& filter);
	/*! Kept for callers; no material is marked deprecated. */
	void setShowDeprecatedFilter(bool showDeprecated);
	/*! Shows only materials holding every bit of the set; 0 shows all. */
	void setCapabilityFilter(int capabilities);

protected:
	bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
	bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
	template <typename T>
	void setFilter(T& field, const T& value);

	int m_categoryFilter = -1;
	QString m_nameFilter;
	QString m_producerFilter;
	QString m_sourceFilter;
	QString m_commentFilter;
	bool m_showDeprecated = true;
	int m_capabilityFilter = 0;
};

} // namespace Loom

#endif // Loom_MaterialTableProxyModelH
