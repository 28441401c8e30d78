/*
 * Shows one lot-list row as a dialog, with one table row per column name and the lot's text in a
 * single column. The constructor copies header and row into the table. lines() reads them back as
 * pairs of name and text.
 */
#include "summary_window/lot_figures_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

LotFiguresDialog::LotFiguresDialog(const QStringList& header, const QStringList& row, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(static_cast<int>(header.size()), 1, this)) {
  setObjectName(QStringLiteral("lotFigures"));
  // "Lot 14-02, C:\DEREZEZ record 2": its name, directory and record number.
  setWindowTitle(QStringLiteral("Lot %1, %2 record %3").arg(row.value(2), row.value(0), row.value(1)));
  table_->setObjectName(QStringLiteral("figures"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);  // Tab goes on to Close
  table_->setHorizontalHeaderLabels({QStringLiteral("This lot")});
  table_->setVerticalHeaderLabels(header);
  // A row shorter than the header leaves its later lines empty. Cells beyond the header are not
  // shown.
  for (int i = 0; i < header.size(); ++i) {
    auto* item = new QTableWidgetItem(row.value(i));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(i, 0, item);
  }
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // rejected is emitted for both the Close button and Esc.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  // The dialog deletes itself when closed, so callers must not keep its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(420, 760);
}

QList<QPair<QString, QString>> LotFiguresDialog::lines() const {
  QList<QPair<QString, QString>> out;
  for (int i = 0; i < table_->rowCount(); ++i) {
    out.append({table_->verticalHeaderItem(i)->text(), table_->item(i, 0)->text()});
  }
  return out;
}
