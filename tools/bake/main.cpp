/*
 * Runs a preview or a bake from the command line, and returns 0 on success, 1 after reporting an
 * exception and 2 for wrong arguments.
 */
#include <iostream>

#include "bake/contact_sheet.h"
#include "bake/output.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 3 && args[0] == "--preview") {
      // Without ids this list is empty, which selects the default drawings.
      tv::writeContactSheet(tv::Library(args[1]), {args.begin() + 3, args.end()}, args[2]);
    } else if (args.size() == 3) {
      tv::bakeSheet(tv::Library(args[0]), args[1], args[2]);
    } else {
      std::cerr << "usage: bake --preview SHEET.svg OUT.png [ID...]\n"
                   "       bake SHEET.svg OUT NOTES\n";
      return 2;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
