// closeout-sample FOLDER: writes the sample operation into FOLDER, the folder
// that stands for drive C (FOLDER/DEREZEZ is the default directory).

#include <exception>
#include <iostream>

#include "tools/sample_operation.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: closeout-sample FOLDER\n"
                 "Writes a sample feedlot operation into FOLDER/DEREZEZ, FOLDER/PEN2 and FOLDER/Pen3.\n";
    return 2;
  }
  try {
    closeout::sample::write_sample_operation(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "closeout-sample: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
