#pragma once
// One lot of the lot list with its own figures: each column of its row as a
// line, the column's name and the lot's text.

#include <QDialog>
#include <QStringList>

class QTableWidget;

class LotFiguresDialog : public QDialog {
  Q_OBJECT

 public:
  // header and row: the lot list's column names and the lot's cells.
  LotFiguresDialog(const QStringList& header, const QStringList& row, QWidget* parent = nullptr);

  // The lines as shown: name, then text.
  QList<QPair<QString, QString>> lines() const;

 private:
  QTableWidget* table_;
};
