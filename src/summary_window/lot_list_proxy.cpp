#include "summary_window/lot_list_proxy.h"

#include "summary_window/lot_list_model.h"

LotListProxy::LotListProxy(LotListModel* lots, QObject* parent) : QSortFilterProxyModel(parent), lots_(lots) {
  setSourceModel(lots);
}

void LotListProxy::filter_by(const QString& text) {
  if (text == filter_text_) return;
  filter_text_ = text;
  folded_ = text.toCaseFolded().toStdString();
  invalidate();  // at once: removing the rows range by range takes long on a long list
}

bool LotListProxy::filterAcceptsRow(int source_row, const QModelIndex&) const {
  return folded_.empty() || lots_->row_holds(source_row, folded_);
}

bool LotListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  return lots_->sorts_before(left.row(), right.row(), left.column());
}
