/*
 * Turns a directory visit that was not read into text. The reason becomes words, the directory
 * text is followed by that reason in parentheses, and the whole line starts with the not-read
 * label.
 */
#include "compile/directory_visit.h"

#include "records/text.h"

namespace closeout {

const char* reason_text(NotReadReason reason) {
  switch (reason) {
    case NotReadReason::not_found: return "not found";
    case NotReadReason::listed_twice: return "listed twice";
    case NotReadReason::could_not_be_read: return "could not be read";
    case NotReadReason::figures_out_of_range: return "figures out of range";
    case NotReadReason::no_lot_file: return "no lot file";
    case NotReadReason::not_a_folder: return "is a file, not a folder";
  }
  // Reached only when the value is outside the listed reasons; the reason then reads as empty.
  return "";
}

std::string not_read_detail(const DirectoryVisit& visit) {
  return visit.text + " (" + reason_text(visit.reason) + ")";
}

std::string not_read_text(const DirectoryVisit& visit) {
  // Only the detail goes through utf8_for_display; the label is a fixed text.
  return std::string(kNotReadLabel) + " " + utf8_for_display(not_read_detail(visit));
}

}  // namespace closeout
