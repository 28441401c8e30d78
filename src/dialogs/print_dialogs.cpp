#include "dialogs/print_dialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool DialogPrintDialogs::ask(QWidget* parent, QPrinter* printer, int pages) {
  QPrintDialog dialog(printer, parent);
  // Whole pages only: what is printed is laid out for paper, not selected.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setMinMax(1, pages);
  return dialog.exec() == QDialog::Accepted;
}

bool DialogPrintDialogs::preview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint) {
  QPrintPreviewDialog dialog(printer, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
  // The dialog is accepted when the user printed from it.
  return dialog.exec() == QDialog::Accepted;
}
