// vorlan_cmd: formats one SQL file to standard output, or converts a file, a folder or a folder
// tree into files. See vorlancmd.h.
#include <iostream>
#include <string>
#include <vector>

#include "console/vorlancmd.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = zant::RunConsole(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
