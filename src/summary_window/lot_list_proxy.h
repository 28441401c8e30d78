#pragma once
// The lots shown and their order: the lots that hold the filter's text in
// any cell, case set aside, sorted by what their cells mean. Both ask the
// lot list for what it has made once, so that a list of tens of thousands
// of lots filters and sorts without turning every cell into text again.

#include <QSortFilterProxyModel>
#include <string>

class LotListModel;

class LotListProxy : public QSortFilterProxyModel {
 public:
  explicit LotListProxy(LotListModel* lots, QObject* parent = nullptr);

  void filter_by(const QString& text);
  QString filter_text() const { return filter_text_; }

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  const LotListModel* lots_;
  QString filter_text_;
  std::string folded_;  // the text as the lot list searches for it
};
