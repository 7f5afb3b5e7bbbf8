// Writes the empty project's image (see engine/EmptyProjectImage.h) to the file given as
// argument.
#include "engine/EmptyProjectImage.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_empty_project <image file>\n");
        return 2;
    }
    if (quilora::writeEmptyProjectImage(argv[1]))
        return 0;
    std::fprintf(stderr, "make_empty_project: cannot write %s\n", argv[1]);
    return 1;
}
