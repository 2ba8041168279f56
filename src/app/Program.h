#pragma once

// The whole run of the program, from the Qt application to the return code.
// The process entry calls it; so does the start-up benchmark's probe, which
// must start exactly what a teacher starts.
namespace Program {

int run(int &argc, char **argv);

} // namespace Program
