// The process entry.
#include "app/Program.h"

int main(int argc, char **argv)
{
    return Program::run(argc, argv);
}
