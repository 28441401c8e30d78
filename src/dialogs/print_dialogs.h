#pragma once
// The print dialog and the print preview, behind a seam so that tests can
// answer them instead of a modal dialog.

#include <functional>

class QPrinter;
class QWidget;

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Lets the user choose the printer, the copies and the pages (1 to
  // `pages`) on `printer`; false when they cancelled.
  virtual bool ask(QWidget* parent, QPrinter* printer, int pages) = 0;
  // Shows the pages that `paint` draws on `printer`, from which the user
  // may print them; true when they did.
  virtual bool preview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint) = 0;
};

// The real thing: QPrintDialog and QPrintPreviewDialog.
class DialogPrintDialogs : public PrintDialogs {
 public:
  bool ask(QWidget* parent, QPrinter* printer, int pages) override;
  bool preview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint) override;
};
