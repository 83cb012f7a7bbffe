#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Application.h"

int main(int argc, char** argv) {
    auto options = ApplicationOptions::Parse(argc, argv);
    if (!options) return 2;
    return RunApplication(*options);
}
